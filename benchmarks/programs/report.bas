' A text report: the primes below 200,000, found by trial division up to
' SQR(n), each named after its last digit with MID$, marked with INSTR and
' written by PRINT USING to a file; then their count and the sum of roots.
DIM n AS INTEGER, d AS INTEGER, limit AS INTEGER, prime AS INTEGER
DIM count AS INTEGER, total AS DOUBLE
DIM digits AS STRING, label AS STRING, names AS STRING
names = "zero one  two  threefour five six  seveneightnine "
OPEN "report.txt" FOR OUTPUT AS #1
FOR n = 2 TO 200000
    limit = INT(SQR(n))
    prime = 1
    d = 2
    WHILE d <= limit AND prime = 1
        IF n MOD d = 0 THEN prime = 0
        d = d + 1
    WEND
    IF prime = 1 THEN
        count = count + 1
        total = total + SQR(n)
        digits = STR$(n)
        label = RTRIM$(MID$(names, VAL(RIGHT$(digits, 1)) * 5 + 1, 5))
        IF INSTR(digits, "7") > 0 THEN label = label + "*"
        PRINT #1, USING "######  \      \  ###.####"; n; label; SQR(n)
    END IF
NEXT
PRINT count;
PRINT USING " ##########.###"; total
