' PRINT USING: the documented fields, one per line; [ ] show the field's exact text.
PRINT USING "Item: \      \ ##,###.## EUR"; "Coffee"; 1234.5  ' expect: Item: Coffee    1,234.50 EUR
PRINT USING "###.#"; 3.14159; 2.71828                        ' expect:   3.1  2.7
PRINT USING "[##.##]"; 1.5; -1.5; 0; -0.004; 0.125           ' expect: [ 1.50][-1.50][ 0.00][ 0.00][ 0.13]
PRINT USING "[###][#.##]"; 2.5; -0.5                         ' expect: [  3][-.50]
PRINT USING "[#.##]"; 9.996; -1.5                            ' expect: [%10.00][%-1.50]
PRINT USING "[###]"; 1; 2; 3                                 ' expect: [  1][  2][  3]
PRINT USING "[#,###.##][##,###]"; 1234.5; -1234.5            ' expect: [1,234.50][-1,235]
PRINT USING "[+##.##][##.##+][##.##-]"; 1.5; -1.5; 1.5       ' expect: [ +1.50][ 1.50-][ 1.50 ]
PRINT USING "[**##.##][$$##.##][**$##.##]"; -1.5; -1.5; 12   ' expect: [**-1.50][ -$1.50][**$12.00]
PRINT USING "[##.##^^^^]"; 12345.678; -0.004                 ' expect: [ 1.23E+04][-4.00E-03]
PRINT USING "[##.##][#.##]"; 1 / 0; 1 / 0                    ' expect: [ERROR][%ERROR]
PRINT USING "[!][\  \][\  \]"; "hello"; "hello"; "hi"        ' expect: [h][hell][hi  ]
PRINT USING "## items;"; 1; 2                                ' expect:  1 items; 2 items;
PRINT USING "_#_!: #"; 5                                     ' expect: #!: 5
' A format from an expression; the statement may end with ';'.
DIM f AS STRING
DIM n AS INTEGER
f = "##"
n = 7
PRINT USING f + "|"; n; n * 2;
PRINT USING "&!"; UCASE$("ab"); "xyz"                        ' expect:  7|14|ABx
' Each item's text functions leave the format alone.
PRINT USING LCASE$("[&]") + "#"; MID$("abcdef", 2, 3) + "!"; LEN(STR$(12)) ' expect: [bcd!]2
OPEN "using.txt" FOR OUTPUT AS #1
PRINT #1, USING "#.# & "; 1.25; "a";
PRINT #1, USING "[##]"; 3
OPEN "using.txt" FOR INPUT AS #1
DIM s AS STRING
LINE INPUT #1, s
PRINT "["; s; "]"                                            ' expect: [1.3 a [ 3]]
CLOSE
KILL "using.txt"
