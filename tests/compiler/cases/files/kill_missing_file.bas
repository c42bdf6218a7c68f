' KILL of a file that is not there ends the program naming the path.
PRINT "start"                   ' expect: start
KILL "qx-files-no-such-file.txt"
PRINT "not reached"
' expect: File access error  qx-files-no-such-file.txt
' status: 11
