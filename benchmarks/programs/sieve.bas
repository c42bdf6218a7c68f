' A sieve of Eratosthenes over 5 million BYTE flags: counts the primes.
DIM composite(5000000) AS BYTE
DIM i AS INTEGER, j AS INTEGER, count AS INTEGER
FOR i = 2 TO 5000000
    IF composite(i) = 0 THEN
        count = count + 1
        FOR j = i + i TO 5000000 STEP i
            composite(j) = 1
        NEXT
    END IF
NEXT
PRINT count
