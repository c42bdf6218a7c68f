' A 1 MB string built by appending one character at a time.
DIM s AS STRING, i AS INTEGER
FOR i = 1 TO 1000000
    s = s + "x"
NEXT
PRINT LEN(s)
