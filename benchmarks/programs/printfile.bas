' Prints 200,000 numbers to a file, one per line.
DIM i AS INTEGER
OPEN "numbers.txt" FOR OUTPUT AS #1
FOR i = 1 TO 200000
    PRINT #1, i * 3
NEXT
PRINT "done"
