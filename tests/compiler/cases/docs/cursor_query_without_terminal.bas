' CSRLIN and POS write the cursor query to standard output, terminal or not, and give 0 unanswered.
PRINT CSRLIN; POS        ' expect-raw: \e[6n0\e[6n0\r\n
