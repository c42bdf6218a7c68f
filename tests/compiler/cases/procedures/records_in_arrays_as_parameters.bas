' Arrays of records pass whole to array parameters; one element passes to
' a record parameter by its address; a LOCAL array of records goes too.
TYPE Point
    x AS INTEGER
    y AS DOUBLE
    tag AS STRING * 4
END TYPE
SUB Show(p AS Point)
    PRINT p.x; " "; p.y; " "; p.tag
END SUB
SUB Bump(p AS Point)
    p.x = p.x + 100
END SUB
SUB SortByX(pts() AS Point)
    LOCAL i AS INTEGER, j AS INTEGER
    FOR i = LBOUND(pts) TO UBOUND(pts) - 1
        FOR j = i + 1 TO UBOUND(pts)
            IF pts(j).x < pts(i).x THEN SWAP pts(i), pts(j)
        NEXT
    NEXT
END SUB
FUNCTION SumY(pts() AS Point) AS DOUBLE
    LOCAL k AS INTEGER
    FOR k = LBOUND(pts) TO UBOUND(pts): SumY = SumY + pts(k).y: NEXT
END FUNCTION
SUB Copies(BYVAL n AS INTEGER)
    LOCAL mine(1 TO n) AS Point, k AS INTEGER
    FOR k = 1 TO n: mine(k).x = 10 - k: mine(k).y = k / 2: mine(k).tag = "m" + STR$(k): NEXT
    SortByX mine()
    FOR k = 1 TO n: Show mine(k): NEXT
    PRINT SumY(mine())
END SUB
DIM pts(3) AS Point, i AS INTEGER
FOR i = 0 TO 3: pts(i).x = (i * 3) MOD 4: pts(i).y = i: pts(i).tag = "p" + STR$(i): NEXT
SortByX pts()
FOR i = 0 TO 3: Show pts(i): NEXT     ' expect: 0 0 p0
                                      ' expect: 1 3 p3
                                      ' expect: 2 2 p2
                                      ' expect: 3 1 p1
Bump pts(2)
Show pts(2)                           ' expect: 102 2 p2
PRINT SumY(pts())                     ' expect: 6
Copies 3                              ' expect: 7 1.5 m3
                                      ' expect: 8 1 m2
                                      ' expect: 9 0.5 m1
                                      ' expect: 3
