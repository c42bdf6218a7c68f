' Misuse of SWAP, ERASE, arrays of records and READ / INPUT targets: one
' message each, where the mistake is.
TYPE Point
    x AS INTEGER
    tag AS STRING * 4
END TYPE
TYPE Other
    x AS INTEGER
END TYPE
CONST c = 1
DIM pts(3) AS Point, p AS Point, o AS Other, a(3) AS INTEGER, x AS INTEGER, s$, d AS DOUBLE
SWAP x, s$                 ' error: 12:9 SWAP exchanges two of the same type: x is INTEGER but s$ is STRING
SWAP x, d                  ' error: 13:9 x is INTEGER but d is DOUBLE
SWAP p.tag, s$             ' error: 14:13 p.tag is STRING * 4 but s$ is STRING
SWAP p, o                  ' error: 15:9 p is Point but o is Other
SWAP x: x = 1              ' error: 16:7 ',' between the two things SWAP exchanges (SWAP a, b)
SWAP 1, x                  ' error: 17:6 expected a variable to SWAP, found
SWAP c, x                  ' error: 18:6 'c' is a CONST and cannot be changed
SWAP a, x                  ' error: 19:6 'a' is an array; name one of its elements with subscripts
ERASE x                    ' error: 20:7 ERASE gives back an array's storage; 'x' is not an array
ERASE a(1)                 ' error: 21:7 ERASE takes the whole array: write ERASE a, without subscripts
READ pts(1)                ' error: 22:6 READ cannot fill the record 'pts(...)' as a whole; READ into its fields, for example READ pts(...).x
PRINT pts(1)               ' error: 23:7 'pts(...)' is a record; use one of its fields, for example pts(...).x, or SIZEOF(Point)
a(1).x = 2                 ' error: 24:1 the elements of 'a' are INTEGER, not records, and have no fields
pts(1).y = 2               ' error: 25:1 'y' is not a field of pts (a Point); did you mean 'x'?
pts.x = 1                  ' error: 26:1 'pts' is an array of Point records; name one of its elements, for example pts(0).x
pts(1) = o                 ' error: 27:10 a Point record can be given only another Point record, as in pts(...) = other
REDIM pts(5) AS Other      ' error: 28:17 REDIM cannot change the element type of 'pts' from Point to Other
LINE INPUT "n: "; x        ' error: 29:19 LINE INPUT reads a whole line of text, and x is INTEGER
INPUT "n: "; x, : x = 1     ' error: 30:17 expected a variable to INPUT into
x(1) = 2                   ' error: 31:1 'x' is not an array
PRINT pts(1).x(2)          ' error: 32:15 expected ';' or ',' between PRINT items, found '('
