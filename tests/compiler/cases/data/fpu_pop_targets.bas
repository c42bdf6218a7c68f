' FPU.pop stores the top of the x87 stack into an element or a field as into
' a variable: an EXTENDED exactly, other types rounded as a store.
TYPE R
    e AS EXTENDED
    n AS INTEGER
END TYPE
DIM a(3) AS DOUBLE, x(2) AS EXTENDED, rs(1) AS R, r AS R
FPU.init
FPU.load 10: FPU.load 5: FPU.mul
FPU.pop a(2): FPU.pop x(1)
FPU.load 7: FPU.load 8: FPU.load 9
FPU.pop rs(1).e: FPU.pop rs(1).n: FPU.pop r.n
PRINT a(2); x(1); rs(1).e; rs(1).n; r.n             ' expect: 5010987
