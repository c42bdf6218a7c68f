' AND, OR and XOR of integers of 32 bits or fewer, done in registers: the
' bits of two's complement values, negative ones included.
DIM i AS INTEGER, j AS INTEGER, v(5) AS INTEGER, x AS INTEGER, y AS INTEGER
FOR i = 1 TO 5
    READ v(i)
NEXT
DATA -2147483648, -6, 0, 10, 2147483647
FOR i = 1 TO 5
    x = v(i)
    FOR j = 1 TO 5
        y = v(j)
        PRINT " "; x AND y; " "; x OR y; " "; x XOR y;
    NEXT
    PRINT
NEXT
' expect:  -2147483648 -2147483648 0 -2147483648 -6 2147483642 0 -2147483648 -2147483648 0 -2147483638 -2147483638 0 -1 -1
' expect:  -2147483648 -6 2147483642 -6 -6 0 0 -6 -6 10 -6 -16 2147483642 -1 -2147483643
' expect:  0 -2147483648 -2147483648 0 -6 -6 0 0 0 0 10 10 0 2147483647 2147483647
' expect:  0 -2147483638 -2147483638 10 -6 -16 0 10 10 10 10 0 10 2147483647 2147483637
' expect:  0 -1 -1 2147483642 -1 -2147483643 0 2147483647 2147483647 10 2147483647 2147483637 2147483647 2147483647 0
DIM b AS BYTE, s AS SHORT, w AS WORD, d AS DWORD
b = 200: s = -3: w = 65535: d = 4294967295
PRINT b AND s; " "; b OR s; " "; w XOR s; " "; d AND s; " "; d OR b; " "; d XOR s; " "; (d AND w) + 1   ' expect: 200 -3 -65534 4294967293 4294967295 -4294967294 65536
i = d XOR s: PRINT i; " "; (b OR s) * 2; " "; -(s AND 255)   ' expect: 2 -6 -253
IF b AND 8 THEN PRINT "8";
IF b AND 7 THEN PRINT "7";
IF (b > 100) AND (s < 0) THEN PRINT " both";
IF (b > 100) XOR (s < 0) THEN PRINT " one";
IF (b > 250) OR (s < -5) THEN PRINT " either";
PRINT   ' expect: 8 both
