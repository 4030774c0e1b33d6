# Trees deeper than DOS names reach: what lies beyond 79 characters (67 for
# the directory part) is refused with an error and nothing is touched; a
# start directory that deep becomes a drive of its own.

@mkdir aaaaaaaa/bbbbbbbb/cccccccc/dddddddd/eeeeeeee/ffffffff/gggggggg/sub/deeper
@file aaaaaaaa/bbbbbbbb/cccccccc/dddddddd/eeeeeeee/ffffffff/gggggggg/a.txt parent
@file aaaaaaaa/bbbbbbbb/cccccccc/dddddddd/eeeeeeee/ffffffff/gggggggg/keep.dat keep
@file aaaaaaaa/bbbbbbbb/cccccccc/dddddddd/eeeeeeee/ffffffff/gggggggg/sub/a.txt deep
@file aaaaaaaa/bbbbbbbb/cccccccc/dddddddd/eeeeeeee/ffffffff/x.txt new
@rows console

=== del, copy, ren and move refuse a name beyond the limits, nothing is touched
@screen 82x44
@has aaaaaaaa/bbbbbbbb/cccccccc/dddddddd/eeeeeeee/ffffffff/gggggggg/a.txt parent
@has aaaaaaaa/bbbbbbbb/cccccccc/dddddddd/eeeeeeee/ffffffff/gggggggg/keep.dat keep
@has aaaaaaaa/bbbbbbbb/cccccccc/dddddddd/eeeeeeee/ffffffff/gggggggg/sub/a.txt deep
@has aaaaaaaa/bbbbbbbb/cccccccc/dddddddd/eeeeeeee/ffffffff/x.txt new
@absent aaaaaaaa/bbbbbbbb/cccccccc/dddddddd/eeeeeeee/ffffffff/gggggggg/sub/b.txt
@absent aaaaaaaa/bbbbbbbb/cccccccc/dddddddd/eeeeeeee/ffffffff/gggggggg/sub/x.txt
@absent aaaaaaaa/bbbbbbbb/cccccccc/dddddddd/eeeeeeee/ffffffff/gggggggg/sub/new
@exists aaaaaaaa/bbbbbbbb/cccccccc/dddddddd/eeeeeeee/ffffffff/gggggggg/sub/deeper
@absent aaaaaaaa/bbbbbbbb/cccccccc/dddddddd/eeeeeeee/ffffffff/a.txt
--- keys
cd c:\aaaaaaaa\bbbbbbbb\cccccccc\dddddddd\eeeeeeee\ffffffff
del gggggggg\sub\*.txt
del c:\aaaaaaaa\bbbbbbbb\cccccccc\dddddddd\eeeeeeee\ffffffff\gggggggg\.\.\.\.\.\*.*.txt
copy x.txt gggggggg\sub
copy gggggggg\sub\a.txt .
ren gggggggg\sub\a.txt b.txt
move gggggggg\sub\a.txt .
move x.txt gggggggg\sub
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>cd c:\aaaaaaaa\bbbbbbbb\cccccccc\dddddddd\eeeeeeee\ffffffff

c:\aaaaaaaa\bbbbbbbb\cccccccc\dddddddd\eeeeeeee\ffffffff>del gggggggg\sub\*.txt
Path not Found 'gggggggg\sub\*.txt'

c:\aaaaaaaa\bbbbbbbb\cccccccc\dddddddd\eeeeeeee\ffffffff>del c:\aaaaaaaa\bbbbbbb
b\cccccccc\dddddddd\eeeeeeee\ffffffff\gggggggg\.\.\.\.\.\*.*.txt
Path not Found 'c:\aaaaaaaa\bbbbbbbb\cccccccc\dddddddd\eeeeeeee\ffffffff\ggggggg
g\.\.\.\.\.\*.*.txt'

c:\aaaaaaaa\bbbbbbbb\cccccccc\dddddddd\eeeeeeee\ffffffff>copy x.txt gggggggg\sub

Invalid Path 'c:\aaaaaaaa\bbbbbbbb\cccccccc\dddddddd\eeeeeeee\ffffffff\gggggggg\
sub'
     0 file(s) copied

c:\aaaaaaaa\bbbbbbbb\cccccccc\dddddddd\eeeeeeee\ffffffff>copy gggggggg\sub\a.txt
 .
Path not Found 'gggggggg\sub\a.txt'
     0 file(s) copied

c:\aaaaaaaa\bbbbbbbb\cccccccc\dddddddd\eeeeeeee\ffffffff>ren gggggggg\sub\a.txt
b.txt
Path not Found 'gggggggg\sub\a.txt'

c:\aaaaaaaa\bbbbbbbb\cccccccc\dddddddd\eeeeeeee\ffffffff>move gggggggg\sub\a.txt
 .
Path not Found 'gggggggg\sub\a.txt'

c:\aaaaaaaa\bbbbbbbb\cccccccc\dddddddd\eeeeeeee\ffffffff>move x.txt gggggggg\sub

Invalid Path 'c:\aaaaaaaa\bbbbbbbb\cccccccc\dddddddd\eeeeeeee\ffffffff\gggggggg\
sub'

c:\aaaaaaaa\bbbbbbbb\cccccccc\dddddddd\eeeeeeee\ffffffff>
<FF>

