DIM s AS STRING
DIM n AS INTEGER
MID$(s) = "a"
' error: 3:1 MID$(variable, start[, count]) = text takes 2 or 3 arguments, not 1
MID$(n, 1) = "a"
' error: 5:6 the first argument of MID$(variable, start[, count]) = text must be a STRING variable or array element
MID$(s, "1") = "a"
' error: 7:9 argument 2 of MID$(variable, start[, count]) = text must be a number, not a string
MID$(s, 1) = 5
' error: 9:14 the text of MID$(variable, start[, count]) = text must be a string, not a number
MID$ s, 1, 1, "a"
' error: 11:1 MID$ changes a variable as an assignment
