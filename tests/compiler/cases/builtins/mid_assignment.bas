' MID$(target, start[, count]) = text overwrites in place; the length stays.
DIM s AS STRING
DIM a(2) AS STRING
s = "hello world"
MID$(s, 1, 1) = "J"
PRINT s                          ' expect: Jello world
MID$(s, 7) = "WORLD!!!"
PRINT s                          ' expect: Jello WORLD
MID$(s, 2, 2) = "EEEE"
PRINT s                          ' expect: JEElo WORLD
MID$(s, 0) = "y"
PRINT s                          ' expect: yEElo WORLD
MID$(s, 20) = "zz"
MID$(s, 2, 0) = "zz"
MID$(s, 2) = ""
PRINT s; LEN(s)                  ' expect: yEElo WORLD11
s = "abcd"
MID$(s, 2) = s
PRINT s                          ' expect: aabc
a(1) = "12345"
MID$(a(1), 3, 2) = UCASE$("xyz")
PRINT a(1)                       ' expect: 12XY5
' A BYREF parameter changes the caller's variable; a BYVAL one its own copy.
SUB Stamp(BYREF t AS STRING, u AS STRING)
  MID$(t, 1, 1) = "#"
  MID$(u, 1, 1) = "#"
  PRINT u                        ' expect: #opy
END SUB
s = "stamp"
Stamp s, "copy"
PRINT s                          ' expect: #tamp
