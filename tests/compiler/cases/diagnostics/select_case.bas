DIM x AS INTEGER
SELECT CASE x        ' error: 2:1 SELECT CASE is not part of Quelbrix yet; use IF ... ELSEIF ... END IF
CASE 1
  PRINT "one"
CASE 2 TO 5
  SELECT CASE x
  CASE ELSE
  END SELECT
CASE ELSE
  PRINT "other"
END SELECT
PRINT y              ' error: 12:7 'y' is not declared
