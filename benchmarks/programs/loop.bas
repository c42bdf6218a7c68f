' An empty counted loop of 100 million passes.
DIM i AS INTEGER
FOR i = 1 TO 100000000
NEXT
PRINT i
