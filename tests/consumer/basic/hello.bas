' hello: a first Quelbrix program.
DIM greeting AS STRING
greeting = "Hello from Quelbrix"
PRINT greeting
PRINT 6 * 7
PRINT 1 / 3
