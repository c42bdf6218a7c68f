' LONGINT and ULONGINT: their extreme values, printed in full, and the
' rounding and wrapping of every store into them.
DIM a AS LONGINT, u AS ULONGINT
a = 9223372036854775807: PRINT a                  ' expect: 9223372036854775807
a = -9223372036854775808: PRINT a                 ' expect: -9223372036854775808
u = 18446744073709551615: PRINT u                 ' expect: 18446744073709551615
u = 9223372036854775808: PRINT u                  ' expect: 9223372036854775808
u = u - 1: PRINT STR$(u); "|"; STR$(-a); "|"; STR$(a)' expect: 9223372036854775807|9223372036854775808|-9223372036854775808

' Wrapping at both ends of each type.
a = 9223372036854775807: a = a + 1: PRINT a       ' expect: -9223372036854775808
a = a - 1: PRINT a                                ' expect: 9223372036854775807
u = 18446744073709551615: u = u + 1: PRINT u      ' expect: 0
u = u - 1: PRINT u                                ' expect: 18446744073709551615
u = -9223372036854775808: PRINT u                 ' expect: 9223372036854775808
a = 18446744073709551615: PRINT a                 ' expect: -1
a = -18446744073709551615: PRINT a                ' expect: 1

' Past 64 bits, not a number or infinite: 0.
a = 18446744073709551616: PRINT a                 ' expect: 0
u = -18446744073709551616: PRINT u                ' expect: 0
a = 1E30: PRINT a                                 ' expect: 0
a = 1 / 0: PRINT a                                ' expect: 0
u = 0 MOD 0: PRINT u                              ' expect: 0

' Rounded to nearest, ties to even.
a = 2.5: PRINT a;: a = 3.5: PRINT a;: a = -2.5: PRINT a;: a = -2.50001: PRINT a   ' expect: 24-2-3
u = 0.5: PRINT u;: u = 1.5: PRINT u                                             ' expect: 02

' The narrower integers take a LONGINT's low bits.
DIM b AS BYTE, i AS INTEGER, d AS DWORD
a = 4294967297: b = a: i = a: d = a
PRINT b; " "; i; " "; d                          ' expect: 1 1 1
a = -1: d = a: PRINT d                            ' expect: 4294967295

' PRINT USING takes 16 significant digits of every number.
u = 18446744073709551615: a = -1234567
PRINT USING "####################|###,###,###"; u; a          ' expect: 18446744073709550000| -1,234,567
