# Batch files and the batch control commands at the prompt.
@rows console

=== a .vlb file runs line by line; goto finds labels, a missing one is reported
@file run.vlb echo start\r\ngoto skip\r\necho skipped\r\n:SKIP\r\necho after\r\ngoto nowhere\r\necho never\r\n
--- keys
run
echo back at the prompt
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>run
start
after
Label not Found 'nowhere'

c:\>echo back at the prompt
back at the prompt

c:\>
<FF>

=== goto reads the file again: a label found before moves when the file is rewritten
@file run.vlb @echo off\r\n:again\r\nset n %n%x\r\necho pass %n%\r\nif %n% == x goto again\r\necho rem a much longer first line > run.vlb\r\necho :again >> run.vlb\r\necho echo the new file %n% >> run.vlb\r\ngoto again\r\n
--- keys
run
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>run
pass x
pass xx
the new file xx

c:\>
<FF>

=== if compares texts, tests files and the errorlevel
@file here.txt x
--- keys
if abc == ABC echo same
if not exist gone.txt echo no such file
if exist here.txt echo found ^ echo and this
if errorlevel 0 echo level zero
if not errorlevel 0 echo never
if a = a echo x
if a == b
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>if abc == ABC echo same
same

c:\>if not exist gone.txt echo no such file
no such file

c:\>if exist here.txt echo found ^ echo and this
found
and this

c:\>if errorlevel 0 echo level zero
level zero

c:\>if not errorlevel 0 echo never

c:\>if a = a echo x
USAGE: If [NOT] [ERRORLEVEL <num>|EXIST <fil>|<str> == <str>] <cmd>

c:\>if a == b
USAGE: If [NOT] [ERRORLEVEL <num>|EXIST <fil>|<str> == <str>] <cmd>

c:\>
<FF>
