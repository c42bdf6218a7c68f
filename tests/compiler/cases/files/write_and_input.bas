' What WRITE # writes, INPUT # reads back: texts with commas and quotes,
' integers and floats; WRITE # alone is an empty line.
DIM name$
DIM age AS INTEGER
DIM score AS DOUBLE
DIM big AS INTEGER
DIM s AS STRING
OPEN "qx-files-write.csv" FOR OUTPUT AS #1
WRITE #1, "Smith, J.", 42, -1.5
WRITE #1, "say ""hi""", 2147483647
WRITE #1
CLOSE #1
OPEN "qx-files-write.csv" FOR INPUT AS #1
LINE INPUT #1, s
PRINT s                         ' expect: "Smith, J.",42,-1.5
CLOSE #1
OPEN "qx-files-write.csv" FOR INPUT AS #1
INPUT #1, name$, age, score
PRINT name$; "|"; age; "|"; score   ' expect: Smith, J.|42|-1.5
INPUT #1, s, big
PRINT s; "|"; big               ' expect: say "hi"|2147483647
INPUT #1, s
PRINT "["; s; "]"; EOF(1)       ' expect: []1
INPUT #1, s, age
PRINT "["; s; "]"; age          ' expect: []0
CLOSE
score = 2.25
age = -7
OPEN "qx-files-write.csv" FOR OUTPUT AS #1
WRITE #1, score, age, age * 2, ""
OPEN "qx-files-write.csv" FOR INPUT AS #1
LINE INPUT #1, s
PRINT s                         ' expect: 2.25,-7,-14,""
CLOSE
KILL "qx-files-write.csv"
