' A file number is any integer expression, and OPEN FOR OUTPUT cuts what
' the file held; #f, #f + 1 and a CONST name the same table.
CONST LOGS = 2
DIM f AS INTEGER
DIM s AS STRING
f = 1
OPEN "qx-files-numbers.txt" FOR OUTPUT AS #f
PRINT #f, "a long first line"
OPEN "qx-files-numbers.txt" FOR OUTPUT AS #f
PRINT #f, "short"
OPEN "qx-files-numbers.txt" FOR INPUT AS #f + 1
LINE INPUT #LOGS, s
PRINT s                         ' expect: short
PRINT EOF(f + 1); LOF(LOGS)     ' expect: 17
OPEN "qx-files-numbers.txt" FOR APPEND AS #f * 3
PRINT #3, "more"
OPEN "qx-files-numbers.txt" FOR INPUT AS #2
LINE INPUT #2, s
LINE INPUT #2, s
PRINT s                         ' expect: more
KILL "qx-files-numbers.txt"
