# move: a rename within a drive, a copy and a delete between drives.
@rows console

=== move across two drives copies, then deletes the source
@drive D: ddrive
@file a.txt one\r\n\x00\xff
@file b.txt two
@file keep.dat k
@mkdir ddrive/in
@has ddrive/in/a.txt one\r\n\x00\xff
@has ddrive/in/b.txt two
@absent a.txt
@absent b.txt
@has keep.dat k
--- keys
move *.txt d:\in
move keep.dat d:\nodir\
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>move *.txt d:\in
Moving c:\a.txt => d:\in\a.txt
Moving c:\b.txt => d:\in\b.txt
     2 file(s) moved

c:\>move keep.dat d:\nodir\
Moving c:\keep.dat => d:\nodir\keep.dat
Access Denied 'd:\nodir\keep.dat'
Error moving file 'c:\keep.dat'

c:\>
<FF>

=== move from another drive into the current directory
@drive D: ddrive
@file ddrive/x.txt x
@mkdir w
@has w/x.txt x
@absent ddrive/x.txt
--- keys
cd w
move d:x.txt
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>cd w

c:\w>move d:x.txt
Moving d:\x.txt => c:\w\x.txt
     1 file(s) moved

c:\w>
<FF>

=== move within a drive renames, also onto a pattern
@mkdir sub
@file a.txt a
@file b.txt b
@file sub/b.txt old
@has sub/a.new a
@has sub/b.txt old
@has b.txt b
--- keys
move a.txt sub\*.new
move b.txt sub
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>move a.txt sub\*.new
Moving c:\a.txt => c:\sub\a.new
     1 file(s) moved

c:\>move b.txt sub
Moving c:\b.txt => c:\sub\b.txt
Error moving file 'c:\b.txt'

c:\>
<FF>

=== a file moved onto itself; nothing matches; no argument
@file a.txt a
@has a.txt a
--- keys
move a.txt
move a.txt c:\a.txt.
move nofile.txt d:
move prn c:\x
move
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>move a.txt
File Cannot be Copied to itself 'c:\a.txt'

c:\>move a.txt c:\a.txt.
File Cannot be Copied to itself 'c:\a.txt'

c:\>move nofile.txt d:
File not Found 'c:\nofile.txt'

c:\>move prn c:\x
File not Found 'c:\prn'

c:\>move
USAGE: Move <file1> <file2>

c:\>
<FF>

=== a device is no destination: the file would be lost
@file a.txt a
@has a.txt a
--- keys
move a.txt prn
move a.txt nul
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>move a.txt prn
Moving c:\a.txt => nul
Error moving file 'c:\a.txt'

c:\>move a.txt nul
Moving c:\a.txt => nul
Error moving file 'c:\a.txt'

c:\>
<FF>

=== a read-only file is not moved between drives; a read-only destination refuses
@drive D: ddrive
@file ro.txt ro
@readonly ro.txt
@file a.txt a
@file ddrive/a.txt locked
@readonly ddrive/a.txt
@has ro.txt ro
@absent ddrive/ro.txt
@has a.txt a
@has ddrive/a.txt locked
--- keys
move ro.txt d:\
move a.txt d:\
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>move ro.txt d:\
Moving c:\ro.txt => d:\ro.txt
Error moving file 'c:\ro.txt'

c:\>move a.txt d:\
Moving c:\a.txt => d:\a.txt
Access Denied 'd:\a.txt'
Error moving file 'c:\a.txt'

c:\>
<FF>

=== an interrupted move between drives leaves the source alone
@drive D: ddrive
@size big.dat 300000
@absent ddrive/big.dat
--- keys
move big.dat d:\
{ctrl+break}echo after
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>move big.dat d:\
Moving c:\big.dat => d:\big.dat
Interrupt key pressed
Error moving file 'c:\big.dat'

c:\>echo after
after

c:\>
<FF>

=== long patterns, odd patterns and names with bytes above 127
@screen 82x40
@drive D: ddrive
@file café.txt accent
@file a.txt a
@has ddrive/café.txt accent
@absent café.txt
--- keys
move aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa d:
move a.txt bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
move a.txt bbbbbbbbbbbb
move bbbbbbbb *.*.*
move café.txt d:
move . d:
move .. d:
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>move aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa
aaaaaaaa d:
File not Found 'c:\aaaaaaaa'

c:\>move a.txt bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
Invalid Path 'bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb'

c:\>move a.txt bbbbbbbbbbbb
Moving c:\a.txt => c:\bbbbbbbb.
     1 file(s) moved

c:\>move bbbbbbbb *.*.*
File Cannot be Copied to itself 'c:\bbbbbbbb'

c:\>move café.txt d:
Moving c:\cafÉ.txt => d:\cafÉ.txt
     1 file(s) moved

c:\>move . d:
File not Found 'c:\'

c:\>move .. d:
File not Found 'c:\'

c:\>
<FF>

=== files another user keeps from us are reported
@unprivileged
@drive D: ddrive
@mkdir shut
@file shut/a.txt a
@chmod shut 555
@has shut/a.txt a
@absent ddrive/a.txt
--- keys
move shut\a.txt shut\b.txt
move shut\a.txt d:\
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>move shut\a.txt shut\b.txt
Moving c:\shut\a.txt => c:\shut\b.txt
Error moving file 'c:\shut\a.txt'

c:\>move shut\a.txt d:\
Moving c:\shut\a.txt => d:\a.txt
Error moving file 'c:\shut\a.txt'

c:\>
<FF>

=== a move to another drive whose destination name the cut made into another file's asks first
@mkdir e
@file a.txt new\r\n
@file b.txt other\r\n
@file e/report20.txt old report\r\n
@drive E: e
@has e/report20.txt other\r\n
@has a.txt new\r\n
@absent b.txt
--- keys
move a.txt e:\report2024.txt
nmove b.txt e:\report2024.txt
yecho done
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>move a.txt e:\report2024.txt
Overwrite REPORT20.TXT (Y/N)?
     0 file(s) moved

c:\>move b.txt e:\report2024.txt
Overwrite REPORT20.TXT (Y/N)?
Moving c:\b.txt => e:\report20.txt
     1 file(s) moved

c:\>echo done
done

c:\>
<FF>
