' A DECLARE line must match its definition, parameter names aside; each
' disagreement is one message at the DECLARE with a note at the definition.
DECLARE SUB Missing (a AS INTEGER)            ' error: 3:13 DECLARE SUB Missing has no definition; write SUB Missing ... END SUB, or remove the DECLARE line
DECLARE SUB Bar (a AS INTEGER)                ' error: 4:13 'Bar' is defined as a FUNCTION, not a SUB; make the DECLARE line the same as the definition
DECLARE FUNCTION Baz AS INTEGER               ' error: 5:18 FUNCTION Baz is defined with 1 parameter, not 0
DECLARE SUB Qux (a AS INTEGER, b AS DOUBLE)   ' error: 6:32 parameter 2 of Qux is STRING in the definition, not DOUBLE
DECLARE SUB Qux (n AS INTEGER, BYREF t$)      ' error: 7:38 parameter 2 of Qux is STRING in the definition, not BYREF STRING
DECLARE FUNCTION Quux (a AS INTEGER) AS DOUBLE   ' error: 8:18 FUNCTION Quux gives a SINGLE in its definition, not a DOUBLE
DECLARE FUNCTION Foo (a AS INTEGER)
' error: 9:36 expected AS and the result type after DECLARE FUNCTION Foo
DECLARE Thing                                 ' error: 11:9 expected SUB or FUNCTION after DECLARE, found 'Thing'
DECLARE SUB Qux (a AS INTEGR, b AS DOUBLE)    ' error: 12:23 'INTEGR' is not a type; did you mean 'INTEGER'?
DECLARE SUB
' error: 13:12 expected a name after DECLARE SUB
DECLARE SUB Qux (a AS INTEGER, b AS STRING)
DECLARE SUB Sort (a AS INTEGER)               ' error: 16:19 parameter 1 of Sort is an array of INTEGER in the definition, not INTEGER
DECLARE SUB Move (p AS Place)                 ' error: 17:19 parameter 1 of Move is a Point record in the definition, not a Place record
TYPE Point
    x AS INTEGER
END TYPE
TYPE Place
    y AS INTEGER
END TYPE
SUB Sort (a() AS INTEGER)
END SUB
SUB Move (p AS Point)
END SUB
FUNCTION Foo (a AS INTEGER) AS INTEGER
END FUNCTION
FUNCTION Bar (a AS INTEGER) AS INTEGER
END FUNCTION
FUNCTION Baz (k AS INTEGER) AS INTEGER
END FUNCTION
SUB Qux (a AS INTEGER, b AS STRING)
END SUB
FUNCTION Quux (a AS INTEGER) AS SINGLE
END FUNCTION
