' zedmacro: an integer set and printed.
DIM number AS INTEGER

number = 10
PRINT number

PAUSE
