' A file that cannot be opened for INPUT reads as empty; one that cannot be
' opened for OUTPUT or APPEND ends the program, naming the path, since what
' the program then writes would be lost.
OPEN "/no/such/file" FOR INPUT AS #1
PRINT EOF(1)                 ' expect: 1
OPEN "/no/such/dir/log.txt" FOR APPEND AS #2   ' expect: File open error    /no/such/dir/log.txt
PRINT #2, "lost"
PRINT "not reached"
' status: 9
