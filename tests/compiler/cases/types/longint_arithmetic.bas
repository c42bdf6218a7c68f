' Arithmetic on LONGINT and ULONGINT is exact, mixed with any other type.
DIM a AS LONGINT, u AS ULONGINT, i AS INTEGER, d AS DWORD, x AS DOUBLE
a = 9223372036854775807: u = 18446744073709551615: i = -7: d = 4000000000
PRINT a + 1; " "; u - 1; " "; -a - 1                     ' expect: 9223372036854775808 18446744073709551614 -9223372036854775808
PRINT a - u; " "; u - a                                  ' expect: -9223372036854775808 9223372036854775808
PRINT i * d; " "; d * d; " "; a \ i                      ' expect: -28000000000 16000000000000000000 -1317624576693539401
x = 0.5: PRINT a * x                                      ' expect: 4.611686018427388E+0018
' An integer expression past the 64-bit range prints as a float.
PRINT u + u; " "; -a - 2                                 ' expect: 3.689348814741910E+0019 -9.223372036854776E+0018

' \ and MOD are exact over the whole range.
PRINT u \ 3; " "; u MOD 10; " "; u \ 2; " "; u MOD 2    ' expect: 6148914691236517205 5 9223372036854775807 1
PRINT a \ -2; " "; -a MOD 1000; " "; a MOD -1000         ' expect: -4611686018427387903 -807 807
PRINT (u - 1) \ (u - 2); " "; u \ u                      ' expect: 1 1

' Relations compare the exact values.
DIM v AS ULONGINT
v = 18446744073709551614
PRINT u > v; " "; u = v + 1; " "; v < a; " "; a < u; " "; -a < i   ' expect: 1 1 0 1 1
IF u <> v THEN PRINT "differ"                            ' expect: differ

' AND, OR and XOR take all 64 bits; with a ULONGINT they stay unsigned.
PRINT u AND 255; " "; u XOR 1; " "; u AND u              ' expect: 255 18446744073709551614 18446744073709551615
a = -1: PRINT a AND 65535; " "; a XOR 0; " "; a OR 1     ' expect: 65535 -1 -1
PRINT &H8000000000000000 OR 1                            ' expect: 9223372036854775809

' Literals beyond 32 bits are exact LONGINT and ULONGINT values, and so
' are CONSTs of them.
PRINT 12345678901234567; " "; &HFFFFFFFFFFFFFFFF; " "; 18446744073709551616   ' expect: 12345678901234567 18446744073709551615 1.844674407370955E+0019
CONST big = 9223372036854775807, ubig = &HFFFFFFFFFFFFFFFF, third = 1 / 3
PRINT big; " "; big - 1; " "; ubig; " "; ubig \ 5        ' expect: 9223372036854775807 9223372036854775806 18446744073709551615 3689348814741910323
PRINT third                                               ' expect: 0.333333333333333
