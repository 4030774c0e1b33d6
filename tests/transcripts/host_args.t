# What a host program receives: its arguments split by the Windows C
# runtime's rules, DOS names of existing files and directories as host paths,
# and a host executable found by its own name.
@termprog tp
@rows console
@mask /\S*vltr-[^/\]]+ => SCRATCH

=== quotes, backslashes and the ordinary characters, as the program gets them
--- keys
tp argv "two words" 'single q' a\"b\"c "x""y" a\\"c d" \\srv\x\\ *.t? $HOME "" end
{wait}{esc}
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>tp argv "two words" 'single q' a\"b\"c "x""y" a\\"c d" \\srv\x\\ *.t? $HOME
"" end
Launch Successful - tp argv two words 'single q' a"b"c x"y a\c d \\srv\x\\ *.t?
$HOME  end, TaskID 1070

[two words]
['single]
[q']
[a"b"c]
[x"y]
[a\c d]
[\\srv\x\\]
[*.t?]
[$HOME]
[]
[end]

c:\>

c:\>
<FF>

=== DOS names of existing entries become host paths; other words pass as typed
@file notes/todo.txt list\n
@file LongReportFinal.txt long\n
@mkdir sub
--- keys
dir /b long*.*
tp argv c:\notes\todo.txt notes\todo.txt todo.txt c:\notes\none.txt c:\notes\*.txt sub\ c:sub -o=c:\notes long~xzs.txt x~y
{wait}{esc}
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>dir /b long*.*
long~xzs.txt

c:\>tp argv c:\notes\todo.txt notes\todo.txt todo.txt c:\notes\none.txt c:\notes
\*.txt sub\ c:sub -o=c:\notes long~xzs.txt x~y
Launch Successful - tp argv c:\notes\todo.txt notes\todo.txt todo.txt c:\notes\n
one.txt c:\notes\*.t, TaskID 1070

[SCRATCH/notes/todo.txt]
[SCRATCH/notes/todo.txt]
[todo.txt]
[c:\notes\none.txt]
[c:\notes\*.txt]
[SCRATCH/sub/]
[SCRATCH/sub]
[-o=c:\notes]
[SCRATCH/LongReportFinal.txt]
[x~y]

c:\>

c:\>
<FF>

=== a document opened through its association reaches the program as its host path
@file windows/win.ini [Extensions]\ntxt=tp argv ^.txt\n
@file readme.txt read me\n
--- keys
readme.txt extra
{wait}{esc}
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>readme.txt extra
Launch Successful - tp argv C:\README.TXT extra, TaskID 1070

[SCRATCH/readme.txt]
[extra]

c:\>

c:\>
<FF>

=== a host executable runs by its own name; NAME.EXE finds the host program NAME; a document still needs its association
@termprog run.sh
@termprog mark
@file notes.sh echo not run\n
--- keys
run.sh argv by name
{wait}{esc}mark.exe argv without extension
{wait}{esc}notes.sh
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>run.sh argv by name
Launch Successful - run.sh argv by name, TaskID 1070

[by]
[name]

c:\>mark.exe argv without extension
Launch Successful - mark.exe argv without extension, TaskID 1072

[without]
[extension]

c:\>notes.sh
Unknown Command 'notes.sh'

c:\>
<FF>
