' A string operand, an argument or a FUNCTION's result waiting beside a
' FUNCTION that uses every runtime temporary keeps its text.

' s$ back after eight temporaries of other texts.
FUNCTION Eight$(s$)
    DIM k AS INTEGER, d$
    FOR k = 1 TO 8
        d$ = STR$(k)
    NEXT
    Eight$ = s$
END FUNCTION

FUNCTION Stars$(n AS INTEGER)
    DIM k AS INTEGER, r$
    FOR k = 1 TO n
        r$ = r$ + LEFT$("*", 1)
    NEXT
    Stars$ = r$
END FUNCTION

' The result is built from calls of itself around its own text.
FUNCTION Hanoi$(n AS INTEGER, a$, b$, c$)
    IF n = 0 THEN EXIT FUNCTION
    Hanoi$ = Hanoi$(n - 1, a$, c$, b$) + a$ + ">" + c$ + " " + Hanoi$(n - 1, b$, a$, c$)
END FUNCTION

' The result is set before calls that use every temporary.
FUNCTION Early$(n AS INTEGER)
    Early$ = STR$(n) + "!"
    PRINT Eight$("x");
END FUNCTION

SUB Show(a$, b$)
    PRINT "["; a$; "]["; b$; "]"
END SUB

DIM w$, n$, g$
w$ = "hello"
n$ = "north"
PRINT STR$(1) + "a" + Eight$("!")                     ' expect: 1a!
PRINT LEFT$(w$, 2) = Eight$("he"); Eight$("he") = LEFT$(w$, 2)  ' expect: 11
PRINT STR$(1) + (STR$(2) + (STR$(3) + STR$(4)))       ' expect: 1234
' A join kept beside eight more joins, which go round every temporary.
DIM a$, b$, c$
a$ = "a": b$ = "b": c$ = "c"
PRINT (a$ + b$) + (c$ + (a$ + (b$ + (c$ + (a$ + (b$ + (c$ + (a$ + b$)))))))) ' expect: abcabcabcab
PRINT CHR$(65) + (CHR$(66) + (CHR$(67) + (CHR$(68) + (CHR$(69) + (CHR$(70) + (CHR$(71) + (CHR$(72) + CHR$(73)))))))) ' expect: ABCDEFGHI
PRINT Hanoi$(3, "A", "B", "C")                        ' expect: A>C A>B C>B A>C B>A B>C A>C 
Show LEFT$(n$, 2), Stars$(10)                         ' expect: [no][**********]
PRINT Early$(7)                                       ' expect: x7!
' A variable beside a FUNCTION that assigns it keeps the text it had.
FUNCTION Change$()
    g$ = "changed"
    Change$ = "+"
END FUNCTION
g$ = "kept"
PRINT g$ + Change$()                                  ' expect: kept+
g$ = "kept"
g$ = g$ + Change$()
PRINT g$                                              ' expect: kept+
DIM t$(3)
t$(Len3(1)) = STR$(5) + Eight$("?")
PRINT t$(3)                                           ' expect: #5?
FUNCTION Len3(x AS INTEGER) AS INTEGER
    PRINT Eight$("#");
    Len3 = 3
END FUNCTION
' Kept texts and results of calls of a FUNCTION inside itself, directly
' or through another, and of one FUNCTION twice in one expression.
FUNCTION Pal$(n AS INTEGER)
    IF n = 0 THEN EXIT FUNCTION
    Pal$ = STR$(n) + Pal$(n - 1) + STR$(n)
END FUNCTION
FUNCTION Ping$(n AS INTEGER)
    Ping$ = "i" + STR$(n)
    IF n > 0 THEN Ping$ = Ping$ + Pong$(n - 1) + Ping$
END FUNCTION
FUNCTION Pong$(n AS INTEGER)
    Pong$ = "o" + STR$(n)
    IF n > 0 THEN Pong$ = Pong$ + Ping$(n - 1) + Pong$
END FUNCTION
PRINT Pal$(3)                                         ' expect: 321123
PRINT Ping$(2)                                        ' expect: i2o1i0o1i2
PRINT Pal$(1) + Pal$(2) + Ping$(0)                    ' expect: 112112i0
