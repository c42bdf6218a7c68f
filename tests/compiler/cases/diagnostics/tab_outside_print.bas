DIM s AS STRING
s = TAB(5)
' error: 2:5 TAB(column) is only an item of PRINT to the console
PRINT "a" + SPC(2)
' error: 4:13 SPC(count) is only an item of PRINT to the console
OPEN "x.txt" FOR OUTPUT AS #1
PRINT #1, TAB(3); "a"
' error: 7:11 TAB(column) is only an item of PRINT to the console
PRINT TAB("a")
' error: 9:11 argument 1 of TAB(column) must be a number, not a string
PRINT SPC()
' error: 11:7 SPC(count) takes 1 argument, not 0
