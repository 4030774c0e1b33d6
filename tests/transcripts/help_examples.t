# Every example the help file shows, run as written, with the result its
# topic promises. A topic's syntax lines (words in place of names) are not
# examples. Left to other tests: the examples that need a program of their
# own (notepad, task ids, send), set, mem and path alone (their output is
# the host's), and print (not built: not_built.t).
@screen 82x70
@rows console
@mask Serial number is [0-9A-F]{4}:[0-9A-F]{4} => Serial number is XXXX:XXXX
@mask ^ *[0-9][0-9,]* bytes free$ => <free> bytes free
@mask [0-9][0-9,]* bytes allocated => <n> bytes allocated
@touchall 1992-01-15T09:30

=== Redirection: > replaces, >> appends, > prn prints through the printer port
@file report r1\r\n
@file one.txt 1
@has windows/lpt1.spl r1\r\n
--- keys
dir one.txt > list.txt
dir report >> list.txt
type list.txt
dir report > list.txt
type list.txt
type report > prn
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>dir one.txt > list.txt

c:\>dir report >> list.txt

c:\>type list.txt
 Volume in Drive C is unlabeled    Serial number is XXXX:XXXX
 Directory of c:\one.txt
one      txt        1  [...A]   1-15-92   9:30
            1 bytes in 1 File(s)     <n> bytes allocated
<free> bytes free
 Volume in Drive C is unlabeled    Serial number is XXXX:XXXX
 Directory of c:\report.*
report              4  [...A]   1-15-92   9:30
            4 bytes in 1 File(s)     <n> bytes allocated
<free> bytes free

c:\>dir report > list.txt

c:\>type list.txt
 Volume in Drive C is unlabeled    Serial number is XXXX:XXXX
 Directory of c:\report.*
report              4  [...A]   1-15-92   9:30
            4 bytes in 1 File(s)     <n> bytes allocated
<free> bytes free

c:\>type report > prn

c:\>
<FF>

=== Aliases and Alias: ll runs dir /w with its words; up goes up; %work% in an alias goes to c:\work
@file a.txt a
@file b.txt b
@mkdir work
@mkdir work/sub
--- keys
alias ll dir /w %*%
ll *.txt
alias up cd ..
set work c:\work
alias w cd %work%
w
cd sub
up
pwd
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>alias ll dir /w %*%

c:\>ll *.txt
 Volume in Drive C is unlabeled    Serial number is XXXX:XXXX
 Directory of c:\*.txt
a.txt          b.txt
            2 bytes in 2 File(s)     <n> bytes allocated
<free> bytes free

c:\>alias up cd ..

c:\>set work c:\work

c:\>alias w cd %work%

c:\>w

c:\work>cd sub

c:\work\sub>up

c:\work>pwd
c:\work

c:\work>
<FF>

=== Batch files: not errorlevel 0 fires after the failed copy only; if not ==, goto and if exist
@file t.vlb copy %1% %2%.bak\r\nif not errorlevel 0 echo %1% was not copied\r\n
@file r.vlb if not "%1%" == "" goto run\r\necho no word\r\ngoto end\r\n:run\r\necho word %1%\r\n:end\r\nif exist report.txt type report.txt\r\n
@file report.txt the report\r\n
@file here.txt here
--- keys
t nosuch x
t here.txt x
r
r one
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>t nosuch x
File not Found 'c:\nosuch'
     0 file(s) copied
nosuch was not copied

c:\>t here.txt x
Copying c:\here.txt => c:\x.bak
     1 file(s) copied

c:\>r
no word
the report

c:\>r one
word one
the report

c:\>
<FF>

=== Rem and Pause: a remark runs nothing up to a separator; pause waits for a key
--- keys
rem this line explains the next one
rem not run ^ echo run
pause
x
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>rem this line explains the next one

c:\>rem not run ^ echo run
run

c:\>pause
Press any key to continue...

c:\>

c:\>
<FF>

=== DOS: date, time, ver, verify and set
--- keys
date
time
ver
verify
set name value
set vl
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>date
Saturday, March 7, 1992

c:\>time
2:05:00 PM

c:\>ver
DOS Version 5.0
Windows Version 3.10
Velbrin Version 1.10

c:\>verify
VERIFY is OFF

c:\>set name value

c:\>set vl
VELBRIN:
name=value

c:\>
<FF>

