' Arrays of records: fields of elements read and written in place, STRING * n
' fields, whole records copied between elements and variables, REDIM keeping
' the bytes, two dimensions, and a SUB that fills the elements.
TYPE Point
    x AS INTEGER
    y AS DOUBLE
    tag AS STRING * 4
    hits AS BYTE
END TYPE
DIM pts(1 TO 4) AS Point, p AS Point, grid(2, 1) AS Point
DIM i AS INTEGER
PRINT SIZEOF(Point); LBOUND(pts); UBOUND(pts)   ' expect: 1714
FOR i = 1 TO 4
    pts(i).x = i * 10
    pts(i).y = i / 4
    pts(i).tag = "p" + STR$(i)
    pts(i).hits = 254 + i                         ' wraps like any BYTE store
NEXT
PRINT pts(2).x; " "; pts(3).y; " "; pts(4).tag; " "; pts(1).hits; pts(2).hits  ' expect: 20 0.75 p4 2550
pts(1).tag = "longer"                             ' cut to the field's 4 bytes
PRINT pts(1).tag; "|"; LEN(pts(2).tag)            ' expect: long|2
pts(2).x = pts(2).x + pts(3).x * 2
PRINT pts(2).x                                    ' expect: 80
p = pts(3)                                        ' element to variable
p.x = -1
PRINT p.x; " "; p.tag; " "; pts(3).x              ' expect: -1 p3 30
pts(4) = p                                        ' variable to element
pts(1) = pts(4)                                   ' element to element
PRINT pts(1).x; " "; pts(1).tag; " "; pts(4).y    ' expect: -1 p3 0.75
i = 2
pts(i + 1).y = pts(i).x / 8
PRINT pts(3).y                                    ' expect: 10
grid(2, 1).tag = "far"
grid(0, 0).x = 7
PRINT grid(2, 1).tag; grid(0, 0).x; grid(1, 1).x  ' expect: far70
REDIM pts(1 TO 6) AS Point                        ' keeps the bytes; the new elements read 0
PRINT pts(2).x; " "; pts(6).x; "["; pts(6).tag; "]"  ' expect: 80 0[]
Mark 6
PRINT pts(6).tag; pts(6).x                        ' expect: m60
DIM names(2) AS Point
names(1).tag = "abcd"
PRINT names(1).tag; "|"; names(0).tag; "|"       ' expect: abcd||
Bump pts(2).x                                     ' a field of an element passed BYREF
Bump p.x
PRINT pts(2).x; p.x                               ' expect: 810
INITARRAY names, 65                               ' every byte of every record
PRINT names(2).tag; names(0).x                    ' expect: AAAA1094795585

SUB Bump(BYREF n AS INTEGER)
    n = n + 1
END SUB

SUB Mark(BYVAL k AS INTEGER)
    pts(k).tag = "m" + STR$(k)
    pts(k).x = 0
END SUB
