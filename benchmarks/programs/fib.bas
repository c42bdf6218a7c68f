' A recursive FUNCTION: Fibonacci of 30.
FUNCTION fib(n AS INTEGER) AS INTEGER
    IF n < 2 THEN
        fib = n
    ELSE
        fib = fib(n - 1) + fib(n - 2)
    END IF
END FUNCTION

PRINT fib(30)
