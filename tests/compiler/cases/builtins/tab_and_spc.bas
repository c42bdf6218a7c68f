' TAB(n) moves to column n of the line, SPC(n) prints n blanks; both follow the console's column.
PRINT "ab"; TAB(5); "c"                 ' expect: ab  c
PRINT TAB(3); "x"; TAB(3); "y"          ' expect-raw:   x\r\n  y\r\n
PRINT "abc"; TAB(3); "d"; TAB(0); "e"   ' expect-raw: abc\r\n  d\r\ne\r\n
PRINT "[" ; SPC(3); "]"; SPC(0); SPC(-2); "|" ' expect: [   ]|
PRINT "é"; TAB(4); "|"                  ' expect: é  |
PRINT "a", TAB(12); "b"                 ' expect-raw: a\t   b\r\n
PRINT "12";
PRINT TAB(6); SPC(2); "z"               ' expect: 12     z
