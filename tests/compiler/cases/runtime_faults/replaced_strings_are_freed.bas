' A DIM that runs again on a STRING array gives back the elements' buffers,
' and ENVIRON the text it replaces: neither fills the heap.
SUB Fill
    DIM names$(9)
    DIM i AS INTEGER
    FOR i = 0 TO 9
        names$(i) = STRING$(300, "n")
    NEXT
END SUB
DIM i AS INTEGER
FOR i = 1 TO 20000
    Fill
NEXT
PRINT "arrays done"          ' expect: arrays done
FOR i = 1 TO 50000
    ENVIRON "COUNTER=" + STR$(i)
NEXT
PRINT ENVIRON$("COUNTER")    ' expect: 50000
