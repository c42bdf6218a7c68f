' zedredim: fills A(0 TO 99) with 0 to 99, reshapes it to A(9, 9) without
' changing its size, grows it to A(9, 19), clears it with INITARRAY, and
' prints it after every step, waiting for a key in between.
DIM A(99) AS INTEGER
DIM i AS INTEGER, j AS INTEGER

FOR i = 0 TO 99
    A(i) = i
NEXT

PRINT "Let's see what we have:"
FOR i = 0 TO 99
    PRINT A(i); " ";
    IF i MOD 10 = 9 THEN PRINT
NEXT
PRINT
PAUSE

REDIM A(9, 9)
PRINT "REDIM to two subscripts; now we have:"
FOR j = 0 TO 9
    FOR i = 0 TO 9
        PRINT A(i, j); " ";
    NEXT
    PRINT
NEXT
PAUSE

REDIM A(9, 19)
PRINT "REDIM to more cases; now we have:"
FOR j = 0 TO 19
    FOR i = 0 TO 9
        PRINT A(i, j); " ";
    NEXT
    PRINT
NEXT
PAUSE

INITARRAY A, 0
PRINT "INITARRAY done; now we have:"
FOR j = 0 TO 19
    FOR i = 0 TO 9
        PRINT A(i, j); " ";
    NEXT
    PRINT
NEXT
PAUSE
