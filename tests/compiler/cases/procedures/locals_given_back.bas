' A call's STRING and array LOCALs go back to the heap on every way out:
' without that, 20000 calls of 16 KB each would exhaust it.
SUB Churn(BYVAL n AS INTEGER)
    LOCAL s$, big(1000) AS DOUBLE, t$(3)
    s$ = STRING$(3000, "x") + STR$(n)
    t$(2) = s$ + s$
    big(1000) = n
    IF n MOD 2 = 0 THEN EXIT SUB
    s$ = s$ + "y"
END SUB

FUNCTION Size(BYVAL n AS INTEGER) AS INTEGER
    LOCAL s$, words$(1 TO 4)
    s$ = STRING$(2000, "z"): words$(4) = s$ + s$ + s$
    Size = LEN(words$(4))
    IF n MOD 3 = 0 THEN EXIT FUNCTION
    Size = Size + 1
END FUNCTION

DIM i AS LONG, sum AS DOUBLE
FOR i = 1 TO 20000: Churn i: NEXT
FOR i = 1 TO 20000: sum = sum + Size(i): NEXT
PRINT "churned"; sum        ' expect: churned120013334
