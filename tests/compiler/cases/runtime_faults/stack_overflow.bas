' Calls nested past the stack's limit end the program with a runtime error
' instead of a crash.
SUB Down(n AS INTEGER)
    Down n + 1
END SUB
PRINT "start"                ' expect: start
Down 1                       ' expect: Stack overflow     
' status: 7
