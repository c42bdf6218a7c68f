' ENVIRON$ reads the program's environment: here only what the case sets.
PRINT ENVIRON$("GREETING")   ' expect: hello
PRINT "[" + ENVIRON$("HOME") + "]"  ' expect: []
' env: GREETING=hello
