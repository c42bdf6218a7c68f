' A FUNCTION starts every call with no result, so a call that never
' assigns returns 0 or the empty text even inside a call that has one.
FUNCTION R(n AS INTEGER) AS INTEGER
    IF n = 0 THEN EXIT FUNCTION
    R = n
    R = R + R(n - 1)
END FUNCTION

FUNCTION X(n AS INTEGER) AS EXTENDED
    IF n = 0 THEN EXIT FUNCTION
    X = 0.5
    X = X + X(n - 1)
END FUNCTION

FUNCTION T$(n AS INTEGER)
    IF n = 0 THEN EXIT FUNCTION
    T$ = "<"
    T$ = T$ + T$(n - 1) + ">"
END FUNCTION

PRINT R(3)        ' expect: 6
PRINT X(3)        ' expect: 1.5
PRINT T$(3)       ' expect: <<<>>>
PRINT R(0); T$(0) ' expect: 0
