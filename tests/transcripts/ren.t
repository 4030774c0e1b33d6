# ren and rename: new names by pattern, always in the file's own directory.
@rows console

=== ren *.txt *.old renames files, hidden ones and directories alike
@mkdir w/dir.txt
@file w/a.txt a
@file w/b.txt b
@file w/keep.dat k
@dosattr w/b.txt 0x22
@has w/a.old a
@has w/b.old b
@has w/keep.dat k
@absent w/a.txt
@absent w/dir.txt
--- keys
cd w
ren *.txt *.old
rename dir.old d?r
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>cd w

c:\w>ren *.txt *.old
Renaming c:\w\a.txt => c:\w\a.old
Renaming c:\w\b.txt => c:\w\b.old
Renaming c:\w\dir.txt => c:\w\dir.old
     3 file(s) renamed

c:\w>rename dir.old d?r
Renaming c:\w\dir.old => c:\w\dir.
     1 file(s) renamed

c:\w>
<FF>

=== a new name with a drive or directory is refused
@file a.txt a
@has a.txt a
--- keys
ren a.txt sub\b.txt
ren a.txt c:b.txt
ren a.txt
ren
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>ren a.txt sub\b.txt
Invalid Parameter 'sub\b.txt'

c:\>ren a.txt c:b.txt
Invalid Parameter 'c:b.txt'

c:\>ren a.txt
USAGE: Ren <filename> <newfilename>

c:\>ren
USAGE: Ren <filename> <newfilename>

c:\>
<FF>

=== a new name that exists, read-only or a directory, is refused
@mkdir sub
@file a.txt a
@file b.txt b
@file ro.txt ro
@readonly ro.txt
@has a.txt a
@has b.txt b
--- keys
ren a.txt b.txt
ren a.txt ro.txt
ren a.txt sub
ren a.txt prn
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>ren a.txt b.txt
File Exists 'b.txt'
     0 file(s) renamed

c:\>ren a.txt ro.txt
File Exists 'ro.txt'
     0 file(s) renamed

c:\>ren a.txt sub
File Exists 'sub'
     0 file(s) renamed

c:\>ren a.txt prn
File Exists 'prn'
     0 file(s) renamed

c:\>
<FF>

=== the same name is no new name
@file a.txt a
@has a.txt a
--- keys
ren a.txt a.txt.
ren A.TXT a.txt
ren a.txt a.*
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>ren a.txt a.txt.
File Cannot be Copied to itself 'c:\a.txt'
     0 file(s) renamed

c:\>ren A.TXT a.txt
File Cannot be Copied to itself 'c:\a.txt'
     0 file(s) renamed

c:\>ren a.txt a.*
File Cannot be Copied to itself 'c:\a.txt'
     0 file(s) renamed

c:\>
<FF>

=== a file outside the current directory is renamed in place
@mkdir w/sub
@file w/sub/a.txt a
@file w/sub/b.txt b
@has w/sub/new.txt a
@has w/sub/b.txt b
@absent w/new.txt
--- keys
cd w
ren sub\a.txt new.txt
ren ..\w\sub\b.txt ..
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>cd w

c:\w>ren sub\a.txt new.txt
Renaming c:\w\sub\a.txt => c:\w\sub\new.txt
     1 file(s) renamed

c:\w>ren ..\w\sub\b.txt ..
File Exists '..'
     0 file(s) renamed

c:\w>
<FF>

=== nothing matches; devices are never files
@file a.txt a
--- keys
ren nofile.txt x.txt
ren con x.txt
ren nodir\*.* x.*
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>ren nofile.txt x.txt
File not Found 'c:\nofile.txt'

c:\>ren con x.txt
File not Found 'c:\con'

c:\>ren nodir\*.* x.*
File not Found 'c:\nodir\*.*'

c:\>
<FF>

=== long patterns, odd patterns and names with bytes above 127
@screen 82x40
@file café.txt accent
@file a.txt a
@has ü.txt accent
@has a a
--- keys
ren aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa x
ren a.txt bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
ren a.txt bbbbbbbbbbbb
ren bbbbbbbb a.*.*
ren café.txt ü.txt
ren . x
ren .. x
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>ren aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa
aaaaaaa x
File not Found 'c:\aaaaaaaa'

c:\>ren a.txt bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
Invalid Path 'bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb'
     0 file(s) renamed

c:\>ren a.txt bbbbbbbbbbbb
Renaming c:\a.txt => c:\bbbbbbbb.
     1 file(s) renamed

c:\>ren bbbbbbbb a.*.*
Renaming c:\bbbbbbbb => c:\a
     1 file(s) renamed

c:\>ren café.txt ü.txt
Renaming c:\cafÉ.txt => c:\Ü.txt
     1 file(s) renamed

c:\>ren . x
File not Found 'c:\'

c:\>ren .. x
File not Found 'c:\'

c:\>
<FF>

=== files another user keeps from us are reported
@unprivileged
@mkdir shut
@file shut/a.txt a
@chmod shut 555
@has shut/a.txt a
--- keys
ren shut\a.txt b.txt
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>ren shut\a.txt b.txt
Error renaming 'c:\shut\a.txt'
     0 file(s) renamed

c:\>
<FF>
