' From a file or pipe, the keys "typed before" are nothing: no byte is dropped.
DIM a$
TTYMODE 0
TTYMODE 7
INPUT a$                 ' input: hello
PRINT a$                 ' expect: hello
