' MKDIR, NAME, CHDIR, KILL and RMDIR; NAME sees what PRINT # buffered.
DIM s AS STRING
MKDIR "/tmp/qx-files-directories"
PRINT DIREXISTS("/tmp/qx-files-directories")       ' expect: 1
OPEN "/tmp/qx-files-directories/a.txt" FOR OUTPUT AS #1
PRINT #1, "kept"
NAME "/tmp/qx-files-directories/a.txt" AS "/tmp/qx-files-directories/b.txt"
CHDIR "/tmp/qx-files-directories"
PRINT FILEEXISTS("a.txt"); FILEEXISTS("b.txt")     ' expect: 01
OPEN "b.txt" FOR INPUT AS #2
LINE INPUT #2, s
PRINT s                                            ' expect: kept
CLOSE
KILL "b.txt"
CHDIR "/tmp"
RMDIR "qx-files-directories"
PRINT DIREXISTS("/tmp/qx-files-directories")       ' expect: 0
