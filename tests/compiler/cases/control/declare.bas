' DECLARE lines that agree with their definitions produce no code; the
' words CONTINUE and DECLARE still name variables.
DECLARE SUB Greet (who$, BYREF times AS INTEGER)
DECLARE FUNCTION Twice (x AS DOUBLE) AS DOUBLE
DECLARE FUNCTION Shout$ (s AS STRING)
DECLARE SUB Hello
DECLARE SUB Hello ()
DECLARE FUNCTION Total (v() AS INTEGER) AS INTEGER
DECLARE SUB Show (BYREF p AS Point)
TYPE Point
    x AS INTEGER
    y AS INTEGER
END TYPE
DIM nums(3) AS INTEGER, pt AS Point
DIM n AS INTEGER, continue AS INTEGER, declare$
n = 2
Greet "Ann", n                       ' expect: hi Ann2
PRINT n                              ' expect: 3
PRINT Twice(1.25); Shout$("hi")      ' expect: 2.5hi!
Hello                                ' expect: hello
nums(1) = 5: nums(3) = 7: pt.x = 1: pt.y = 2
PRINT Total(nums())                  ' expect: 12
Show pt                              ' expect: (1,2)
continue = 4: declare$ = "d"
PRINT continue; declare$             ' expect: 4d
SUB Greet (who$, BYREF times AS INTEGER)
    PRINT "hi "; who$; times
    times = times + 1
END SUB
FUNCTION Twice (x AS DOUBLE) AS DOUBLE
    Twice = x * 2
END FUNCTION
FUNCTION Shout$ (s AS STRING)
    Shout$ = s + "!"
END FUNCTION
SUB Hello
    PRINT "hello"
END SUB
DECLARE FUNCTION Twice (y AS DOUBLE) AS DOUBLE
FUNCTION Total (w() AS INTEGER) AS INTEGER
    DIM k AS INTEGER
    FOR k = LBOUND(w) TO UBOUND(w)
        Total = Total + w(k)
    NEXT
END FUNCTION
SUB Show (q AS Point)
    PRINT "("; q.x; ","; q.y; ")"
END SUB
