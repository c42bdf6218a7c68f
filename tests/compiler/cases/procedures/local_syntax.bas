' LOCAL's syntax errors name LOCAL; a variable named local stays usable.
SUB Parts
    LOCAL x
    LOCAL
    LOCAL y AS INTEGER, 5            ' error: 5:25 expected a variable name after LOCAL, found the number 5
    x = y
END SUB
' error: 3:12 expected AS and a type after 'x' (for example LOCAL x AS INTEGER)
' error: 4:10 expected a variable name after LOCAL, found the end of the line
DIM local AS INTEGER
local = 3
PRINT local
