' A save killed between naming its work file and renaming it leaves
' .qbx-save-<process id>; the next save into that directory removes it once
' that process is gone (no process has the id 7ffffffe).
DIM s$
s$ = "left by a killed save"
s$.SaveFile "/tmp/.qbx-save-7ffffffe"
PRINT FILEEXISTS("/tmp/.qbx-save-7ffffffe")      ' expect: 1
s$.SaveFile "/tmp/qxc_runtime_faults_saved.txt"
PRINT FILEEXISTS("/tmp/.qbx-save-7ffffffe")      ' expect: 0
PRINT FILEEXISTS("/tmp/qxc_runtime_faults_saved.txt")   ' expect: 1
