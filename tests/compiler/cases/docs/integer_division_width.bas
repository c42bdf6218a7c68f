' \ and MOD give the exact integer, beyond 32 bits; a store wraps it.
DIM a AS EXTENDED, b AS EXTENDED, i AS INTEGER
a = 10000000000: b = 3
PRINT a \ b; " "; a MOD 7; " "; -a \ b     ' expect: 3333333333 4 -3333333333
PRINT 10000000000 \ 3; " "; 10000000000 MOD 7   ' expect: 3333333333 4
a = 9223372036854775807: b = 2
PRINT (a \ b) MOD 1000                     ' expect: 903
i = a \ b
PRINT i                                    ' expect: -1
