' OPEN of a number already in use closes the file it had: re-opening in a
' loop keeps no descriptors, so it never meets the descriptor limit, and
' every line written afterwards reaches the file.
DIM i AS INTEGER, n AS INTEGER, entry$, l$
FOR i = 1 TO 300
    OPEN "/tmp/qxc_runtime_faults_reopen.txt" FOR OUTPUT AS #1
    OPEN "/proc/sys/kernel/ostype" FOR INPUT AS #2
NEXT
entry$ = DIR$("/proc/self/fd", 0)
WHILE entry$ <> ""
    n = n + 1
    entry$ = DIR$
WEND
PRINT n < 20                 ' expect: 1
FOR i = 1 TO 100
    PRINT #1, "line"; i
NEXT
OPEN "/tmp/qxc_runtime_faults_reopen.txt" FOR INPUT AS #3
n = 0
WHILE NOT EOF(3)
    LINE INPUT #3, l$
    n = n + 1
WEND
PRINT n; " "; l$             ' expect: 100 line100
