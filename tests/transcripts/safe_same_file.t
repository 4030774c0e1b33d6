# Two names for one file: a second drive letter on the same directory, a
# directory or file link, a hard link, a name and the same name with a lone
# period. Copy, move and ren refuse such a destination before opening it, so
# the source keeps its data; a concatenation never reads its own destination.
# Also hidden and system destinations, and destinations past 4 GiB.
@rows console

=== a second drive letter on the same directory
@screen 82x70
@drive D: data
@file data/a.txt keep
@file data/makefile all: x
@has data/a.txt keep
@has data/makefile all: x
@absent data/b.txt
@absent data/c.txt
@has data/d.txt keep
--- keys
copy c:\data\a.txt d:\a.txt
copy c:\data\a.txt d:
copy d:\makefile c:\data\makefile
move c:\data\a.txt d:\a.txt
move d:\*.* c:\data
copy c:\data\a.txt d:\b.txt
move d:\b.txt c:\data\c.txt
move c:\data\c.txt d:\d.txt
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>copy c:\data\a.txt d:\a.txt
File Cannot be Copied to itself 'c:\data\a.txt'
     0 file(s) copied

c:\>copy c:\data\a.txt d:
File Cannot be Copied to itself 'c:\data\a.txt'
     0 file(s) copied

c:\>copy d:\makefile c:\data\makefile
File Cannot be Copied to itself 'd:\makefile'
     0 file(s) copied

c:\>move c:\data\a.txt d:\a.txt
File Cannot be Copied to itself 'c:\data\a.txt'

c:\>move d:\*.* c:\data
File Cannot be Copied to itself 'd:\a.txt'

c:\>copy c:\data\a.txt d:\b.txt
Copying c:\data\a.txt => d:\b.txt
     1 file(s) copied

c:\>move d:\b.txt c:\data\c.txt
Moving d:\b.txt => c:\data\c.txt
     1 file(s) moved

c:\>move c:\data\c.txt d:\d.txt
Moving c:\data\c.txt => d:\d.txt
     1 file(s) moved

c:\>
<FF>

=== a directory link, a file link and a hard link reach the source
@screen 82x70
@file data/a.txt keep
@symlink link data
@symlink alias.txt data/a.txt
@hardlink hard.txt data/a.txt
@has data/a.txt keep
@has hard.txt keep
@has alias.txt keep
@exists link/a.txt
--- keys
copy c:\data\a.txt c:\link\a.txt
copy c:\data\a.txt c:\alias.txt
copy c:\alias.txt c:\data\a.txt
copy c:\data\a.txt c:\hard.txt
copy c:\link\*.* c:\data
move c:\data\a.txt c:\link\a.txt
move c:\alias.txt c:\data\a.txt
move c:\data\a.txt c:\hard.txt
ren hard.txt alias.txt
ren alias.txt hard.txt
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>copy c:\data\a.txt c:\link\a.txt
File Cannot be Copied to itself 'c:\data\a.txt'
     0 file(s) copied

c:\>copy c:\data\a.txt c:\alias.txt
File Cannot be Copied to itself 'c:\data\a.txt'
     0 file(s) copied

c:\>copy c:\alias.txt c:\data\a.txt
File Cannot be Copied to itself 'c:\alias.txt'
     0 file(s) copied

c:\>copy c:\data\a.txt c:\hard.txt
File Cannot be Copied to itself 'c:\data\a.txt'
     0 file(s) copied

c:\>copy c:\link\*.* c:\data
File Cannot be Copied to itself 'c:\link\a.txt'
     0 file(s) copied

c:\>move c:\data\a.txt c:\link\a.txt
File Cannot be Copied to itself 'c:\data\a.txt'

c:\>move c:\alias.txt c:\data\a.txt
File Cannot be Copied to itself 'c:\alias.txt'

c:\>move c:\data\a.txt c:\hard.txt
File Cannot be Copied to itself 'c:\data\a.txt'

c:\>ren hard.txt alias.txt
File Cannot be Copied to itself 'c:\hard.txt'
     0 file(s) renamed

c:\>ren alias.txt hard.txt
File Cannot be Copied to itself 'c:\alias.txt'
     0 file(s) renamed

c:\>
<FF>

