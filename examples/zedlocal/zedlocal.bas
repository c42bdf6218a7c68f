' zedlocal: a variable local to each of two SUBs, a DOUBLE in one and an
' integer in the other, both set to g / 3.
DIM g AS INTEGER

SUB ShowDouble
    DIM local AS DOUBLE
    local = g / 3
    PRINT local
END SUB

SUB ShowInteger
    DIM local AS INTEGER
    local = g / 3
    PRINT local
END SUB

g = 4
ShowDouble
g = 4
ShowInteger

PAUSE
