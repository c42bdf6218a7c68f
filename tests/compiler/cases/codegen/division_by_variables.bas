' \ and MOD by divisors that are no constants, done by integer division:
' the quotient cut toward zero, the remainder with the dividend's sign.
' Each line: x, then x \ k and x MOD k for every k.
DIM x AS INTEGER, k AS INTEGER, i AS INTEGER, j AS INTEGER, ks(8) AS INTEGER
FOR j = 1 TO 8
    READ ks(j)
NEXT
DATA -2147483648, -7, -2, -1, 1, 3, 7, 2147483647
FOR i = 1 TO 8
    READ x
    PRINT x; ":";
    FOR j = 1 TO 8
        k = ks(j)
        PRINT " "; x \ k; " "; x MOD k;
    NEXT
    PRINT
NEXT
DATA -2147483648, -2147483647, -7, -1, 0, 1, 7, 2147483647
' expect: -2147483648: 1 0 306783378 -2 1073741824 0 2147483648 0 -2147483648 0 -715827882 -2 -306783378 -2 -1 -1
' expect: -2147483647: 0 -2147483647 306783378 -1 1073741823 -1 2147483647 0 -2147483647 0 -715827882 -1 -306783378 -1 -1 0
' expect: -7: 0 -7 1 0 3 -1 7 0 -7 0 -2 -1 -1 0 0 -7
' expect: -1: 0 -1 0 -1 0 -1 1 0 -1 0 0 -1 0 -1 0 -1
' expect: 0: 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
' expect: 1: 0 1 0 1 0 1 -1 0 1 0 0 1 0 1 0 1
' expect: 7: 0 7 -1 0 -3 1 -7 0 7 0 2 1 1 0 0 7
' expect: 2147483647: 0 2147483647 -306783378 1 -1073741823 1 -2147483647 0 2147483647 0 715827882 1 306783378 1 1 0
' A divisor of 0: \ gives an infinity (or NaN for 0 \ 0), MOD a NaN, which
' prints as ERROR, stores as 0 and is equal to anything in a relation.
DIM z AS INTEGER, q AS INTEGER
x = 7
PRINT x \ z; " "; x MOD z; " "; z \ z; " "; -x \ z   ' expect: ERROR ERROR ERROR ERROR
q = x MOD z: PRINT q   ' expect: 0
q = x \ z: PRINT q   ' expect: 0
IF x MOD z = 0 THEN PRINT "equal";
IF x MOD z <> 0 THEN PRINT " unequal";
IF x \ z > 5 THEN PRINT " above";
IF -x \ z < 5 THEN PRINT " below";
IF x MOD z < 5 AND x MOD z > 5 THEN PRINT " both";
PRINT   ' expect: equal above below
PRINT (x MOD z = 3) + 10 * (x \ z = 3); " "; x MOD z + 1; " "; x MOD z > 1   ' expect: 1 ERROR 0
' Other integer types, mixed.
DIM b AS BYTE, s AS SHORT, w AS WORD, d AS DWORD, l AS LONGINT, u AS ULONGINT
b = 255: s = -32768: w = 65535: d = 4294967295
k = -7
PRINT b \ k; " "; b MOD k; " "; s \ k; " "; s MOD k; " "; w \ k; " "; w MOD k; " "; d \ k; " "; d MOD k   ' expect: -36 3 4681 -1 -9362 1 -613566756 3
b = 13: s = -5: w = 1000: k = -1
PRINT w \ b; " "; w MOD b; " "; w \ s; " "; w MOD s; " "; d \ w; " "; d MOD w; " "; d \ k; " "; d MOD s   ' expect: 76 12 -200 0 4294967 295 -4294967295 0
x = -2147483648
PRINT x \ k; " "; x MOD k; " "; s \ k; " "; x \ d; " "; d \ x; " "; d MOD x   ' expect: 2147483648 0 5 0 -1 2147483647
l = -9223372036854775807 - 1: u = 18446744073709551615
PRINT l \ k; " "; l MOD k; " "; l \ x; " "; l MOD 7; " "; u \ b; " "; u MOD b; " "; x \ l   ' expect: 9223372036854775808 0 4294967296 -1 1418980313362273201 2 0
' Divisors in array elements, record fields and parameters; results in
' subscripts and in deeper expressions.
TYPE pair
    a AS INTEGER
    b AS SHORT
END TYPE
DIM p AS pair, t(3) AS INTEGER, r AS INTEGER, m AS INTEGER, n AS INTEGER
t(1) = 5: t(2) = -3: t(3) = 0
p.a = 4: p.b = -6
x = 23
PRINT x \ t(1); " "; x MOD t(2); " "; x \ p.a; " "; x MOD p.b; " "; x MOD t(3)   ' expect: 4 2 5 5 ERROR
PRINT t(x MOD t(1)); " "; t(x \ 10 MOD t(2))   ' expect: 0 -3
m = 3: n = 2: r = 5
PRINT ((m + n) * (m - n)) + x MOD r; " "; ((m + n) * (m - n)) + x MOD t(3)   ' expect: 8 ERROR
PRINT ((m + n) * (m - n)) - x \ r * ((m + r) MOD n + x \ t(1)) - x MOD r   ' expect: 1
FUNCTION remainder(BYVAL a AS INTEGER, BYREF c AS INTEGER) AS INTEGER
    remainder = a MOD c + 100 * (a \ c)
END FUNCTION
PRINT remainder(-17, r); " "; remainder(17, t(2))   ' expect: -302 -498
' Conditions made of relations: counted primes, a divisor from a loop.
DIM count AS INTEGER, prime AS INTEGER
FOR n = 2 TO 100
    prime = 1
    m = 2
    WHILE m * m <= n AND prime = 1
        IF n MOD m = 0 THEN prime = 0
        m = m + 1
    WEND
    count = count + prime
NEXT
PRINT count   ' expect: 25
count = 0
FOR m = -3 TO 3
    IF m <> 0 THEN count = count + 100 MOD m + 100 \ m
    IF 100 MOD m THEN count = count + 1000
NEXT
PRINT count   ' expect: 3002

