' A number read from text does not depend on earlier arithmetic: after a
' result that is not a number (an invalid x87 operation), READ, INPUT and
' INPUT # still convert, and so do the other operations on numbers.
DIM x AS DOUBLE, n AS INTEGER, d AS DOUBLE, zero AS DOUBLE
OPEN "/tmp/qxc-conversion-after-nan.txt" FOR OUTPUT AS #1
WRITE #1, 44, 5.5
CLOSE #1
x = SQR(-1)
READ n
PRINT n                  ' expect: 42
x = zero / zero
READ d
PRINT d                  ' expect: 3.25
x = SQR(-1)
INPUT n                  ' input: 77
PRINT n                  ' expect: 77
OPEN "/tmp/qxc-conversion-after-nan.txt" FOR INPUT AS #1
x = LOG(-1)
INPUT #1, n, d
PRINT n; " "; d          ' expect: 44 5.5
CLOSE #1
KILL "/tmp/qxc-conversion-after-nan.txt"
x = SQR(-1)
PRINT VAL("12.5")        ' expect: 12.5
x = SQR(-1)
PRINT STR$(3.5)          ' expect: 3.5
x = SQR(-1)
n = 7.6
PRINT n                  ' expect: 8
x = SQR(-1)
PRINT USING "##.##"; 2.5 ' expect:  2.50
x = SQR(-1)
PRINT 2 ^ 3; x           ' expect: 8ERROR
DATA 42, 3.25
