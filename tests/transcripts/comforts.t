# The user's comforts, each a WIN.INI [Velbrin] key and off without it:
# InsertMode=yes starts every line in insert mode; HistoryFile=FILE loads the
# history at start and writes it back at exit, the newest lines that fit.
@rows console

=== without InsertMode a typed character replaces the one under the cursor
--- keys
echo ac{left}b
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>echo ab
ab

c:\>
<FF>

=== InsertMode=yes: each new line starts in insert mode; Ins still switches it
@file windows/win.ini [Velbrin]\nInsertMode=yes\n
--- keys
echo ac{left}b
echo ac{left}{ins}b
echo ac{left}b
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>echo abc
abc

c:\>echo ab
ab

c:\>echo abc
abc

c:\>
<FF>

=== HistoryFile: the file's lines are the history at start, and the file holds the run's lines at exit
@file windows/win.ini [Velbrin]\nHistoryFile=history.txt\n
@file windows/history.txt echo first\necho from the file\r\n
@has windows/history.txt echo first\necho from the file\nhistory list\necho new\n
--- keys
history list
{up}{up}{up}
echo new
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>history list
echo first
echo from the file
history list

c:\>echo first
first

c:\>echo new
new

c:\>
<FF>

=== HistoryFile: a file longer than the history keeps its newest lines
@file windows/win.ini [Velbrin]\nHistoryFile=history.txt\n
@file windows/history.txt echo old 01\necho old 02\necho old 03\necho old 04\necho old 05\necho old 06\necho old 07\necho old 08\necho old 09\necho old 10\necho old 11\necho old 12\necho old 13\necho old 14\necho old 15\necho old 16\necho old 17\necho old 18\necho old 19\necho old 20\necho old 21\necho old 22\necho old 23\necho old 24\necho old 25\necho old 26\necho old 27\necho old 28\necho old 29\necho old 30\necho old 31\necho old 32\necho old 33\necho old 34\necho old 35\necho old 36\necho old 37\necho old 38\necho old 39\necho old 40\n
@has windows/history.txt echo old 12\necho old 13\necho old 14\necho old 15\necho old 16\necho old 17\necho old 18\necho old 19\necho old 20\necho old 21\necho old 22\necho old 23\necho old 24\necho old 25\necho old 26\necho old 27\necho old 28\necho old 29\necho old 30\necho old 31\necho old 32\necho old 33\necho old 34\necho old 35\necho old 36\necho old 37\necho old 38\necho old 39\necho old 40\nhistory list\n
--- keys
history list
--- expect
echo old 17
echo old 18
echo old 19
echo old 20
echo old 21
echo old 22
echo old 23
echo old 24
echo old 25
echo old 26
echo old 27
echo old 28
echo old 29
echo old 30
echo old 31
echo old 32
echo old 33
echo old 34
echo old 35
echo old 36
echo old 37
echo old 38
echo old 39
echo old 40
history list

c:\>
<FF>

=== HistoryFile: a missing file is made at exit, its directory with it
@file windows/win.ini [Velbrin]\nHistoryFile=state/velbrin/history\n
@has windows/state/velbrin/history echo one\n
--- keys
echo one
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>echo one
one

c:\>
<FF>
