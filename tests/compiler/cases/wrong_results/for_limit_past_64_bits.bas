' A constant limit that no 64-bit count can reach.
DIM i AS INTEGER, b AS BYTE
FOR i = 1 TO 1E19: NEXT          ' error: 3:14 past the 64-bit range
FOR b = 0 TO -9.3E18: NEXT       ' error: 4:14 past the 64-bit range
FOR i = 1 TO 9.2E18: EXIT FOR: NEXT
FOR i = 1 TO 1E19 STEP 1: NEXT
