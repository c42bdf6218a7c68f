' zeddata1: READ nine integers, RESTORE and READ them again, then RESTORE
' to a label in the middle of the list and READ the last three.
DIM i AS INTEGER, j AS INTEGER

CLS
COLOR 15, 1
PRINT "Quelbrix(tm) Data RESTORE Test";
COLOR 7, 0
PRINT

FOR i = 1 TO 9
    READ j
    PRINT j; " ";
NEXT i
PRINT

RESTORE
FOR i = 1 TO 9
    READ j
    PRINT j; " ";
NEXT i
PRINT

RESTORE later
FOR i = 1 TO 3
    READ j
    PRINT j; " ";
NEXT i
PRINT

PAUSE

DATA 1,2,3,4,5,6
later:
DATA 7,8,9
