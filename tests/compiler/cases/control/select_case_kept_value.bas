' The value of SELECT CASE stays what it was computed as while the CASE
' values call FUNCTIONs: ones that use every runtime temporary, ones that
' assign the variable it was read from, and the procedure itself.
DIM g$, n AS INTEGER, calls AS INTEGER

' Takes eight temporaries of other texts, then gives s$ back.
FUNCTION Eight$(s$)
    DIM k AS INTEGER, d$
    FOR k = 1 TO 8
        d$ = STR$(k)
    NEXT
    Eight$ = s$
END FUNCTION

FUNCTION Change$(to$)
    g$ = to$
    Change$ = to$
END FUNCTION

FUNCTION Bump(x AS INTEGER) AS INTEGER
    n = n + 100
    Bump = x
END FUNCTION

' A temporary as the value, beside CASE values that take every temporary.
g$ = "ab"
SELECT CASE LEFT$(g$, 1) + "z"
CASE Eight$("x"), Eight$("y"): PRINT "wrong"
CASE Eight$("az"): PRINT "az"             ' expect: az
END SELECT
' A variable as the value, changed by a FUNCTION a CASE value calls.
g$ = "old"
SELECT CASE g$
CASE Change$("new"): PRINT "new"
CASE "old": PRINT "old; now "; g$         ' expect: old; now new
END SELECT
n = 5
SELECT CASE n
CASE Bump(1), Bump(2): PRINT "wrong"
CASE 5: PRINT "five; now"; n              ' expect: five; now205
END SELECT

' The procedure calls itself from a CASE value: each call keeps its own
' value, text or number.
FUNCTION Word$(k AS INTEGER)
    calls = calls + 1
    SELECT CASE STR$(k) + "!"
    CASE "0!": Word$ = "zero"
    CASE Word$(k - 1) + "?": Word$ = "never"
    CASE STR$(k) + "!": Word$ = STR$(k) + "<" + Word$(k - 1)
    END SELECT
END FUNCTION
FUNCTION Depth(k AS INTEGER) AS DOUBLE
    SELECT CASE k / 2
    CASE 0: Depth = 0
    CASE Depth(k - 1) + 100: Depth = -1
    CASE IS > 0: Depth = k / 2 + Depth(k - 1)
    END SELECT
END FUNCTION
PRINT Word$(3)                            ' expect: 3<2<1<zero
PRINT Depth(3)                            ' expect: 3
