' From a file or pipe the keys "typed before" are nothing: INPUT, TTYMODE and
' CSRLIN drop no byte. PAUSE reads away every byte already there.
DIM a$, b$
TTYMODE 0
TTYMODE 7
INPUT a$                 ' input: hello
PRINT a$                 ' expect: hello
PRINT CSRLIN             ' expect-raw: \e[6n0\r\n
INPUT b$                 ' input: world
PRINT b$                 ' expect: world
PAUSE                    ' expect: Press a key to continue...
INPUT a$                 ' input: third
PRINT "["; a$; "]"       ' expect: []
