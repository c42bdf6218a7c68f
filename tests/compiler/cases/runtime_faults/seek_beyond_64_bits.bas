' SEEK moves to a 64-bit position; one the file cannot take ends the
' program before anything is written at a wrong place (1E19 is past every
' 64-bit position, and was taken modulo 2^32, as 0).
DIM t$
OPEN "/tmp/qxc_runtime_faults_seek.txt" FOR OUTPUT AS #1
PRINT #1, "hello"
SEEK #1, 2
PRINT #1, "y";
t$.LoadFile "/tmp/qxc_runtime_faults_seek.txt"
PRINT LEFT$(t$, 5)           ' expect: heylo
SEEK #1, 1E19                ' expect: File position error
PRINT #1, "X";
PRINT "not reached"
' status: 8