=== type, md, rd, cd and dir refuse a name beyond the limits too
@has aaaaaaaa/bbbbbbbb/cccccccc/dddddddd/eeeeeeee/ffffffff/gggggggg/sub/a.txt deep
@absent aaaaaaaa/bbbbbbbb/cccccccc/dddddddd/eeeeeeee/ffffffff/gggggggg/sub/new
@exists aaaaaaaa/bbbbbbbb/cccccccc/dddddddd/eeeeeeee/ffffffff/gggggggg/sub/deeper
--- keys
cd c:\aaaaaaaa\bbbbbbbb\cccccccc\dddddddd\eeeeeeee\ffffffff
type gggggggg\sub\a.txt
md gggggggg\sub\new
rd gggggggg\sub\deeper
cd gggggggg\sub
dir gggggggg\sub /b
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>cd c:\aaaaaaaa\bbbbbbbb\cccccccc\dddddddd\eeeeeeee\ffffffff

c:\aaaaaaaa\bbbbbbbb\cccccccc\dddddddd\eeeeeeee\ffffffff>type gggggggg\sub\a.txt

Path not Found 'gggggggg\sub\a.txt'

c:\aaaaaaaa\bbbbbbbb\cccccccc\dddddddd\eeeeeeee\ffffffff>md gggggggg\sub\new
Invalid Path 'gggggggg\sub\new'

c:\aaaaaaaa\bbbbbbbb\cccccccc\dddddddd\eeeeeeee\ffffffff>rd gggggggg\sub\deeper
Path not Found 'gggggggg\sub\deeper'

c:\aaaaaaaa\bbbbbbbb\cccccccc\dddddddd\eeeeeeee\ffffffff>cd gggggggg\sub
Path not Found 'c:\aaaaaaaa\bbbbbbbb\cccccccc\dddddddd\eeeeeeee\ffffffff\ggggggg
g\sub'

c:\aaaaaaaa\bbbbbbbb\cccccccc\dddddddd\eeeeeeee\ffffffff>dir gggggggg\sub /b
Path not Found 'c:\aaaaaaaa\bbbbbbbb\cccccccc\dddddddd\eeeeeeee\ffffffff\ggggggg
g\sub\'

c:\aaaaaaaa\bbbbbbbb\cccccccc\dddddddd\eeeeeeee\ffffffff>
<FF>

=== the deepest directory that fits still works, and dir /s says where it stops
@has aaaaaaaa/bbbbbbbb/cccccccc/dddddddd/eeeeeeee/ffffffff/gggggggg/b.txt parent
@absent aaaaaaaa/bbbbbbbb/cccccccc/dddddddd/eeeeeeee/ffffffff/gggggggg/a.txt
--- keys
cd c:\aaaaaaaa\bbbbbbbb\cccccccc\dddddddd\eeeeeeee\ffffffff\gggggggg
ren a.txt b.txt
type keep.dat
dir \aaaaaaaa\bbbbbbbb\cccccccc\dddddddd\eeeeeeee\ffffffff /s /b
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>cd c:\aaaaaaaa\bbbbbbbb\cccccccc\dddddddd\eeeeeeee\ffffffff\gggggggg

c:\aaaaaaaa\bbbbbbbb\cccccccc\dddddddd\eeeeeeee\ffffffff\gggggggg>ren a.txt b.tx
t
Renaming c:\aaaaaaaa\bbbbbbbb\cccccccc\dddddddd\eeeeeeee\ffffffff\gggggggg\a.txt
 => c:\aaaaaaaa\bbbbbbbb\cccccccc\dddddddd\eeeeeeee\ffffffff\gggggggg\b.txt
     1 file(s) renamed

c:\aaaaaaaa\bbbbbbbb\cccccccc\dddddddd\eeeeeeee\ffffffff\gggggggg>type keep.dat
keep

c:\aaaaaaaa\bbbbbbbb\cccccccc\dddddddd\eeeeeeee\ffffffff\gggggggg>dir \aaaaaaaa\
bbbbbbbb\cccccccc\dddddddd\eeeeeeee\ffffffff /s /b
GGGGGGGG
x.txt
SUB
b.txt
keep.dat
Invalid Path 'c:\aaaaaaaa\bbbbbbbb\cccccccc\dddddddd\eeeeeeee\ffffffff\gggggggg\
sub'

c:\aaaaaaaa\bbbbbbbb\cccccccc\dddddddd\eeeeeeee\ffffffff\gggggggg>
<FF>

=== a start directory too deep for DOS is mapped to a drive of its own
@cwd aaaaaaaa/bbbbbbbb/cccccccc/dddddddd/eeeeeeee/ffffffff/gggggggg/sub
@mask ^/\S+$ => <host path>
@mask ^\S*/sub$ => <host path, end>
@absent aaaaaaaa/bbbbbbbb/cccccccc/dddddddd/eeeeeeee/ffffffff/gggggggg/sub/a.txt
@has aaaaaaaa/bbbbbbbb/cccccccc/dddddddd/eeeeeeee/ffffffff/gggggggg/sub/copy.txt deep
--- keys
copy a.txt copy.txt
del a.txt
dir /b
pwd
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

Start directory too deep for DOS names, mapped to D:
<host path>
<host path, end>

d:\>copy a.txt copy.txt
Copying d:\a.txt => d:\copy.txt
     1 file(s) copied

d:\>del a.txt
Deleting d:\a.txt
     1 file(s) deleted

d:\>dir /b
DEEPER
copy.txt

d:\>pwd
d:\

d:\>
<FF>
