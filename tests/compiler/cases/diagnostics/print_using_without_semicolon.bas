PRINT USING "##" 5
' error: 1:18 ';' after the format of PRINT USING
