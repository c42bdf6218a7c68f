DIM i AS INTEGER, s AS STRING
PRINT SQR(4)
PRINT MID$(s, 2, 1)
PRINT INSTR(s, "a")
PRINT VAL("12")
PRINT UCASE$(s)
PRINT ABS(-1)
PRINT TAB(5); "x"
PRINT SIN(1)
i += 1                   ' error: 10:3 '+=' is not part of Quelbrix; write i = i + 1
n% = 1                   ' error: 11:2 '%' after a name is not part of Quelbrix; a variable's type comes from its DIM (DIM n AS INTEGER)
DECLARE SUB Foo ()       ' error: 12:1 DECLARE is not needed in Quelbrix: a SUB or FUNCTION can be called before its definition
DIM a(3) AS INTEGER
READ a(1)
DIM t AS STRING * 5      ' error: 15:17 a STRING variable has no fixed length in Quelbrix; write DIM t AS STRING
FOR i = 1 TO 3
  CONTINUE FOR           ' error: 17:3 CONTINUE is not part of Quelbrix
NEXT
GOSUB 100                ' error: 19:1 GOSUB is not part of Quelbrix; put the lines in a SUB
SWAP i, i
t = "ok"
Foo
SUB Foo
END SUB
DATA 1
