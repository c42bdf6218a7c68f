DIM total AS INTEGER, name$
PRINT totl                ' error: 2:7 'totl' is not declared; did you mean 'total'?
total = "many"            ' error: 3:9 cannot assign a string to total
PRINT 1 +
' error: 4:10 expected a value, found the end of the line
name$ = 5                 ' error: 6:9 cannot assign a number to name$
DIM width AS INTEGR       ' error: 7:14 'INTEGR' is not a type; did you mean 'INTEGER'?
width = 3
IF total = THEN           ' error: 9:12 expected a value, found THEN
  PRINT widht             ' error: 10:9 'widht' is not declared; did you mean 'width'?
END IF
WHILE total <
' error: 12:14 expected a value, found the end of the line
  EXIT WHILE
WEND
SUB Show(n AS INTEGR)     ' error: 16:15 'INTEGR' is not a type; did you mean 'INTEGER'?
  PRINT n; missing        ' error: 17:12 'missing' is not declared
  EXIT SUB
END SUB
Show 1
