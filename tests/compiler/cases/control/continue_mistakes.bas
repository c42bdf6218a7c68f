' CONTINUE needs a loop of the kind it names around it.
DIM x AS INTEGER
CONTINUE FOR            ' error: 3:1 CONTINUE FOR outside a FOR loop; it goes on with the next pass of a FOR ... NEXT around it
WHILE x < 3
    x = x + 1
    CONTINUE DO         ' error: 6:5 CONTINUE DO outside a DO loop; it goes on with the next pass of a DO ... LOOP around it
WEND
DO
    IF x THEN CONTINUE WHILE   ' error: 9:15 CONTINUE WHILE outside a WHILE loop; it goes on with the next pass of a WHILE ... WEND around it
LOOP
FOR x = 1 TO 2
    CONTINUE
    ' error: 12:13 expected FOR, WHILE or DO after CONTINUE, found the end of the line
    CONTINUE NEXT       ' error: 14:14 expected FOR, WHILE or DO after CONTINUE, found NEXT
    CONTNUE FOR         ' error: 15:5 unknown statement 'CONTNUE'; did you mean 'CONTINUE'?
NEXT
SUB Inside
    CONTINUE FOR        ' error: 18:5 CONTINUE FOR outside a FOR loop
END SUB
