' A negative position is refused the same way, also on a file opened for
' INPUT.
OPEN "/proc/sys/kernel/ostype" FOR INPUT AS #1
SEEK #1, 3
PRINT EOF(1)                 ' expect: 0
SEEK #1, 100
PRINT EOF(1)                 ' expect: 1
SEEK #1, -1                  ' expect: File position error
PRINT "not reached"
' status: 8
