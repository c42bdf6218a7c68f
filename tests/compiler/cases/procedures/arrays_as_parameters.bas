' A SUB or FUNCTION works on the caller's array through its descriptor.
SUB QuickSort(a() AS INTEGER, BYVAL lo AS INTEGER, BYVAL hi AS INTEGER)
    LOCAL i AS INTEGER, j AS INTEGER, pivot AS INTEGER, t AS INTEGER
    IF lo >= hi THEN EXIT SUB
    pivot = a((lo + hi) \ 2)
    i = lo: j = hi
    DO WHILE i <= j
        DO WHILE a(i) < pivot: i = i + 1: LOOP
        DO WHILE a(j) > pivot: j = j - 1: LOOP
        IF i <= j THEN t = a(i): a(i) = a(j): a(j) = t: i = i + 1: j = j - 1
    LOOP
    QuickSort a(), lo, j
    QuickSort a(), i, hi
END SUB

' The bounds are the caller's, whatever they are.
SUB Sort(a() AS INTEGER)
    QuickSort a(), LBOUND(a), UBOUND(a)
END SUB

SUB Show(v() AS INTEGER)
    LOCAL k AS INTEGER
    FOR k = LBOUND(v) TO UBOUND(v): PRINT v(k); " ";: NEXT
    PRINT
END SUB

FUNCTION Total(v() AS DOUBLE) AS DOUBLE
    LOCAL k AS INTEGER
    FOR k = LBOUND(v) TO UBOUND(v): Total = Total + v(k): NEXT
END FUNCTION

' REDIM and INITARRAY reach the caller's array; a bound that calls a
' FUNCTION is computed before the descriptor is written.
SUB Grow(v() AS DOUBLE, BYVAL n AS INTEGER)
    REDIM v(1 TO Twice(n))
    v(UBOUND(v)) = n * 1.5
END SUB
FUNCTION Twice(n AS INTEGER) AS INTEGER
    Twice = n * 2
END FUNCTION
SUB Clear(v() AS INTEGER)
    INITARRAY v, 0
END SUB

' Two dimensions here, as the caller's array has them now.
FUNCTION Corner(g() AS INTEGER) AS INTEGER
    Corner = g(1, 2) + UBOUND(g, 2)
END FUNCTION

SUB Shout(w$())
    LOCAL k AS INTEGER
    FOR k = 0 TO UBOUND(w$): w$(k) = w$(k) + "!": NEXT
END SUB

' A LOCAL array passed on to another procedure.
SUB Squares(BYVAL n AS INTEGER)
    LOCAL sq(1 TO n) AS INTEGER, k AS INTEGER
    FOR k = 1 TO n: sq(k) = (n - k + 1) ^ 2: NEXT
    Sort sq()
    Show sq()
END SUB

DIM nums(9) AS INTEGER, other(-2 TO 3) AS INTEGER, i AS INTEGER
DIM d(1 TO 3) AS DOUBLE, g(2, 3) AS INTEGER, names$(1)
FOR i = 0 TO 9: nums(i) = (i * 7 + 3) MOD 10: NEXT
FOR i = -2 TO 3: other(i) = (i * 7) MOD 5: NEXT
Sort nums()
Sort other()
Show nums()                              ' expect: 0 1 2 3 4 5 6 7 8 9 
Show other()                             ' expect: -4 -2 0 1 2 4 
d(1) = 1.5: d(2) = 2.25: d(3) = 3
PRINT Total(d())                         ' expect: 6.75
Grow d(), 3
PRINT LBOUND(d); UBOUND(d); Total(d())   ' expect: 1611.25
Clear nums
PRINT nums(0); nums(9)                   ' expect: 00
g(1, 2) = 40
PRINT Corner(g())                        ' expect: 43
names$(0) = "a": names$(1) = "b"
Shout names$()
PRINT names$(0); names$(1)               ' expect: a!b!
Squares 4                                ' expect: 1 4 9 16 
