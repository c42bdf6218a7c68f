' SWAP exchanges two variables, elements or fields of one type: numbers,
' strings (their records), fixed-length fields and whole records.
TYPE Pair
    a AS SHORT
    b AS SHORT
    label AS STRING * 6
    other AS STRING * 6
END TYPE
DIM x AS INTEGER, y AS INTEGER, d AS DOUBLE, e AS DOUBLE
DIM b1 AS BYTE, b2 AS BYTE, t1 AS EXTENDED, t2 AS EXTENDED
DIM s$, t$, v(3) AS INTEGER, names$(2)
DIM p AS Pair, q AS Pair, ps(2) AS Pair, h AS SHORT
x = 1: y = 2: d = 1.5: e = -2.25: b1 = 7: b2 = 200: t1 = 1 / 3: t2 = 9
SWAP x, y
SWAP d, e
SWAP b1, b2
SWAP t1, t2
PRINT x; y; " "; d; " "; e; " "; b1; b2; " "; t1; " "; t2   ' expect: 21 -2.25 1.5 2007 9 0.333333333333333
s$ = "first": t$ = "a much longer second text than the first one"
SWAP s$, t$
PRINT s$; "|"; t$                          ' expect: a much longer second text than the first one|first
s$ = s$ + "!"
PRINT s$                                   ' expect: a much longer second text than the first one!
v(1) = 10: v(3) = 30
SWAP v(1), v(3)
SWAP v(2), x
PRINT v(1); v(2); v(3); x                  ' expect: 302100
names$(0) = "zero"
SWAP names$(0), names$(2)                  ' with an element never assigned
PRINT "["; names$(0); "]["; names$(2); "]"  ' expect: [][zero]
SWAP s$, names$(0)
PRINT "["; s$; "]"; LEN(names$(0))         ' expect: []45
s$ = "again"
PRINT s$                                   ' expect: again
p.a = 1: p.b = 2: p.label = "left": p.other = "right"
SWAP p.a, p.b
SWAP p.label, p.other
PRINT p.a; p.b; " "; p.label; " "; p.other  ' expect: 21 right left
q.label = "q"
SWAP p, q
PRINT p.label; "|"; q.label; q.a           ' expect: q|right2
ps(1) = q
SWAP ps(1), ps(2)
h = 5
SWAP ps(2).a, h
PRINT ps(2).label; ps(2).a; h; ps(1).a     ' expect: right520
Exchange x, v(3)
PRINT x; v(3)                              ' expect: 100

SUB Exchange(BYREF m AS INTEGER, BYREF n AS INTEGER)
    SWAP m, n
END SUB
