' CLOSE writes out and frees a number; FREEFILE gives the lowest free one.
DIM f AS INTEGER
DIM g AS INTEGER
DIM s AS STRING
PRINT FREEFILE                  ' expect: 1
f = FREEFILE
OPEN "qx-files-close-a.txt" FOR OUTPUT AS #f
g = FREEFILE
PRINT g                         ' expect: 2
OPEN "qx-files-close-b.txt" FOR OUTPUT AS #g
PRINT #f, "alpha"
PRINT #g, "beta"
CLOSE #f, #g
PRINT FREEFILE; EOF(1); LOF(2)  ' expect: 110
CLOSE #5                        ' a number not open: nothing
OPEN "qx-files-close-a.txt" FOR INPUT AS #1
OPEN "qx-files-close-b.txt" FOR INPUT AS #2
LINE INPUT #1, s
PRINT s                         ' expect: alpha
LINE INPUT #2, s
PRINT s                         ' expect: beta
CLOSE
PRINT FREEFILE                  ' expect: 1
KILL "qx-files-close-a.txt"
KILL "qx-files-close-b.txt"
