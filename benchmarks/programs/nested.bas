' Nested integer loops with arithmetic: 9 million passes.
DIM i AS INTEGER, j AS INTEGER, s AS INTEGER
FOR i = 1 TO 3000
    FOR j = 1 TO 3000
        s = s + (i * j) MOD 7
    NEXT
NEXT
PRINT s
