DIM i AS INTEGER, s AS STRING
PRINT SQR(4)             ' error: 2:7 SQR is not part of Quelbrix yet; for a square root raise to the power one half: x ^ 0.5
PRINT MID$(s, 2, 1)      ' error: 3:7 MID$ is not part of Quelbrix yet; take the middle with LEFT$(RIGHT$(s$, LEN(s$) - start + 1), count)
PRINT INSTR(s, "a")      ' error: 4:7 INSTR is not part of Quelbrix yet
PRINT VAL("12")          ' error: 5:7 VAL is not part of Quelbrix yet; INPUT and READ take a number
PRINT UCASE$(s)          ' error: 6:7 UCASE$ is not part of Quelbrix yet
PRINT ABS(-1)            ' error: 7:7 ABS is not part of Quelbrix yet; make a value positive with IF x < 0 THEN x = -x
PRINT TAB(5); "x"        ' error: 8:7 TAB is not part of Quelbrix yet; ',' in PRINT prints a tab character, and SPACE$(n) prints n blanks
PRINT SIN(1)             ' error: 9:7 SIN is not part of Quelbrix yet
i += 1                   ' error: 10:3 '+=' is not part of Quelbrix; write i = i + 1
n% = 1                   ' error: 11:2 '%' after a name is not part of Quelbrix; a variable's type comes from its DIM (DIM n AS INTEGER)
DECLARE SUB Foo ()       ' error: 12:1 DECLARE is not needed in Quelbrix: a SUB or FUNCTION can be called before its definition
DIM a(3) AS INTEGER
READ a(1)                ' error: 14:6 READ fills a variable, not an array element; READ into a variable and assign it: READ v: a(...) = v
DIM t AS STRING * 5      ' error: 15:17 a STRING variable has no fixed length in Quelbrix; write DIM t AS STRING
FOR i = 1 TO 3
  CONTINUE FOR           ' error: 17:3 CONTINUE is not part of Quelbrix
NEXT
GOSUB 100                ' error: 19:1 GOSUB is not part of Quelbrix; put the lines in a SUB
SWAP i, i                ' error: 20:1 SWAP is not part of Quelbrix
t = "ok"
Foo
SUB Foo
END SUB
DATA 1
