' Elements addressed from the descriptor in registers: lower bounds of
' their own, several dimensions (the first varies fastest), every element
' type, elements inside subscripts and as BYREF arguments.
SUB Twice(BYREF v AS INTEGER)
    v = v * 2
END SUB
DIM A(-2 TO 3) AS INTEGER, M(1 TO 3, -1 TO 1) AS SHORT, T(2, 3, 4) AS DOUBLE
DIM S$(5 TO 7), B(10) AS BYTE, D(3) AS DWORD, E(1 TO 2, 1 TO 2) AS EXTENDED, W(4) AS WORD
DIM i AS INTEGER, j AS INTEGER, k AS INTEGER, lo AS INTEGER, total AS DOUBLE
FOR i = -2 TO 3: A(i) = i * 10: NEXT
FOR i = -2 TO 3: PRINT A(i); " ";: NEXT: PRINT          ' expect: -20 -10 0 10 20 30 
FOR j = -1 TO 1
    FOR i = 1 TO 3: M(i, j) = i * 10 + j: NEXT
NEXT
PRINT M(1, -1); " "; M(3, -1); " "; M(2, 0); " "; M(3, 1)   ' expect: 9 29 20 31
' M(4, -1) is M(1, 0) in memory: the place in the whole array counts.
PRINT M(4, -1)                                              ' expect: 10
FOR i = 0 TO 2
    FOR j = 0 TO 3
        FOR k = 0 TO 4: T(i, j, k) = i + j * 0.5 + k * 100: NEXT
    NEXT
NEXT
total = 0
FOR k = 0 TO 4: total = total + T(2, 3, k) - T(0, 0, k): NEXT
PRINT total; " "; T(1, 2, 3)                                ' expect: 17.5 302
FOR k = 5 TO 7: S$(k) = "s" + STR$(k): NEXT
PRINT S$(5); S$(6); S$(7)                                   ' expect: s5s6s7
FOR i = 0 TO 10: B(i) = i * 30: NEXT
PRINT B(8); " "; B(9); " "; B(B(1) \ 10)                    ' expect: 240 14 90
FOR i = 0 TO 3: D(i) = -i: NEXT
PRINT D(0); " "; D(1); " "; D(3)                            ' expect: 0 4294967295 4294967293
E(1, 2) = 1 / 3: E(2, 1) = E(1, 2) * 3: PRINT E(2, 1)       ' expect: 1
W(4) = 65535: W(0) = W(4) + 2: PRINT W(0); " "; W(4) \ 256  ' expect: 1 255
A(A(-1) \ 10 + 2) = 7: PRINT A(1)                           ' expect: 7
Twice A(3): Twice A(-2): PRINT A(3); " "; A(-2)             ' expect: 60 -40
lo = 4
DIM L(lo TO lo + 2) AS INTEGER
L(lo) = 1: L(lo + 1) = 2: L(6) = 3: PRINT L(4) + L(5) * 10 + L(6) * 100   ' expect: 321
j = 2
PRINT M(j + 1, j - 2) + A(j) * 2 + B(j + j)                 ' expect: 190
