' ERASE gives an array's storage back: its bounds become those of an array
' never dimensioned, and a DIM or REDIM gives it storage again.
DIM n(10) AS INTEGER, s$(1 TO 3), d(2, 2) AS DOUBLE, i AS INTEGER
n(10) = 5: s$(2) = "kept?": d(2, 2) = 1.5
ERASE n, s$
PRINT LBOUND(s$); UBOUND(s$); UBOUND(n)    ' expect: 000
ERASE d
PRINT UBOUND(d, 2)                         ' expect: 0
REDIM s$(2)
PRINT "["; s$(2); "]"                      ' expect: []
REDIM n(3)
PRINT n(3); UBOUND(n)                      ' expect: 03
FOR i = 1 TO 3000                          ' storage given back each time
    REDIM s$(100)
    s$(100) = STRING$(600, "x")
    ERASE s$
NEXT
ERASE n
ERASE n                                    ' an array without storage: nothing happens
PRINT "done"                               ' expect: done
OPTION BOUNDCHECK ON
n(0) = 1                                   ' expect: Array index error  
' status: 4
