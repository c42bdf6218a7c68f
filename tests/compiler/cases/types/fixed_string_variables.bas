' DIM name AS STRING * n: n bytes that take a text the way a record's
' STRING * n field does (the text and a NUL, cut at n bytes) and read as
' their bytes up to the first NUL.
DIM code AS STRING * 8, tag$ AS STRING * 3, s AS STRING
PRINT "["; code; "]"; LEN(code); " "; SIZEOF(code)        ' expect: []0 8
code = "ABC"
PRINT code; "|"; LEN(code)                                 ' expect: ABC|3
code = "0123456789"
PRINT code; "|"; LEN(code)                                 ' expect: 01234567|8
' A shorter text ends at its NUL; the bytes after it stay.
code = "xy"
PRINT code; "|"; LEN(code); "|"; code + "!"; "|"; code = "xy"   ' expect: xy|2|xy!|1
tag$ = "abcdef": s = code + tag$
PRINT tag$; " "; s; " "; MID$(code, 2); " "; UCASE$(tag$)  ' expect: abc xyabc y ABC
code = code + code + code + code + code
PRINT code                                                 ' expect: xyxyxyxy

' READ, INPUT and LINE INPUT # cut what they store the same way.
READ code
PRINT code                                                 ' expect: a DATA i
DATA a DATA item
INPUT code                                                 ' input: typed in by hand
PRINT "["; code; "]"                                       ' expect: [typed in]
LINE INPUT code                                            ' input: one, two, three
PRINT "["; code; "]"                                       ' expect: [one, two]
OPEN "fixed_string_variables.txt" FOR OUTPUT AS #1
PRINT #1, "a line longer than eight"
CLOSE #1
OPEN "fixed_string_variables.txt" FOR INPUT AS #1
LINE INPUT #1, code
CLOSE #1
KILL "fixed_string_variables.txt"
PRINT code                                                 ' expect: a line l

' Passed BYVAL as its text; a DIM in a SUB keeps its bytes between calls.
SUB Show(BYVAL t AS STRING)
    PRINT "<"; t; ">";
END SUB
SUB Grow
    DIM kept AS STRING * 4
    kept = kept + "ab"
    Show kept
END SUB
Show code: Grow: Grow: Grow
PRINT                                                      ' expect: <a line l><ab><abab><abab>

' SWAP exchanges two of one length, a record's field of that length too.
TYPE Label
    text AS STRING * 4
END TYPE
DIM first AS STRING * 4, second AS STRING * 4, box AS Label
first = "1234": second = "ab": box.text = "rec"
SWAP first, second
PRINT first; " "; second;: SWAP first, box.text: PRINT " "; first; " "; box.text   ' expect: ab 1234 rec ab
