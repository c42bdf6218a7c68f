' LONGINT and ULONGINT in every place a number lives: array elements,
' record fields, parameters BYVAL and BYREF, FUNCTION results, READ and
' INPUT targets.
TYPE Account
    id AS LONGINT
    balance AS ULONGINT
    flag AS BYTE
END TYPE
DIM acc AS Account, n(3) AS LONGINT, m(2, 2) AS ULONGINT, a AS LONGINT, u AS ULONGINT
acc.id = -9223372036854775808: acc.balance = 18446744073709551615
PRINT acc.id; " "; acc.balance; " "; acc.balance - 1; " "; SIZEOF(Account)   ' expect: -9223372036854775808 18446744073709551615 18446744073709551614 17
acc.balance = acc.balance + 1: PRINT acc.balance         ' expect: 0

n(1) = 9223372036854775807: n(2) = n(1) + 1: m(2, 1) = -2
a = n(1): u = m(2, 1)
PRINT n(1); " "; n(2); " "; m(2, 1); " "; a; " "; u       ' expect: 9223372036854775807 -9223372036854775808 18446744073709551614 9223372036854775807 18446744073709551614
n(3) = 7: n(0) = n(3) * 1000000000000
PRINT n(0) + n(1) + n(2)                                  ' expect: 6999999999999

FUNCTION Twice(BYVAL x AS LONGINT) AS LONGINT
    Twice = x * 2
END FUNCTION
FUNCTION Largest() AS ULONGINT
    Largest = 18446744073709551615
END FUNCTION
SUB Bump(BYREF x AS ULONGINT)
    x = x + 1
END SUB
PRINT Twice(4611686018427387903); " "; Twice(-3); " "; Largest(); " "; Largest() - 5   ' expect: 9223372036854775806 -6 18446744073709551615 18446744073709551610
u = 18446744073709551614
Bump u: PRINT u;: Bump u: PRINT " "; u                    ' expect: 18446744073709551615 0
Bump m(2, 1): PRINT m(2, 1)                               ' expect: 18446744073709551615

' READ and INPUT take the text's exact value.
READ a, u, acc.id
PRINT a; " "; u; " "; acc.id                              ' expect: -9223372036854775808 18446744073709551615 123456789012345678
DATA -9223372036854775808, 18446744073709551615, 123456789012345678
INPUT a                                                   ' input: 9223372036854775807
INPUT u                                                   ' input: 18446744073709551614
PRINT a; " "; u                                           ' expect: 9223372036854775807 18446744073709551614

' An integer built-in's result stored whole.
DIM s$
s$ = "sixteen"
a = LEN(s$): u = ASC(s$): PRINT a; " "; u                 ' expect: 7 115
