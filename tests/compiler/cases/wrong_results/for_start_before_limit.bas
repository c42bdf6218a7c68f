' The start is stored into the index before the limit and the step are
' computed, in each of the three forms of FOR.
DIM i AS INTEGER, n AS INTEGER, x AS DOUBLE, total AS EXTENDED
i = 100
n = 0
FOR i = 5 TO i + 1: n = n + 1: NEXT
PRINT n; " "; i                  ' expect: 2 7
i = 100
n = 0
FOR i = 5 TO i + 1 STEP i - 4: n = n + 1: NEXT
PRINT n; " "; i                  ' expect: 2 7
x = 100
n = 0
FOR x = 5 TO x + 1 STEP x - 4.5: n = n + 1: NEXT
PRINT n; " "; x                  ' expect: 3 6.5
' The loop whose whole body keeps an EXTENDED on the x87 stack.
i = 100
total = 0
FOR i = 5 TO i + 1: total = total + 1: NEXT
PRINT total                      ' expect: 2
