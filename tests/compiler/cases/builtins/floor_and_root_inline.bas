' INT and SQR are x87 instructions in the compiled code: rounding down,
' infinities and NaNs kept, a negative root a NaN; nested deeper than the
' x87's eight registers.
DIM a AS DOUBLE, i AS INTEGER, x AS EXTENDED
FOR i = -3 TO 3
    a = i * 0.75
    PRINT INT(a); " "; INT(-a); " "; SQR(i); " "; INT(SQR(i * i + 1)) + ABS(a) * SGN(a) - INT(i / 2) * SQR(a * a + INT(a + 0.5) * (1 + SQR(2)));
    PRINT " "; 1 + (2 + (3 + (4 + (5 + (6 + (7 + INT(a + SQR(ABS(i) + 1) * (1 + (2 + (3 + INT(a * a)))))))))))
NEXT
' expect: -3 2 ERROR 1.71762156911431 47
' expect: -2 1 ERROR ERROR 40
' expect: -1 0 ERROR ERROR 35
' expect: 0 0 0 1 34
' expect: 0 -1 1 1.75 37
' expect: 1 -2 1.414213562373095 0.839468638646372 43
' expect: 2 -3 1.732050807568877 2.1050155604922 52
x = 1 / 0: PRINT INT(x); " "; INT(-x); " "; SQR(x); " "; INT(SQR(-1)); " "; INT(-0.5); " "; INT(2.5); " "; INT(-2.5); " "; INT(-0)   ' expect: ERROR ERROR ERROR ERROR -1 2 -3 0
x = 4503599627370495.5: PRINT INT(x); " "; INT(-x); " "; SQR(1E+4000); " "; INT(1E+4000)   ' expect: 4503599627370495 -4503599627370496 1.000000000000000E+2000 1.000000000000000E+4000
