' A declaration with a syntax error still declares its names: their uses are not reported again.
DIM a AS INTEGR, b AS INTEGER, c(3) AS INTEGER   ' error: 2:10 'INTEGR' is not a type; did you mean 'INTEGER'?
a = 1: b = 2: c(1) = 3
PRINT a; b; c(1)
CONST k = , m = 2        ' error: 5:11 expected a value, found ','
PRINT k; m
FOR i AS FOO = 1 TO 2    ' error: 7:7 the index of FOR is declared before the loop, not in it: DIM i AS INTEGER, then FOR i = ...
  PRINT i
NEXT i
SUB Show(n AS INTEGR, t AS STRING)   ' error: 10:15 'INTEGR' is not a type; did you mean 'INTEGER'?
  PRINT n; t
END SUB
Show 1, "x"
PRINT undeclared         ' error: 14:7 'undeclared' is not declared