=== Files: attrib, cd, copy, del and dir
@file x.doc d
@file part1 first\r\n
@file part2 second\r\n
@file a.txt a
@file old.bak b
@file t1.tmp t
@file t2.tmp t
@mkdir work
@file work/w.txt w
@mkdir floppy
@drive A: floppy
@touch a.txt 1992-01-02T10:00
@touch x.doc 1992-01-01T10:00
@has whole first\r\nsecond\r\n
@exists floppy/a.txt
@absent old.bak
@absent t1.tmp
@exists t2.tmp
--- keys
attrib +r *.doc
cd \work
cd
cd ..
copy *.txt a:\
copy part1 + part2 whole
del *.bak
del /p *.tmp
yn
dir /w
dir *.txt /o:d
dir c:\ /s /b
--- expect
R__A c:\x.doc

c:\>cd \work

c:\work>cd
USAGE: Cd <directory>

c:\work>cd ..

c:\>copy *.txt a:\
Copying c:\a.txt => a:\a.txt
     1 file(s) copied

c:\>copy part1 + part2 whole
Copying c:\part1 => c:\whole.
Copying c:\part2 => c:\whole.
     2 file(s) copied

c:\>del *.bak
Deleting c:\old.bak
     1 file(s) deleted

c:\>del /p *.tmp
c:\t1.tmp. Delete(Y/N)?:
Deleting c:\t1.tmp
c:\t2.tmp. Delete(Y/N)?:
     1 file(s) deleted

c:\>

c:\>dir /w
 Volume in Drive C is unlabeled    Serial number is XXXX:XXXX
 Directory of c:\*.*
[FLOPPY]       [WINDOWS]      [WORK]         a.txt          part1
part2          t2.tmp         whole          x.doc
           33 bytes in 9 File(s)     <n> bytes allocated
<free> bytes free

c:\>dir *.txt /o:d
 Volume in Drive C is unlabeled    Serial number is XXXX:XXXX
 Directory of c:\*.txt
a        txt        1  [...A]   1-02-92  10:00
            1 bytes in 1 File(s)     <n> bytes allocated
<free> bytes free

c:\>dir c:\ /s /b
FLOPPY
WINDOWS
WORK
a.txt
part1
part2
t2.tmp
whole
x.doc
a.txt
w.txt

c:\>
<FF>

=== Files: except, findfile, md, move, ren, type and vol
@file keep.doc k
@file drop.txt d
@file drop.log d
@file readme.txt read me\r\n
@file cfg.ini i
@mkdir work
@file work/report.txt r
@exists keep.doc
@absent drop.log
@absent drop.txt
@exists archive/drop.bak
@exists archive
--- keys
type readme.txt
findfile *.ini
findfile c:\work\report.*
md archive
move *.txt \archive
cd archive
ren *.txt *.bak
dir /b
cd ..
vol
except (*.doc) del *.*
y
dir /b
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>type readme.txt
read me

c:\>findfile *.ini
c:\*.ini
   cfg      ini        1   1-15-92   9:30

c:\>findfile c:\work\report.*
c:\work\report.*
   report   txt        1   1-15-92   9:30

c:\>md archive

c:\>move *.txt \archive
Moving c:\drop.txt => c:\archive\drop.txt
Moving c:\readme.txt => c:\archive\readme.txt
     2 file(s) moved

c:\>cd archive

c:\archive>ren *.txt *.bak
Renaming c:\archive\drop.txt => c:\archive\drop.bak
Renaming c:\archive\readme.txt => c:\archive\readme.bak
     2 file(s) renamed

c:\archive>dir /b
drop.bak
readme.bak

c:\archive>cd ..

c:\>vol
Volume in Drive C: is

c:\>except (*.doc) del *.*
All files will be deleted!  Are you sure (Y/N)?:
Deleting c:\cfg.ini
Deleting c:\drop.log
Access Denied 'c:\keep.doc'
     2 file(s) deleted

c:\>

c:\>dir /b
ARCHIVE
WINDOWS
WORK
keep.doc

c:\>
<FF>

=== Velbrin: color, echo, eset, inkey, input, prompt, unalias, unset and history
--- keys
color yellow on blue
echo hello  world
eset histlines 50
eset menu off
eset
eset menu on
inkey `Go on (y/n)? ` answer
y
input `Your name: ` name
Ann
set vl
prompt `$p $g`
prompt $p$g
alias up cd ..
unalias up
unset name
set vl
history list
history clear
history list
--- expect
HistMinLen=3
HistLines=50
ScrBufLines=60
Beep=ON
Menu=OFF

