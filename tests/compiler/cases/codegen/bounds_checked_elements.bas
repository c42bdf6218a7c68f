' Under BOUNDCHECK every access is checked where its address is computed:
' the element's place in the whole array counts, in the 32-bit arithmetic
' of array_element, and the first place outside ends the program.
OPTION BOUNDCHECK ON
DIM A(2 TO 5) AS INTEGER, G(1 TO 2, 0 TO 2) AS BYTE, S$(1 TO 2), i AS INTEGER, n AS INTEGER
FOR i = 2 TO 5: A(i) = i: NEXT
PRINT A(2) + A(5)                ' expect: 7
G(3, 0) = 9: PRINT G(1, 1)       ' expect: 9
S$(2) = "two": PRINT S$(2)       ' expect: two
' 2^30 + 2 - 2 elements of 4 bytes: the offset wraps to 0.
i = 1073741826: PRINT A(i)       ' expect: 2
n = 0
FOR i = 5 TO 0 STEP -1
    n = n + A(i)
    PRINT n; " ";
NEXT
' expect: 5 9 12 14 Array index error  
' status: 4
