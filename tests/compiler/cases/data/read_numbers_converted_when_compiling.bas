' Numeric DATA items are converted when compiling: each READ value equals
' what the run-time conversion gives the same text (INPUT converts then),
' for the awkward items too: 18 to 20 digits, exponents at the limits,
' values beyond the range (ERROR is infinity), items that are not numbers.
DIM r AS EXTENDED, t AS EXTENDED, i AS INTEGER
FOR i = 1 TO 29
    READ r
    INPUT t
    PRINT i; " "; r; " "; r * 1E4931; " "; r = t
NEXT
DATA 123456789012345678,1234567890123456789,18446744073709551615,18446744073709551616
DATA 1e4931,1.1e4932,1.2e4932,1e-4931,1e-4932,0.0001e-4931,1234567890123456789e0
DATA 5 , 5,abc,,+,-0,.5,5.,1e,&H10,0.1,2.5e-1,-1.5E+3,Jimmy,0.30000000000000000001
DATA 4.9406564584124654e-324,999999999999999999e4913,  -7.25e+2
' input: 123456789012345678
' input: 1234567890123456789
' input: 18446744073709551615
' input: 18446744073709551616
' input: 1e4931
' input: 1.1e4932
' input: 1.2e4932
' input: 1e-4931
' input: 1e-4932
' input: 0.0001e-4931
' input: 1234567890123456789e0
' input: 5 
' input:  5
' input: abc
' input: 
' input: +
' input: -0
' input: .5
' input: 5.
' input: 1e
' input: &H10
' input: 0.1
' input: 2.5e-1
' input: -1.5E+3
' input: Jimmy
' input: 0.30000000000000000001
' input: 4.9406564584124654e-324
' input: 999999999999999999e4913
' input:   -7.25e+2
' expect: 1 1.234567890123457E+0017 ERROR 1
' expect: 2 1.234567890123457E+0018 ERROR 1
' expect: 3 1.844674407370955E+0019 ERROR 1
' expect: 4 0 0 1
' expect: 5 1.000000000000000E+4931 ERROR 1
' expect: 6 1.100000000000000E+4932 ERROR 1
' expect: 7 0 0 1
' expect: 8 0 1 1
' expect: 9 0 0 1
' expect: 10 0 0.0001 1
' expect: 11 0 0 1
' expect: 12 0 0 1
' expect: 13 5 5.000000000000000E+4931 1
' expect: 14 0 0 1
' expect: 15 0 0 1
' expect: 16 0 0 1
' expect: 17 0 0 1
' expect: 18 0.5 5.000000000000000E+4930 1
' expect: 19 5 5.000000000000000E+4931 1
' expect: 20 0 0 1
' expect: 21 0 0 1
' expect: 22 0.1 1.000000000000000E+4930 1
' expect: 23 0.25 2.500000000000000E+4930 1
' expect: 24 -1500 ERROR 1
' expect: 25 0 0 1
' expect: 26 0 0 1
' expect: 27 0 4.940656458412465E+4607 1
' expect: 28 1.000000000000000E+4931 ERROR 1
' expect: 29 -725 ERROR 1
