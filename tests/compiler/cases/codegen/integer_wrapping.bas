' Integer sums, differences and products in registers: a store keeps the
' low bits and wraps to the target's type; a relation, a division or a
' wider store sees the exact value, beyond 32 bits too.
DIM a AS INTEGER, b AS INTEGER, c AS INTEGER, d AS DWORD, y AS BYTE, sh AS SHORT, w AS WORD
a = 2147483647: b = 1
c = a + b: PRINT c                    ' expect: -2147483648
c = a * 2: PRINT c                    ' expect: -2
c = -a - 2: PRINT c                   ' expect: 2147483647
c = a: c = c + 1: PRINT c             ' expect: -2147483648
c = -2147483648: c = c - b: PRINT c   ' expect: 2147483647
c = 3 - a * a: PRINT c                ' expect: 2
d = 4294967295: d = d + 1: PRINT d    ' expect: 0
d = 0: d = d - 1: PRINT d             ' expect: 4294967295
d = a + a + 2: PRINT d                ' expect: 0
y = 255: y = y + 1: PRINT y           ' expect: 0
y = 0: y = y - 3: PRINT y             ' expect: 253
y = 200: y = 100 + y: PRINT y         ' expect: 44
sh = 32767: sh = sh + 1: PRINT sh     ' expect: -32768
w = 65535: w = w * 3: PRINT w         ' expect: 65533
PRINT a + b > a; a * 4 = 8589934588   ' expect: 11
PRINT (a + a) MOD 10; (a + a) \ 3     ' expect: 41431655764
IF a + a = 4294967294 THEN PRINT "exact"    ' expect: exact
IF -(a + b) < a THEN PRINT "signed"         ' expect: signed
' Ranges from FOR bounds: products past 32 bits stay exact.
DIM i AS INTEGER, j AS INTEGER, n AS INTEGER
n = 0
FOR i = 65535 TO 65537
    FOR j = 65535 TO 65536
        IF i * j > 4294836225 THEN n = n + 1
        c = i * j: PRINT c; " ";
    NEXT
NEXT
PRINT n   ' expect: -131071 -65536 -65536 0 -1 65536 5
' Loops that stop where the index would wrap.
DIM k AS INTEGER, passes AS INTEGER, st AS INTEGER
passes = 0
FOR k = 2147483600 TO 2147483647 STEP 10
    passes = passes + 1
NEXT
PRINT passes; " "; k                  ' expect: 5 -2147483646
passes = 0
FOR y = 250 TO 255 STEP 2
    passes = passes + 1
NEXT
PRINT passes; " "; y                  ' expect: 3 0
passes = 0
FOR st = -3 TO -1
    FOR k = 10 TO 1 STEP st
        passes = passes + 1
    NEXT
NEXT
PRINT passes; " "; k                  ' expect: 19 0
passes = 0
FOR w = 3 TO 0 STEP -1
    passes = passes + 1
NEXT
PRINT passes; " "; w                  ' expect: 4 65535
