TYPE Pair
  a AS INTEGER
END TYPE
PRINT 1 @ 2                      ' error: 4:9 unexpected character '@'
SUB Fill(BYVAL a() AS INTEGER)   ' error: 5:10 an array parameter works on the caller's array and is never copied; remove BYVAL
  PRINT 1
END SUB
SUB Swap2(BYREF r1 AS Pair, n AS INTEGER)
  PRINT n
  EXIT SUB
END SUB
FOR i AS INTEGER = 1 TO 3        ' error: 12:7 the index of FOR is declared before the loop, not in it: DIM i AS INTEGER, then FOR i = ...
  PRINT i
NEXT i
FOR j AS INTEGER = 1 TO 3: PRINT j: NEXT   ' error: 15:7 the index of FOR is declared before the loop
Fill 1
Swap2 1, 2                       ' error: 17:7 argument 1 of Swap2 must be a record of TYPE Pair
