' INPUT reads one line of standard input into its target; a runtime error
' ends the program with its message and status.
OPTION BOUNDCHECK ON
DIM n AS INTEGER
DIM a(3) AS INTEGER
INPUT n              ' input: 41
PRINT n + 1          ' expect: 42
a(n) = 1             ' expect: Array index error  
' status: 4
