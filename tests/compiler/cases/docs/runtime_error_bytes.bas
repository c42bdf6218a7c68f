' A runtime error: on standard output, the message padded to 19 characters, CR LF.
DIM a(3) AS INTEGER
OPTION BOUNDCHECK ON
PRINT "before"     ' expect: before
a(5) = 1           ' expect-raw: Array index error  \r\n
PRINT "after"
' status: 4
