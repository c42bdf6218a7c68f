' The kernel's own files report a size of 0: they are read to their end.
DIM s$, l$
s$.LoadFile "/proc/sys/kernel/ostype"
PRINT LEN(s$); " "; LEFT$(s$, 5)   ' expect: 6 Linux
OPEN "/proc/sys/kernel/ostype" FOR INPUT AS #1
LINE INPUT #1, l$
PRINT "["; l$; "]"; LOF(1)         ' expect: [Linux]6
