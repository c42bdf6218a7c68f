' Arrays of records passed whole to an array parameter, one element passed
' to a record parameter, and a LOCAL array of records in each call.
TYPE Point
    x AS INTEGER
    name AS STRING * 8
END TYPE
DIM pts(3) AS Point, more(1 TO 2) AS Point, i AS INTEGER
FOR i = 0 TO 3: pts(i).x = 10 - i: pts(i).name = "n" + STR$(i): NEXT
more(1).x = 2: more(1).name = "b": more(2).x = 1: more(2).name = "a"
SortByX pts()
SortByX more()
FOR i = 0 TO 3: PRINT pts(i).x; pts(i).name; ",";: NEXT: PRINT  ' expect: 7n3,8n2,9n1,10n0,
PRINT more(1).name; more(2).name                               ' expect: ab
Rename pts(2), "second"
PRINT pts(2).name                                              ' expect: second
PRINT Deepest(3)                                               ' expect: 3

SUB SortByX(a() AS Point)
    LOCAL i AS INTEGER, j AS INTEGER
    FOR i = LBOUND(a) TO UBOUND(a) - 1
        FOR j = i + 1 TO UBOUND(a)
            IF a(j).x < a(i).x THEN SWAP a(i), a(j)
        NEXT
    NEXT
END SUB

SUB Rename(p AS Point, text AS STRING)
    p.name = text
END SUB

' Each call has its own q: the inner calls do not change the caller's.
FUNCTION Deepest(BYVAL n AS INTEGER) AS INTEGER
    LOCAL q(1) AS Point
    q(1).x = n
    IF n > 1 THEN Deepest = Deepest(n - 1)
    IF q(1).x > Deepest THEN Deepest = q(1).x
END FUNCTION
