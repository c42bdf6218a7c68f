' zedarray: a three-dimensional integer array, its bounds, two counting
' loops with fractional steps, and two tables of random multiples placed
' with cursor positioning; the second compares each value with i * j.
DIM A(7, 6, 2) AS INTEGER
DIM x AS DOUBLE
DIM i AS INTEGER, j AS INTEGER, k AS INTEGER, m AS INTEGER

RANDOMIZE TIMER

CLS
COLOR 15, 1
PRINT "Quelbrix(tm) Numeric Arrays";
COLOR 7, 0
PRINT

FOR i = 1 TO 3: PRINT LBOUND(A, i); " "; UBOUND(A, i): NEXT

FOR x = 1 TO 7.1 STEP 0.5: PRINT x; " ";: NEXT: PRINT
FOR x = 7 TO 0.9 STEP -0.5: PRINT x; " ";: NEXT: PRINT

FOR i = 1 TO 7
    FOR j = 1 TO 6
        A(i, j, 0) = i * RND(6)
        k = A(i, j, 0)
        LOCATE CSRLIN, 7 * j
        PRINT k; " ";
    NEXT
    PRINT
NEXT
PRINT

FOR i = 1 TO 7
    FOR j = 1 TO 6
        k = A(i, j, 0)
        m = i * j
        LOCATE CSRLIN, 7 * j
        PRINT k;
        IF A(i, j, 0) <> i * j THEN PRINT "!="; ELSE PRINT "==";
        PRINT m; " ";
    NEXT
    PRINT
NEXT
PRINT

PAUSE
