' Each misuse of LOCAL and of whole arrays and records as arguments: one
' message naming the fix.
TYPE Point
    x AS INTEGER
END TYPE
TYPE Other
    z AS INTEGER
END TYPE
LOCAL top AS INTEGER                 ' error: 9:1 LOCAL declares variables of each call of a SUB or FUNCTION; at the top level declare them with DIM
SUB Twice(n AS INTEGER)
    LOCAL n AS INTEGER               ' error: 11:11 'n' is already declared
    LOCAL a AS INTEGER, a AS DOUBLE  ' error: 12:25 'a' is already declared
    b = 1
    LOCAL b AS INTEGER               ' error: 14:11 'b' is used on line 13, before this LOCAL declares it; move the LOCAL above its first use
    LOCAL m AS MEMORY                ' error: 15:11 a LOCAL cannot be a MEMORY; declare it with DIM
    LOCAL huge AS Big                ' error: 16:11 with 'huge' the LOCALs of Twice take more than the 65536 bytes a call's frame may hold
END SUB
TYPE Big
    s AS STRING * 30000
    t AS STRING * 30000
    u AS STRING * 30000
END TYPE
SUB Sort(v() AS INTEGER)
    PRINT v(1)
END SUB
SUB Show(p AS Point)
    PRINT p.x
END SUB
SUB ByCopy(BYVAL p AS Point)         ' error: 29:12 a record parameter is always passed by reference; remove BYVAL
END SUB
SUB ArrayCopy(BYVAL v() AS INTEGER)  ' error: 31:15 an array parameter works on the caller's array and is never copied; remove BYVAL
END SUB
DIM d(3) AS DOUBLE, k AS INTEGER, q AS Other, pt AS Point
Sort d()                             ' error: 34:6 argument 1 of Sort must be an INTEGER array; 'd' has DOUBLE elements
Sort k                               ' error: 35:6 argument 1 of Sort must be an INTEGER array, passed by its name as in Sort nums()
Sort nothing()                       ' error: 36:6 'nothing' is not declared
Show q                               ' error: 37:6 argument 1 of Show must be a record of TYPE Point; 'q' is a record of TYPE Other
Show pt.x                            ' error: 38:6 argument 1 of Show must be a record of TYPE Point, passed by its name as in Show box
Show pt
Sort d                               ' error: 40:6 argument 1 of Sort must be an INTEGER array; 'd' has DOUBLE elements
DIM others(2) AS Other
Show others(1)                       ' error: 42:6 argument 1 of Show must be a record of TYPE Point; the elements of 'others' are records of TYPE Other
Show d(1)                            ' error: 43:6 argument 1 of Show must be a record of TYPE Point, passed by its name as in Show box, or an element of an array of them
