DIM i AS INTEGER
FOR i = 1 TO 2
  PRINT i
' error: 5:1 missing NEXT; this FOR is never closed
