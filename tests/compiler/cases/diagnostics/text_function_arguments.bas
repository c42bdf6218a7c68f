PRINT INSTR("a")
' error: 1:7 INSTR([start,] text, part) takes 2 or 3 arguments, not 1
PRINT MID$("abc")
' error: 3:7 MID$(text, start[, count]) takes 2 or 3 arguments, not 1
PRINT UCASE$(5)
' error: 5:14 argument 1 of UCASE$(text) must be a string, not a number
PRINT INSTR("a", "b", "c")
' error: 7:13 argument 1 of INSTR([start,] text, part) must be a number, not a string
PRINT VAL(1)
' error: 9:11 argument 1 of VAL(text) must be a string, not a number
PRINT MID$("abc", "x")
' error: 11:19 argument 2 of MID$(text, start[, count]) must be a number, not a string
