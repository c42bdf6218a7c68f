' The math functions: each line a function and its results at the values that matter.
DIM i AS INTEGER
DIM d AS DOUBLE
PRINT ABS(-2.5); " "; ABS(3); " "; ABS(0)                          ' expect: 2.5 3 0
PRINT SGN(-0.1); " "; SGN(0); " "; SGN(7); " "; SGN(LOG(-1))       ' expect: -1 0 1 0
PRINT INT(-2.5); " "; INT(2.7); " "; INT(-3); " "; FIX(-2.5)       ' expect: -3 2 -3 -2
PRINT SQR(2); " "; SQR(16)                                         ' expect: 1.414213562373095 4
PRINT SQR(-1)                                                      ' expect: ERROR
PRINT SIN(1); " "; COS(PI); " "; TAN(1)                            ' expect: 0.841470984807897 -1 1.557407724654902
PRINT SIN(1E6)                                                     ' expect: -0.349993502171293
PRINT ATN(1) * 4                                                   ' expect: 3.141592653589793
PRINT EXP(1); " "; EXP(0)                                          ' expect: 2.718281828459045 1
PRINT LOG(10); " "; LOG(1)                                         ' expect: 2.302585092994046 0
PRINT LOG(0)                                                       ' expect: ERROR
PRINT CINT(2.5); " "; CINT(3.5); " "; CLNG(-2.5); " "; CINT(-0.4)  ' expect: 2 4 -2 0
PRINT CLNG(4294967297)                                             ' expect: 1
PRINT CSNG(0.1); " "; CDBL(4 / 3)                                  ' expect: 0.100000001490116 1.333333333333333
' Inside expressions, into variables and as arguments of each other.
i = CINT(7.6) + SGN(-3) * ABS(-2)
PRINT i                                                            ' expect: 6
d = SQR(ABS(-9)) + INT(SIN(0))
PRINT d                                                            ' expect: 3
PRINT "x" + STR$(ABS(-1.5)) + LEFT$("yz", CINT(1.2))               ' expect: x1.5y
IF SGN(-5) < 0 THEN PRINT "negative"                               ' expect: negative
' INTEGER results in integer arithmetic and comparisons.
DIM j AS INTEGER
j = 4
i = SGN(-3) * CINT(2.5) + j
PRINT i                                                            ' expect: 2
IF CINT(2.5) = 2 AND SGN(j) = 1 THEN PRINT "ok"                    ' expect: ok
