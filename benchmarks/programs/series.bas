' A floating-point series summed in extended precision: 10 million terms.
DIM s AS EXTENDED, k AS INTEGER
FOR k = 1 TO 10000000
    s = s + 1 / (k * k)
NEXT
PRINT s
