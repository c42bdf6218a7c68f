' A record parameter is the caller's record itself (always by reference).
TYPE Point
    x AS INTEGER
    y AS DOUBLE
    label AS STRING * 6
END TYPE

SUB Move(BYREF p AS Point, BYVAL dx AS INTEGER)
    p.x = p.x + dx
    p.y = p.y / 2
END SUB

SUB Show(p AS Point)
    PRINT p.x; " "; p.y; " "; p.label; SIZEOF(p)
END SUB

' Passed on to another procedure, copied whole, and copied into a LOCAL
' that the caller's record does not see.
SUB Twin(p AS Point, q AS Point)
    LOCAL scratch AS Point
    scratch = p
    scratch.label = "temp"
    Move scratch, 100
    Show scratch
    q = p
    Move q, 1
END SUB

FUNCTION Norm(p AS Point) AS DOUBLE
    Norm = SQR(p.x * p.x + p.y * p.y)
END FUNCTION

DIM box AS Point, copy AS Point
box.x = 3: box.y = 8: box.label = "box"
Show box                         ' expect: 3 8 box18
Move box, 1
Show box                         ' expect: 4 4 box18
PRINT Norm(box)                  ' expect: 5.656854249492381
Twin box, copy                   ' expect: 104 2 temp18
Show box                         ' expect: 4 4 box18
Show copy                        ' expect: 5 2 box18
