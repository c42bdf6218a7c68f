' x87 arithmetic that reads its operand from memory: every width a
' variable, a field or a constant has there, each operator with the memory
' operand on the right and on the left, negative values, and values that
' a SINGLE holds rounded.
TYPE Mix
    s AS SINGLE
    d AS DOUBLE
    h AS SHORT
    i AS INTEGER
END TYPE
DIM s AS SINGLE, d AS DOUBLE, h AS SHORT, i AS INTEGER, e AS EXTENDED, r AS DOUBLE, m AS Mix
s = -2.75: d = -1.5: h = -300: i = -7: e = 10
' The memory operand on the right.
PRINT e + s; " "; e - s; " "; e * s; " "; e / s   ' expect: 7.25 12.75 -27.5 -3.636363636363636
PRINT e + d; " "; e - d; " "; e * d; " "; e / d   ' expect: 8.5 11.5 -15 -6.666666666666667
PRINT e + h; " "; e - h; " "; e * h; " "; e / h   ' expect: -290 310 -3000 -0.033333333333333
PRINT e + i; " "; e - i; " "; e * i; " "; e / i   ' expect: 3 17 -70 -1.428571428571429
' On the left.
PRINT s + e; " "; s - e; " "; s * e; " "; s / e   ' expect: 7.25 -12.75 -27.5 -0.275
PRINT d + e; " "; d - e; " "; d * e; " "; d / e   ' expect: 8.5 -11.5 -15 -0.15
PRINT h + e; " "; h - e; " "; h * e; " "; h / e   ' expect: -290 -310 -3000 -30
PRINT i + e; " "; i - e; " "; i * e; " "; i / e   ' expect: 3 -17 -70 -0.7
' Mixed: both operands in memory, both orders.
PRINT s - d; " "; d - s; " "; s / d; " "; d / s   ' expect: -1.25 1.25 1.833333333333333 0.545454545454545
PRINT h - i; " "; i - h; " "; h / i; " "; i / h   ' expect: -293 293 42.85714285714286 0.023333333333333
PRINT s - h; " "; h - s; " "; d / i; " "; i / d   ' expect: 297.25 -297.25 0.214285714285714 4.666666666666667
' Constants: exact in 4 bytes, in 8 bytes only, and in neither.
PRINT d - 0.5; " "; 0.5 - d; " "; d / 4; " "; 4 / d   ' expect: -2 2 -0.375 -2.666666666666667
PRINT e + 16777217; " "; 16777217 - e; " "; e - 16777217 * 3   ' expect: 16777227 16777207 -50331641
PRINT e - 0.1; " "; 0.1 - e; " "; e / 0.1; " "; 0.1 / e   ' expect: 9.9 -9.9 100 0.01
PRINT -3 - e; " "; e / -8; " "; -8 / e; " "; e - 0   ' expect: -13 -1.25 -0.8 10
' A SINGLE holds 0.1 rounded; the sum keeps its value.
s = 0.1: r = s + 1: PRINT r; " "; 1 - s; " "; s * 3   ' expect: 1.100000001490116 0.899999998509884 0.300000004470348
' Fields, each by its own width.
m.s = -2.75: m.d = -1.5: m.h = -300: m.i = -7
PRINT e - m.s; " "; m.s - e; " "; e / m.d; " "; m.d / e   ' expect: 12.75 -12.75 -6.666666666666667 -0.15
PRINT e - m.h; " "; m.h - e; " "; e / m.i; " "; m.i / e   ' expect: 310 -310 -1.428571428571429 -0.7
' An INTEGER beyond 16 bits and a SHORT at its lowest.
i = -100007: h = -32768
PRINT e - i; " "; i - e; " "; e * h; " "; h / e   ' expect: 100017 -100017 -327680 -3276.8
' Parameters, BYREF ones through their address.
SUB Show(BYREF x AS DOUBLE, BYREF k AS INTEGER, BYVAL y AS SINGLE)
    PRINT 1 - x; " "; x / 4; " "; 3 - k; " "; k / 8; " "; y - x; " "; x / y   ' expect: 2.5 -0.375 100010 -12500.875 1.600000001490116 -14.99999977648259
END SUB
Show d, i, s
' A FUNCTION that changes the other operand: read before the call.
FUNCTION Bump() AS DOUBLE
    d = d + 100: i = i + 100: Bump = 1
END FUNCTION
d = 2: i = 2
PRINT d - Bump(); " "; d; " "; i / Bump(); " "; i   ' expect: 1 102 102 202
IF i = Bump() + 201 THEN PRINT "read first" ELSE PRINT "read after"   ' expect: read first
