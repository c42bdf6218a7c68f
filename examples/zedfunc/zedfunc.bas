' zedfunc: FUNCTION results, including a FUNCTION that calls another and
' keeps its own result.
DIM first_number AS INTEGER, second_number AS INTEGER

FUNCTION Inner AS INTEGER
    Inner = 6
END FUNCTION

FUNCTION Outer AS INTEGER
    Outer = 5
    second_number = Inner
END FUNCTION

PRINT "Quelbrix FUNCTION result test"
first_number = Outer
PRINT first_number; " "; second_number
PRINT "If the above values are different, it worked!"

PAUSE
