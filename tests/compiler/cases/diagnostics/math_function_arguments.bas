PRINT SQR(1, 2)
' error: 1:7 SQR(number) takes 1 argument, not 2
PRINT ABS("a")
' error: 3:11 argument 1 of ABS(number) must be a number, not a string
PRINT CINT()
' error: 5:7 CINT(number) takes 1 argument, not 0
