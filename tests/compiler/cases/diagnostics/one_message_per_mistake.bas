TYPE Pair
  a AS INTEGER
END TYPE
PRINT 1 @ 2                      ' error: 4:9 unexpected character '@'
SUB Fill(a() AS INTEGER)         ' error: 5:11 a parameter cannot be an array; declare the array 'a' with DIM at the top level
  PRINT 1
END SUB
SUB Swap2(BYREF r1 AS Pair, n AS INTEGER)   ' error: 8:23 a parameter is a number or a STRING, not a record of TYPE Pair
  PRINT n
  EXIT SUB
END SUB
FOR i AS INTEGER = 1 TO 3        ' error: 12:7 the index of FOR is declared before the loop, not in it: DIM i AS INTEGER, then FOR i = ...
  PRINT i
NEXT i
FOR j AS INTEGER = 1 TO 3: PRINT j: NEXT   ' error: 15:7 the index of FOR is declared before the loop
Fill 1
Swap2 1, 2
