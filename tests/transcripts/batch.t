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

=== the interrupt key stops a loop whatever status its lines leave
@screen 82x60
@file cds.vlb :a\r\ncd\r\ncd\r\ngoto a\r\n
@file verfoo.vlb :a\r\nver\r\nfoo\r\ngoto a\r\n
@file foos.vlb :a\r\nfoo\r\nfoo\r\ngoto a\r\n
--- keys
cds
{ctrl+break}verfoo
{ctrl+break}foos
{ctrl+break}if errorlevel 15 echo the loop left 15
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>cds
USAGE: Cd <directory>
USAGE: Cd <directory>
USAGE: Cd <directory>
USAGE: Cd <directory>
Interrupt key pressed
USAGE: Cd <directory>

c:\>verfoo
DOS Version 5.0
Windows Version 3.10
Velbrin Version 1.10
Unknown Command 'foo'
DOS Version 5.0
Windows Version 3.10
Velbrin Version 1.10
Interrupt key pressed
Unknown Command 'foo'

c:\>foos
Unknown Command 'foo'
Unknown Command 'foo'
Unknown Command 'foo'
Unknown Command 'foo'
Interrupt key pressed
Unknown Command 'foo'

c:\>if errorlevel 15 echo the loop left 15
the loop left 15

c:\>
<FF>

=== a label far into the file is looked for again once the file was rewritten
@size pad.bin 70000
@file body.vlb \r\n@echo off\r\n:again\r\nset n %n%x\r\necho pass %n%\r\nif %n% == xx goto rewrite\r\nif %n% == xxx goto done\r\ngoto again\r\n:rewrite\r\necho :again> run.vlb\r\necho echo the new file %%n%%>> run.vlb\r\ngoto again\r\n:done\r\necho done\r\n
--- keys
copy /b pad.bin+body.vlb run.vlb > nul
run
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>copy /b pad.bin+body.vlb run.vlb > nul

c:\>run
pass x
pass xx
the new file xx

c:\>
<FF>
