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
DECLARE SUB Foo ()       ' accepted: it agrees with the definition
DIM a(3) AS INTEGER
READ a(1)
DIM t AS STRING, tt(3) AS STRING * 5   ' error: 15:34 an array's elements cannot be fixed-length strings; declare DIM tt(...) AS STRING
FOR i = 1 TO 3
  CONTINUE FOR           ' accepted inside a FOR
NEXT
GOSUB 100                ' error: 19:1 GOSUB is not part of Quelbrix; put the lines in a SUB
SWAP i, i
t = "ok"
Foo
SUB Foo
END SUB
DATA 1
