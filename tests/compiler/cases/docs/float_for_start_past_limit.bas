' A float index whose start is past its limit makes no pass and keeps the start.
DIM x AS DOUBLE, n AS INTEGER
FOR x = 5 TO 1
  n = n + 1
NEXT
PRINT n; " "; x          ' expect: 0 5
FOR x = 1 TO 2 STEP -0.5
  n = n + 1
NEXT
PRINT n; " "; x          ' expect: 0 1
