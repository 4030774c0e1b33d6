# Batch files: parameters, the errorlevel, labels and nesting.
@screen 82x44
@rows console

=== parameters reach the lines through the alias markers; DOS-style %1 is closed
@file params.vlb echo [%0%] [%1%] [%2%] [%3%]\r\necho all [%*%] from 2 [%2*%] from 3 [%3*%]\r\necho dos style %1 and %2, %*\r\necho 100%% sure, %65537% wraps to 1, %home% from a variable\r\necho 50% off\r\necho still running\r\n
--- keys
set home c:\users
params a "b c"
params
runmin params p
alias e echo %1
e x
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>set home c:\users

c:\>params a "b c"
[params] [a] ["b c"] []
all [a "b c"] from 2 ["b c"] from 3 []
dos style a and "b c", a "b c"
100% sure, a wraps to 1, c:\users from a variable
Invalid parameter substitution 'echo 50% off'
still running

c:\>params
[params] [] [] []
all [] from 2 [] from 3 []
dos style  and ,
100% sure,  wraps to 1, c:\users from a variable
Invalid parameter substitution 'echo 50% off'
still running

c:\>runmin params p
[params] [p] [] []
all [p] from 2 [] from 3 []
dos style p and , p
100% sure, p wraps to 1, c:\users from a variable
Invalid parameter substitution 'echo 50% off'
still running

c:\>alias e echo %1

c:\>e x
Invalid parameter substitution 'echo %1'

c:\>
<FF>

=== a parameter's text is never read for markers: 50% and %x% stay as typed
@file pct.vlb echo [%1%] of [%2%], %1 again\r\nset v %1%\r\necho %v% and %3%\r\nalias p echo %%1%% %%1%%\r\np %2%\r\n
--- keys
set x expanded
pct 50% %x%
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>set x expanded

c:\>pct 50% %x%
[50%] of [%x%], 50% again
50% and
%x% %x%

c:\>
<FF>

=== the errorlevel follows commands, not rem, labels, empty lines or a false if
@file level.vlb nosuch\r\nrem a remark\r\n:here\r\n\r\nif errorlevel 0 echo not reached\r\nif not errorlevel 22 echo not reached either\r\nif errorlevel 22 echo still 22\r\nif errorlevel 0 echo the echo above set 0\r\nif a = a echo x\r\ngoto end\r\n:end\r\nif errorlevel 30 echo the usage error set 30 and goto and the label kept it\r\ntype nothere.txt\r\nrem\r\n
--- keys
level
if errorlevel 70 echo the prompt sees 70
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>level
Unknown Command 'nosuch'
still 22
the echo above set 0
USAGE: If [NOT] [ERRORLEVEL <num>|EXIST <fil>|<str> == <str>] <cmd>
the usage error set 30 and goto and the label kept it
File not Found 'nothere.txt'

c:\>if errorlevel 70 echo the prompt sees 70
the prompt sees 70

c:\>
<FF>

=== goto :label finds the label; a missing label sets the errorlevel and ends the file
@file jump.vlb goto :middle\r\necho skipped\r\n  :Middle of the file\r\necho after middle\r\ngoto END\r\necho skipped too\r\n:end\r\necho at end\r\ngoto :nowhere\r\necho never\r\n
--- keys
jump
if errorlevel 200 echo level 200
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>jump
after middle
at end
Label not Found 'nowhere'

c:\>if errorlevel 200 echo level 200
level 200

c:\>
<FF>

=== a file calls another with arguments and sees the errorlevel it left
@file outer.vlb echo outer [%0%] [%1%]\r\ninner first %1% "two words"\r\nif errorlevel 70 echo inner left 70\r\necho outer goes on\r\n
@file inner.vlb echo inner [%0%] [%1%] [%2%] [%3%] [%4%]\r\ntype missing.txt\r\nrem the rem keeps 70\r\n
--- keys
outer one
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>outer one
outer [outer] [one]
inner [inner] [first] [one] ["two words"] []
File not Found 'missing.txt'
inner left 70
outer goes on

c:\>
<FF>

=== a file that names itself stops at the bound with one report, the whole chain with it
@file self.vlb echo down %1\r\nself x%1\r\necho never after the bound\r\nself\r\nself\r\n
--- keys
self
if errorlevel 20 echo stopped with 20
echo back at the prompt
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>self
down
down x
down xx
down xxx
down xxxx
down xxxxx
down xxxxxx
down xxxxxxx
down xxxxxxxx
down xxxxxxxxx
down xxxxxxxxxx
down xxxxxxxxxxx
down xxxxxxxxxxxx
down xxxxxxxxxxxxx
down xxxxxxxxxxxxxx
down xxxxxxxxxxxxxxx
Insufficient Memory

c:\>if errorlevel 20 echo stopped with 20
stopped with 20

c:\>echo back at the prompt
back at the prompt

c:\>
<FF>
