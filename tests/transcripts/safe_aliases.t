# Aliases keep their meaning while the program runs: acting on one file of a
# set never moves another alias, case twins stay apart, names made through
# DOS come back by the same name, and host files named like devices are files.
@rows console

=== deleting by alias removes exactly the files named, never a neighbour
@mkdir w
@file w/LongFileAlpha.txt alpha
@file w/LongFileName.txt name
@file w/LongFileOther.txt other
--- keys
cd w
dir /b
del long~tw5.txt long~7s8.txt
dir /b
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>cd w

c:\w>dir /b
long~7s8.txt
long~tw5.txt
long~wtb.txt

c:\w>del long~tw5.txt long~7s8.txt
Deleting c:\w\long~tw5.txt
     1 file(s) deleted
Deleting c:\w\long~7s8.txt
     1 file(s) deleted

c:\w>dir /b
long~wtb.txt

c:\w>
<FF>

=== del *.txt over long names deletes every one of them
@mkdir w
@file w/LongFileAlpha.txt alpha
@file w/LongFileName.txt name
@file w/LongFileOther.txt other
@file w/README.TXT upper
@file w/ReadMe.txt mixed
@file w/readme.txt lower
@file w/keep.dat keep
@absent w/LongFileAlpha.txt
@absent w/LongFileName.txt
@absent w/LongFileOther.txt
@absent w/README.TXT
@absent w/ReadMe.txt
@absent w/readme.txt
@has w/keep.dat keep
--- keys
cd w
del *.txt
dir /b
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>cd w

c:\w>del *.txt
Deleting c:\w\long~7s8.txt
Deleting c:\w\long~tw5.txt
Deleting c:\w\long~wtb.txt
Deleting c:\w\readme.txt
Deleting c:\w\read~211.txt
Deleting c:\w\read~tb1.txt
     6 file(s) deleted

c:\w>dir /b
keep.dat

c:\w>
<FF>

=== ren over a set renames each file once, by the alias it had
@mkdir w
@file w/LongFileAlpha.txt alpha
@file w/LongFileName.txt name
@file w/LongFileOther.txt other
@has w/long~tw5.bak alpha
@has w/long~7s8.bak name
@has w/long~wtb.bak other
@absent w/LongFileAlpha.txt
@absent w/LongFileName.txt
@absent w/LongFileOther.txt
--- keys
cd w
ren *.txt *.bak
dir /b
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>cd w

c:\w>ren *.txt *.bak
Renaming c:\w\long~7s8.txt => c:\w\long~7s8.bak
Renaming c:\w\long~tw5.txt => c:\w\long~tw5.bak
Renaming c:\w\long~wtb.txt => c:\w\long~wtb.bak
     3 file(s) renamed

c:\w>dir /b
long~7s8.bak
long~tw5.bak
long~wtb.bak

c:\w>
<FF>

=== move over case twins moves each twin once, with its own contents
@mkdir w
@mkdir w/sub
@file w/README.TXT upper
@file w/ReadMe.txt mixed
@file w/readme.txt lower
@has w/sub/README.TXT upper
@has w/sub/ReadMe.txt mixed
@has w/sub/readme.txt lower
@absent w/README.TXT
@absent w/ReadMe.txt
@absent w/readme.txt
--- keys
cd w
dir /b
move *.txt sub
dir /b sub
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>cd w

c:\w>dir /b
SUB
readme.txt
read~211.txt
read~tb1.txt

c:\w>move *.txt sub
Moving c:\w\readme.txt => c:\w\sub\readme.txt
Moving c:\w\read~211.txt => c:\w\sub\read~211.txt
Moving c:\w\read~tb1.txt => c:\w\sub\read~tb1.txt
     3 file(s) moved

c:\w>dir /b sub
readme.txt
read~211.txt
read~tb1.txt

c:\w>
<FF>

=== case twins: deleting the one that fits leaves the twins' aliases in place
@mkdir w
@file w/README.TXT upper
@file w/ReadMe.txt mixed
@file w/readme.txt lower
@absent w/README.TXT
@has w/ReadMe.txt mixed
@has w/readme.txt lower
--- keys
cd w
del readme.txt
type read~tb1.txt
type read~211.txt
type readme.txt
dir /b
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>cd w

c:\w>del readme.txt
Deleting c:\w\readme.txt
     1 file(s) deleted

c:\w>type read~tb1.txt
mixed

c:\w>type read~211.txt
lower

c:\w>type readme.txt
File not Found 'readme.txt'

c:\w>dir /b
read~211.txt
read~tb1.txt

c:\w>
<FF>

=== names made through DOS come back by the same name
@file a.txt text
@has crème.txt text
@exists naïve
@has naïve/voilà.txt text
--- keys
copy a.txt crème.txt
type crème.txt
md naïve
cd naïve
copy ..\a.txt voilà.txt
type voilà.txt
dir /b
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>copy a.txt crème.txt
Copying c:\a.txt => c:\crème.txt
     1 file(s) copied

c:\>type crème.txt
text

c:\>md naïve

c:\>cd naïve

c:\naïve>copy ..\a.txt voilà.txt
Copying c:\a.txt => c:\naïve\voilà.txt
     1 file(s) copied

c:\naïve>type voilà.txt
text

c:\naïve>dir /b
voilà.txt

c:\naïve>
<FF>

=== host files named like devices are files: copied, typed, moved
@mkdir w
@mkdir out
@mkdir w/sub
@drive D: out
@file w/con.txt console
@file w/prn.log printer
@file w/aux.c aux
@file w/nul.x null
@file w/com1.txt serial
@file w/lpt1.dat parallel
@file w/clock$.x clock
@has out/con.txt console
@has out/prn.log printer
@has out/aux.c aux
@has out/nul.x null
@has out/com1.txt serial
@has out/lpt1.dat parallel
@has out/clock$.x clock
@has w/sub/con.txt console
@absent w/con.txt
--- keys
cd w
dir /b
copy *.* d:\
type con~zjd.txt
move con~zjd.txt sub
--- expect
SUB
aux~bm2.c
cloc~zwn.x
com1~aev.txt
con~zjd.txt
lpt1~92d.dat
nul~q5p.x
prn~aef.log

c:\w>copy *.* d:\
Copying c:\w\aux~bm2.c => d:\aux~bm2.c
Copying c:\w\cloc~zwn.x => d:\cloc~zwn.x
Copying c:\w\com1~aev.txt => d:\com1~aev.txt
Copying c:\w\con~zjd.txt => d:\con~zjd.txt
Copying c:\w\lpt1~92d.dat => d:\lpt1~92d.dat
Copying c:\w\nul~q5p.x => d:\nul~q5p.x
Copying c:\w\prn~aef.log => d:\prn~aef.log
     7 file(s) copied

c:\w>type con~zjd.txt
console

c:\w>move con~zjd.txt sub
Moving c:\w\con~zjd.txt => c:\w\sub\con~zjd.txt
     1 file(s) moved

c:\w>
<FF>
