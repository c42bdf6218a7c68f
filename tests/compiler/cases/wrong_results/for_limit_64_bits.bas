' An integer index without STEP makes limit - start + 1 passes for any
' limit of the 64-bit range; past it (or not a number) none.
DIM i AS INTEGER, d AS DWORD, n AS DOUBLE, big AS DOUBLE, count AS DOUBLE
count = 0
FOR i = 0 TO 4294967301 - 4294967296: count = count + 1: NEXT
PRINT count                      ' expect: 6
big = 4294967301
count = 0
FOR i = 0 TO big
    count = count + 1
    IF count = 20 THEN EXIT FOR
NEXT
PRINT count                      ' expect: 20
' The start as stored: 4294967290 wraps to -6 in an INTEGER.
count = 0
FOR i = 4294967290 TO 4294967301 - 4294967296: count = count + 1: NEXT
PRINT count; " "; i              ' expect: 12 6
count = 0
FOR d = 4294967290 TO big
    count = count + 1
    IF count = 20 THEN EXIT FOR
NEXT
PRINT count; " "; d              ' expect: 12 6
big = 1E19
count = 0
FOR i = 0 TO big: count = count + 1: NEXT
PRINT count                      ' expect: 0
big = -1E19
FOR i = 0 TO big: count = count + 1: NEXT
PRINT count                      ' expect: 0
