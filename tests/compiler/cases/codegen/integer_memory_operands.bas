' Integer compares and multiplies that read a variable in memory: each
' relation with the variable on either side, negative values, a relation
' as a value, and a FUNCTION that changes the variable it is compared with.
DIM a AS INTEGER, b AS INTEGER, w AS DWORD, k AS INTEGER
a = -5: b = 3
PRINT a > -6; a < -6; -6 < a; -6 > a; a >= -5; -5 >= a; a <> -5; a = -5   ' expect: 10101101
PRINT b <= a + 8; a + 8 <= b; b < a + 8; a + 8 > b; b = a + 8; a + 8 = b   ' expect: 110011
PRINT (a > b) + 2 * (b > a); (a < b) - (b >= 3)   ' expect: 20
IF a < -4 THEN PRINT "less" ELSE PRINT "not less"   ' expect: less
IF -4 > a THEN PRINT "mirrored" ELSE PRINT "not mirrored"   ' expect: mirrored
w = 4000000000: IF w > 3999999999 THEN PRINT "wide"   ' expect: wide
' Products of a variable and a constant, both orders, kept and wrapped.
PRINT 3 * a; " "; a * 3; " "; -7 * b; " "; b * -7; " "; 100000 * b * 10000   ' expect: -15 -15 -21 -21 3000000000
a = 100000: k = a * 100000: PRINT k; " "; -100000 * a   ' expect: 1410065408 -10000000000
FUNCTION Grow() AS INTEGER
    b = b + 10: Grow = 4
END FUNCTION
b = 3
IF b < Grow() THEN PRINT "read first" ELSE PRINT "read after"   ' expect: read first
IF Grow() < b THEN PRINT "read after" ELSE PRINT "read first"   ' expect: read after
