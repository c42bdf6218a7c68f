' The text functions at the values that matter; [ ] show the exact result.
DIM s AS STRING
s = "hello"
PRINT "["; MID$(s, 2, 3); "]["; MID$(s, 3); "]["; MID$(s, 9); "]["; MID$(s, 0, 2); "]["; MID$(s, 2, 0); "]" ' expect: [ell][llo][][he][]
PRINT INSTR("abcabc", "bc"); " "; INSTR(3, "abcabc", "bc"); " "; INSTR("abc", ""); " "; INSTR(4, "abc", ""); " "; INSTR(5, "abc", "") ' expect: 2 5 1 4 0
PRINT INSTR("abc", "B"); " "; INSTR(-3, "abc", "c"); " "; INSTR("", "a")   ' expect: 0 3 0
PRINT UCASE$("Grüße 2"); " "; LCASE$("MiXeD 9")                          ' expect: GRüßE 2 mixed 9
PRINT "["; TRIM$("  a b  "); "]["; TRIM$(CHR$(9) + "x" + CHR$(9)); "]["; TRIM$("   "); "]" ' expect: [a b][x][]
PRINT OCT$(8); " "; OCT$(-1); " "; OCT$(0)                               ' expect: 00000000010 37777777777 00000000000
PRINT STRING$(3, "*"); STRING$(3, 42); STRING$(2, 321); "["; STRING$(0, 42); STRING$(-1, "x"); "]" ' expect: ******AA[]
PRINT VAL("12abc"); " "; VAL("abc"); " "; VAL(" -1.5e3x"); " "; VAL(".5"); " "; VAL("12e") ' expect: 12 0 -1500 0.5 12
PRINT VAL("&HFF"); " "; VAL("1,000"); " "; VAL("12345678901234567891234")   ' expect: 255 1 1.234567890123457E+0022
' The clock's texts have their shape (the zone is UTC without TZ).
PRINT LEN(DATE$); " "; MID$(DATE$, 3, 1); MID$(DATE$, 6, 1); " "; LEN(TIME$); " "; MID$(TIME$, 3, 1) ' expect: 10 -- 8 :
' Nested, joined and compared: the temporaries stay valid for the statement.
PRINT UCASE$(MID$(s, 2, 2)) + LCASE$("XY") + TRIM$(" " + s + " ")         ' expect: ELxyhello
IF INSTR(UCASE$(s), MID$("xLLx", 2, 2)) = 3 THEN PRINT "found"          ' expect: found
PRINT VAL(MID$("ab42", 3)) + 1                                           ' expect: 43