=== a concatenation whose destination is one of its sources
@drive D: data
@file data/f1 one\r\n
@file data/f2 two\r\n
@hardlink data/f3 data/f1
@has data/f1 one\r\ntwo\r\ntwo\r\n
@has data/f2 two\r\n
--- keys
cd data
copy /b f1+f2 f1
copy f2+f1 f1
copy /b f2+d:\f1 f1
copy /b f3+f2 f1
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>cd data

c:\data>copy /b f1+f2 f1
File Cannot be Copied to itself 'c:\data\f1'
     0 file(s) copied

c:\data>copy f2+f1 f1
Copying c:\data\f2 => c:\data\f1.
File Cannot be Copied to itself 'c:\data\f1'
     1 file(s) copied

c:\data>copy /b f2+d:\f1 f1
Copying c:\data\f2 => c:\data\f1.
File Cannot be Copied to itself 'd:\f1'
     1 file(s) copied

c:\data>copy /b f3+f2 f1
File Cannot be Copied to itself 'c:\data\f3'
     0 file(s) copied

c:\data>
<FF>

=== a name without extension and the same name with a period are one file
@screen 82x70
@file work/makefile all: x
@file work/readme r
@file work/license l
@has work/makefile all: x
@has work/readme r
@has work/license l
--- keys
cd work
copy makefile makefile
copy readme .\readme
copy license c:\work\license
copy readme readme.
move makefile makefile
ren readme readme
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>cd work

c:\work>copy makefile makefile
File Cannot be Copied to itself 'c:\work\makefile'
     0 file(s) copied

c:\work>copy readme .\readme
File Cannot be Copied to itself 'c:\work\readme'
     0 file(s) copied

c:\work>copy license c:\work\license
File Cannot be Copied to itself 'c:\work\license'
     0 file(s) copied

c:\work>copy readme readme.
File Cannot be Copied to itself 'c:\work\readme'
     0 file(s) copied

c:\work>move makefile makefile
File Cannot be Copied to itself 'c:\work\makefile'

c:\work>ren readme readme
File Cannot be Copied to itself 'c:\work\readme'
     0 file(s) renamed

c:\work>
<FF>

=== a hidden or system destination is refused and keeps its data and attributes
@screen 82x70
@drive D: other
@file a.txt new\r\n
@file h.txt hidden
@dosattr h.txt 0x22
@file s.sys system
@dosattr s.sys 0x24
@file other/m.txt moved
@has h.txt hidden
@has s.sys system
@has other/m.txt moved
@absent m.txt
--- keys
copy a.txt h.txt
copy a.txt s.sys
move d:\m.txt s.sys
echo x > s.sys
attrib h.txt
attrib s.sys
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>copy a.txt h.txt
Copying c:\a.txt => c:\h.txt
Access Denied 'c:\h.txt'
     0 file(s) copied

c:\>copy a.txt s.sys
Copying c:\a.txt => c:\s.sys
Access Denied 'c:\s.sys'
     0 file(s) copied

c:\>move d:\m.txt s.sys
Moving d:\m.txt => c:\s.sys
Access Denied 'c:\s.sys'
Error moving file 'd:\m.txt'

c:\>echo x > s.sys
Access Denied 'c:\s.sys'

c:\>attrib h.txt
_H_A c:\h.txt

c:\>attrib s.sys
__SA c:\s.sys

c:\>
<FF>

=== appending to a hidden file keeps it hidden
@file a.txt new\r\n
@file h.txt old\r\n
@dosattr h.txt 0x22
@has h.txt old\r\nnew\r\nnew\r\n
--- keys
copy /b a.txt+a.txt h.txt
attrib h.txt
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>copy /b a.txt+a.txt h.txt
Copying c:\a.txt => c:\h.txt
Copying c:\a.txt => c:\h.txt
     2 file(s) copied

c:\>attrib h.txt
_H_A c:\h.txt

c:\>
<FF>

=== a destination of 4 GiB and more is appended to at its end and cut back there
@size big.dat 5368709123
@file a.txt abc
@size src.dat 300000
@length big.dat 5368709129
--- keys
copy /b a.txt+a.txt big.dat
copy /b src.dat+a.txt big.dat
{ctrl+break}echo after
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>copy /b a.txt+a.txt big.dat
Copying c:\a.txt => c:\big.dat
Copying c:\a.txt => c:\big.dat
     2 file(s) copied

c:\>copy /b src.dat+a.txt big.dat
Copying c:\src.dat => c:\big.dat
Interrupt key pressed
     0 file(s) copied

c:\>echo after
after

c:\>
<FF>
