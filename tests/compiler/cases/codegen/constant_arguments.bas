' Constant arguments go straight into their place: a parameter of each
' integer width gets the constant wrapped as a store would wrap it, and a
' built-in gets its constants and fixed texts in its registers.
SUB Show(BYVAL b AS BYTE, BYVAL h AS SHORT, BYVAL w AS WORD, BYVAL i AS INTEGER, BYVAL d AS DWORD, BYVAL q AS LONGINT)
    PRINT b; " "; h; " "; w; " "; i; " "; d; " "; q
END SUB
Show 300, 70000, -1, -7, 4294967295, -3        ' expect: 44 4464 65535 -7 4294967295 -3
Show -1, -32769, 65536, 2147483647, 0, 5000000000 ' expect: 255 32767 0 2147483647 0 5000000000
CONST greeting = "hello there"
PRINT MID$(greeting, 7, 3); LEFT$("abcdef", 2); INSTR(3, "abcabc", "bc")   ' expect: theab5