c:\>eset menu on

c:\>inkey `Go on (y/n)? ` answer
Go on (y/n)?

c:\>

c:\>input `Your name: ` name
Your name: Ann

c:\>set vl
VELBRIN:
name=Ann
answer=y

c:\>prompt `$p $g`

c:\ >prompt $p$g

c:\>alias up cd ..

c:\>unalias up

c:\>unset name

c:\>set vl
VELBRIN:
answer=y

c:\>history list
color yellow on blue
echo hello  world
eset histlines 50
eset menu off
eset
eset menu on
inkey `Go on (y/n)? ` answer
input `Your name: ` name
set vl
prompt `$p $g`
prompt $p$g
alias up cd ..
unalias up
unset name
set vl
history list

c:\>history clear

c:\>history list
history list

c:\>
<FF>

=== Assoc: an association is kept in WIN.INI, listed, and deleted without a program
@file windows/win.ini [windows]\r\n
@has windows/win.ini [windows]\r\n\r\n[Extensions]\r\n
--- keys
assoc txt notepad
assoc list
assoc txt
y
assoc list
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>assoc txt notepad
Added 'txt=notepad ^.txt'

c:\>assoc list
txt=notepad ^.txt

c:\>assoc txt
txt is associated as 'notepad ^.txt'. Delete(Y/N)?:
Deleted 'txt'

c:\>

c:\>assoc list

c:\>
<FF>

=== Help: help dir opens the Dir topic
@rows full
--- keys
help dir
{snap}{esc}
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Ve┌────────────────────────────────────────────────────────────────────────────┐
Co│[-]                            Velbrin Help                              ▼▲ │
  │ [Contents] [Search] [Back]                                                 │
Pr│ Dir                                                                        │
  │Lists the files and directories of a directory.                             │
c:│                                                                            │
  │ dir [pattern] [switches]                                                   │
c:│                                                                            │
  │ /w      wide layout         /4, /2   four or two columns                   │
  │ /1      one entry per line  /b       bare names only                       │
  │ /p      pause per screen    /s       include subdirectories                │
  │ /t      totals only         /n       no attribute column                   │
  │ /u      names in upper case /h       include hidden and system entries     │
  │ /o:x    sort: n name, e extension, d date, s size, g directories first,    │
  │         u unsorted; -x reverses                                            │
  │ /a:x    only entries with attributes h, s, d, a, r; -x excludes one        │
  │                                                                            │
  │ dir /w                                                                     │
  │ dir *.txt /o:d                                                             │
  │ dir c:\ /s /b                                                              │
  │                                                                            │
  │Host names: with LongNames=yes in the [Velbrin] section of WIN.INI, the     │
  │one-column layout adds the host's own name at the right of each line whose  │
  │DOS name is not that name (case aside), in the Windows character set (? for │
  │what it lacks); the wide, bare, two- and four-column layouts never show it. │
  │It is off unless set, so the listing stays byte for byte what scripts read. │
  │dir /s does not enter linked directories. Sizes are shown whole; a size     │
  │wider than its column pushes the line to the right.                         │
  │                                                                            │
  │Related: <Findfile>, <Attrib>, <The DOS view of host files>                 │
  │                                                                            │
  │                                                                            │
  │                                                                            │
  │                                                                            │
  │                                                                            │
  │                                                                            │
  │                                                                            │
  │                                                                            │
  │                                                                            │
  │                                                                            │
  │                                                                            │
  │                                                                            │
  │                                                                            │
  │                                                                            │
  │                                                                            │
  │                                                                            │
  │                                                                            │
  │                                                                            │
  │                                                                            │
  │                                                                            │
  │                                                                            │
  │                                                                            │
  │                                                                            │
  │                                                                            │
  │                                                                            │
  │                                                                            │
  │                                                                            │
  │                                                                            │
  │                                                                            │
◄█│                                                                            │
──│                                                                            │
  │                                                                            │
  │                                                                            │
  │                                                                            │
  │                                                                            │
  └────────────────────────────────────────────────────────────────────────────┘
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>help dir

c:\>

c:\>

















































◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
────────────────────────────────────────────────────────────────────────────────
<FF>
