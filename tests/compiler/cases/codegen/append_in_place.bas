' s = s + piece appends in place; a piece of one byte is stored by the
' program's own code while the buffer has room, the runtime grows it.
DIM s AS STRING, t AS STRING, u AS STRING, i AS INTEGER, n AS INTEGER
CONST star = "*"
' From empty, past many growths of the buffer; every length checked.
FOR i = 1 TO 5000
    s = s + CHR$(48 + i MOD 10)
    IF LEN(s) <> i THEN PRINT "length"; i
NEXT
PRINT LEN(s); " "; LEFT$(s, 12); " "; RIGHT$(s, 5); " "; MID$(s, 2500, 4)   ' expect: 5000 123456789012 67890 0123
' A text read before the append keeps its bytes; a copy stays apart.
t = "ab"
u = t
t = t + "c": t = t + star: t = t + "": t = t + CHR$(0) + "e"
PRINT u; " "; LEN(t); " "; ASC(MID$(t, 5, 1)); " "; LEFT$(t, 4)   ' expect: ab 6 0 abc*
' Appended to itself and to the empty string; one byte from MID$.
u = "xy"
u = u + u: u = u + u
PRINT u   ' expect: xyxyxyxy
t = ""
FOR i = 1 TO 3
    t = t + MID$("pqr", i, 1) + "-"
NEXT
PRINT t   ' expect: p-q-r-
' Right at the capacity: strings assigned each length, then appended.
n = 0
FOR i = 0 TO 300
    s = STRING$(i, "a")
    s = s + "b"
    s = s + "c"
    IF LEN(s) = i + 2 AND RIGHT$(s, 3) = LEFT$("a", i) + "bc" OR (i = 0 AND s = "bc") THEN n = n + 1
    IF i > 0 AND RIGHT$(s, 3) <> "abc" THEN PRINT "lost"; i
NEXT
PRINT n   ' expect: 301
' A fixed-length string keeps its length; a parameter and a local append.
DIM f AS STRING * 4
f = "ab"
f = f + "c"
PRINT "["; f; "]"   ' expect: [abc]
SUB grow(BYREF x AS STRING, BYVAL y AS STRING)
    DIM k AS INTEGER, z AS STRING
    FOR k = 1 TO 40
        x = x + "+"
        y = y + "-"
        z = z + "="
    NEXT
    PRINT LEN(x); " "; LEN(y); " "; RIGHT$(y, 3); " "; LEN(z)
END SUB
t = "go"
grow t, t   ' expect: 42 42 --- 40
PRINT t; " "; LEN(t)   ' expect: go++++++++++++++++++++++++++++++++++++++++ 42
