' A guess fits how the name is used: a bare name is never taken for a
' built-in that needs arguments, and a call is matched against them.
count = 1          ' error: 3:1 'count' is not declared; declare it with DIM count AS INTEGER
PRINT SQRT(4)      ' error: 4:7 'SQRT' is not declared; did you mean 'SQR'?
PRINT tme$         ' error: 5:7 'tme$' is not declared; did you mean 'TIME$'?
