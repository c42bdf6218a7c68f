' A FUNCTION that calls itself twice per call.
FUNCTION fib(n AS INTEGER) AS INTEGER
  IF n < 2 THEN fib = n ELSE fib = fib(n - 1) + fib(n - 2)
END FUNCTION
PRINT fib(20)        ' expect: 6765
PRINT fib(1); fib(0) ' expect: 10
