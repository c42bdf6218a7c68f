' Misuses of the 64-bit integers, each one message naming the fix.
DIM a AS LONGINT, u AS ULONGINT, i AS INTEGER
DIM q AS INT64                          ' error: 3:10 'INT64' is not a type; a 64-bit integer is LONGINT in Quelbrix (ULONGINT for an unsigned one)
DIM w AS QWORD                          ' error: 4:10 'QWORD' is not a type; an unsigned 64-bit integer is ULONGINT in Quelbrix
DIM n$ AS LONGINT                       ' error: 5:5 a name ending in '$' is a STRING; it cannot be declared AS LONGINT
a = "many"                              ' error: 6:5 cannot assign a string to a, which is LONGINT
FOR u = 0 TO 18446744073709551616: NEXT ' error: 7:14 the limit of this FOR is past the 64-bit range its passes are counted in (0 to 18446744073709551615)
FOR a = 0 TO 9223372036854775808: NEXT  ' error: 8:14 the limit of this FOR is past the 64-bit range its passes are counted in (-9223372036854775808 to 9223372036854775807)
SUB Grow(BYREF x AS LONGINT)
    x = x + 1
END SUB
Grow i                                  ' error: 12:6 argument 1 of Grow is passed BYREF and must be a LONGINT variable
FUNCTION Half(v AS _INTEGER64) AS LONGINT  ' error: 13:20 '_INTEGER64' is not a type; a 64-bit integer is LONGINT
    Half = 1
END FUNCTION
