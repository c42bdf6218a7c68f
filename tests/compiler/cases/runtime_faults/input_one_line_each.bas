' From a file or pipe every INPUT takes exactly one line, whatever one read
' brings; a carriage return before the line feed belongs to the line end,
' and a last line without a line feed counts whole.
DIM a$, b$, c$, d$
INPUT a$: INPUT b$           ' input: one
INPUT c$                     ' input: two
INPUT d$                     ' input-raw: three\r\nlast
PRINT "["; a$; "]["; b$; "]["; c$; "]["; d$; "]"   ' expect: [one][two][three][last]
INPUT a$
PRINT "["; a$; "]"           ' expect: []
