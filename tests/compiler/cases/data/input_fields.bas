' INPUT gives each target its own comma-separated field of one line: a
' target without a field gets 0 or the empty text, extra fields are
' dropped. Every INPUT and LINE INPUT takes exactly one line of a file or
' pipe.
DIM w AS INTEGER, h AS INTEGER, name$, rest$
INPUT "Width, height: "; w, h              ' input: 3, 4
PRINT w * h                                ' expect: Width, height: 12
INPUT w, name$, h                          ' input: 7
PRINT w; "["; name$; "]"; h                ' expect: 7[]0
INPUT w, h                                 ' input: 1,2,3,4
PRINT w; h                                 ' expect: 12
INPUT name$, rest$                         ' input:  blanks kept ,"quoted, text"
PRINT "["; name$; "]["; rest$; "]"         ' expect: [ blanks kept ]["quoted]
LINE INPUT rest$                           ' input: a, b, c
PRINT rest$                                ' expect: a, b, c
INPUT name$                                ' input: last
PRINT name$                                ' expect: last
INPUT w, name$                             ' the input has ended
PRINT w; "["; name$; "]"                   ' expect: 0[]
