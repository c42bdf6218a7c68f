' A number outside 1 to 16 found while running ends the program.
DIM f AS INTEGER
f = 17
PRINT "before"                  ' expect: before
PRINT #f, "x"
PRINT "after"
' expect: Bad file number    
' status: 10
