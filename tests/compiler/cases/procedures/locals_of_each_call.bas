' LOCALs live in each call's frame: zero or empty at every call, private
' to each recursive call, while DIM in a procedure stays one static variable.
FUNCTION Catalan(n AS INTEGER) AS DOUBLE
    LOCAL i AS INTEGER, total AS DOUBLE
    IF n <= 1 THEN Catalan = 1: EXIT FUNCTION
    FOR i = 0 TO n - 1
        total = total + Catalan(i) * Catalan(n - 1 - i)
    NEXT
    Catalan = total
END FUNCTION

' Every ordering of rest$ after prefix$; c$ and k belong to each call.
SUB Permute(prefix$, rest$)
    LOCAL k AS INTEGER, c$
    IF rest$ = "" THEN PRINT prefix$;" ";: EXIT SUB
    FOR k = 1 TO LEN(rest$)
        c$ = MID$(rest$, k, 1)
        Permute prefix$ + c$, LEFT$(rest$, k - 1) + MID$(rest$, k + 1)
    NEXT
    IF LEN(prefix$) = 0 THEN PRINT "last "; c$
END SUB

' A LOCAL array, string array and record start empty in every call and
' keep their own values while a deeper call changes its own.
TYPE Point
    x AS INTEGER
    tag AS STRING * 4
END TYPE
SUB Nest(depth AS INTEGER)
    LOCAL a(1 TO 3) AS INTEGER, w$(2), p AS Point, k AS INTEGER
    PRINT depth; a(1) + a(3); "["; w$(1); "]"; p.x; "["; p.tag; "]"
    FOR k = 1 TO 3: a(k) = depth * 10 + k: NEXT
    w$(1) = "w" + STR$(depth): p.x = depth: p.tag = "t" + STR$(depth)
    IF depth < 3 THEN Nest depth + 1
    PRINT depth; a(1); a(3); " "; w$(1); p.x; p.tag; UBOUND(a)
END SUB

SUB Counts
    LOCAL fresh AS INTEGER
    DIM kept AS INTEGER
    fresh = fresh + 1: kept = kept + 1
    PRINT fresh; kept
END SUB

' A STRING FUNCTION's result built from a LOCAL outlives the call.
FUNCTION Chain$(BYVAL n AS INTEGER)
    LOCAL part$
    part$ = "<" + STR$(n) + ">"
    IF n > 0 THEN part$ = part$ + Chain$(n - 1)
    Chain$ = part$
END FUNCTION

DIM n AS INTEGER
FOR n = 0 TO 10: PRINT Catalan(n); " ";: NEXT: PRINT   ' expect: 1 1 2 5 14 42 132 429 1430 4862 16796 
Permute "", "abc"                   ' expect: abc acb bac bca cab cba last c
Nest 1                              ' expect: 10[]0[]
                                    ' expect: 20[]0[]
                                    ' expect: 30[]0[]
                                    ' expect: 33133 w33t33
                                    ' expect: 22123 w22t23
                                    ' expect: 11113 w11t13
Counts: Counts: Counts              ' expect: 11
                                    ' expect: 12
                                    ' expect: 13
PRINT Chain$(3)                     ' expect: <3><2><1><0>
