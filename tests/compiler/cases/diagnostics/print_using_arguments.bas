DIM v AS VARIANT
PRINT USING 5; 1
' error: 2:13 the format of PRINT USING must be a string
PRINT USING "##"; v
' error: 4:19 PRINT USING takes numbers and strings, not a VARIANT
