' LBOUND and UBOUND of a dimension that a REDIM took away give 0.
DIM A(1 TO 3, 2 TO 4, 5 TO 6) AS INTEGER, d AS INTEGER
REDIM A(7 TO 9)
FOR d = 1 TO 4
    PRINT LBOUND(A, d); " "; UBOUND(A, d)
NEXT
' expect: 7 9
' expect: 0 0
' expect: 0 0
' expect: 0 0
PRINT LBOUND(A, 3); UBOUND(A, 2); LBOUND(A); UBOUND(A, 1)   ' expect: 0079
REDIM A(1, 2 TO 5)
d = 2
PRINT LBOUND(A, d); UBOUND(A, d); UBOUND(A, d + 1)          ' expect: 250
