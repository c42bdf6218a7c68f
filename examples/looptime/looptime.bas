' looptime: times three empty FOR loops of 100 million passes each, to show
' that an integer index with the default step is fastest, an explicit STEP
' slower, and a DOUBLE index much slower.
DIM i AS INTEGER
DIM x AS DOUBLE
DIM t AS DOUBLE

CLS
COLOR 15, 1
PRINT "Quelbrix(tm) FOR NEXT loops";
COLOR 7, 0
PRINT
PRINT

PRINT "FAST FOR with INTEGER index variable i"
t = TIMER
FOR i = 1 TO 100000000: NEXT
t = TIMER - t
PRINT "100 million FOR NEXT loops, default STEP: "; LEFT$(STR$(t), 5); " seconds"

PRINT "SLOWER if STEP defined"
t = TIMER
FOR i = 1 TO 100000000 STEP 1: NEXT
t = TIMER - t
PRINT "100 million FOR NEXT loops, with  STEP=1: "; LEFT$(STR$(t), 5); " seconds"

PRINT "Much Slower with DOUBLE index variable x"
t = TIMER
FOR x = 1 TO 100000000: NEXT
t = TIMER - t
PRINT "100 million FOR NEXT loops, default STEP: "; LEFT$(STR$(t), 5); " seconds"

PAUSE
