' What PRINT # writes is in the file at once: a later OPEN FOR INPUT reads it,
' with another number or the same one, a line ended with ';' included.
DIM s AS STRING
OPEN "/tmp/qxc-docs-print-file-visible.txt" FOR OUTPUT AS #1
PRINT #1, "first"
OPEN "/tmp/qxc-docs-print-file-visible.txt" FOR INPUT AS #2
LINE INPUT #2, s
PRINT "["; s; "]"        ' expect: [first]
OPEN "/tmp/qxc-docs-print-file-visible.txt" FOR OUTPUT AS #1
PRINT #1, "a";
PRINT #1, "b";
OPEN "/tmp/qxc-docs-print-file-visible.txt" FOR INPUT AS #1
LINE INPUT #1, s
PRINT "["; s; "]"        ' expect: [ab]
CLOSE
KILL "/tmp/qxc-docs-print-file-visible.txt"
