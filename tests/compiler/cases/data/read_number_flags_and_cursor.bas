' A numeric READ converted when compiling clears the flags earlier
' arithmetic left on the x87 first, as INPUT does, so a flag left set
' changes neither the value nor what the unit reports afterwards, whether
' the item is a number or not. Numeric and STRING READs share one cursor.
DIM r AS EXTENDED, t AS EXTENDED, n AS INTEGER, s AS STRING
FPU.init
FPU.mul
PRINT FPU.error          ' expect: 65
READ r
PRINT r; " "; FPU.error  ' expect: 42 0
FPU.init
FPU.mul
INPUT t                  ' input: 42
PRINT FPU.error          ' expect: 0
FPU.init
FPU.mul
READ r
PRINT FPU.error          ' expect: 0
FPU.init
FPU.mul
INPUT t                  ' input: abc
PRINT FPU.error          ' expect: 0
FPU.init
READ s, n, s, n
PRINT s; " "; n          ' expect: 9 0
RESTORE there
READ n, s, r
PRINT n; " "; s; " "; r  ' expect: 9 y 2.5
READ r, s, r, s
PRINT r; " ["; s; "]"    ' expect: 0 []
RESTORE
READ r, r, s
PRINT r; " "; s          ' expect: 0 x
DATA 42,abc,x,7
there:
DATA 9,y,2.5
