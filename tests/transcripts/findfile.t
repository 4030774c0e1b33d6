# findfile: the tree below a pattern's directory, searched for its matches.
@touchall 1992-01-15T09:30
@rows console

=== without an argument: the usage
--- keys
findfile
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>findfile
USAGE: Findfile <pathname>

c:\>
<FF>

=== findfile *.bak from the root: one line per directory with matches, each match indented
@file a.bak a
@file top.txt t
@file tree/one/b.bak bb
@file tree/one/keep.txt k
@size tree/one/deep/big.bak 1500000
@touch tree/one/deep/big.bak 1992-03-07T14:05
@file tree/one/deep/ghost.bak hidden
@dosattr tree/one/deep/ghost.bak 0x22
@file tree/one/deep/core.bak system
@dosattr tree/one/deep/core.bak 0x24
@mkdir tree/empty
@file tree/two/c.txt c
@file tree/A_Long_Backup.bak long
@mkdir tree/dir.bak
@screen 82x60
--- keys
findfile *.bak
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>findfile *.bak
c:\*.bak
   a        bak        1   1-15-92   9:30
c:\tree\*.bak
   DIR      BAK <DIR>      1-15-92   9:30
   a_lo~w42 bak        4   1-15-92   9:30
c:\tree\one\*.bak
   b        bak        2   1-15-92   9:30
c:\tree\one\deep\*.bak
   big      bak  1500000   3-07-92  14:05
   core     bak        6   1-15-92   9:30
   ghost    bak        6   1-15-92   9:30

c:\>
<FF>

=== findfile with a directory searches below that directory only
@file a.txt a
@file tree/b.txt bb
@file tree/sub/c.txt ccc
@file other/d.txt d
@screen 82x60
--- keys
findfile tree\*.txt
findfile \tree\sub\c.*
findfile nothing.*
findfile q:*.txt
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>findfile tree\*.txt
c:\tree\*.txt
   b        txt        2   1-15-92   9:30
c:\tree\sub\*.txt
   c        txt        3   1-15-92   9:30

c:\>findfile \tree\sub\c.*
c:\tree\sub\c.*
   c        txt        3   1-15-92   9:30

c:\>findfile nothing.*

c:\>findfile q:*.txt
Invalid Drive 'q:'

c:\>
<FF>

=== a symbolic link loop ends, an unreadable directory is reported
@unprivileged
@file loop/a.txt a
@symlink loop/again .
@symlink loop/sub/up ../..
@file locked/b.txt b
@chmod locked 000
@screen 82x60
--- keys
findfile *.txt
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>findfile *.txt
Access Denied 'c:\locked\*.txt'
c:\loop\*.txt
   a        txt        1   1-15-92   9:30

c:\>
<FF>

=== findfile into a file
@file a.bak a
@file sub/b.bak bb
@has out.txt c:\\*.bak\r\n   a        bak        1   1-15-92   9:30\r\nc:\\sub\\*.bak\r\n   b        bak        2   1-15-92   9:30\r\n
--- keys
findfile *.bak > out.txt
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>findfile *.bak > out.txt

c:\>
<FF>
