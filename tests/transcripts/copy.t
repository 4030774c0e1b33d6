# copy: single files, wildcards, concatenation, text and binary mode, and the
# failures that must leave no partial destination behind.
@rows console

=== copy a+b c appends a and then b, as text, to a new c
@file a aaa\n
@file b bbb
@has c aaa\r\nbbb\r\n
@has a aaa\n
--- keys
copy a+b c
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>copy a+b c
Copying c:\a => c:\c.
Copying c:\b => c:\c.
     2 file(s) copied

c:\>
<FF>

=== copy a+b c appends both to the old contents of c
@file a.txt one\r\n
@file b.txt two\r\nend\x1aafter ctrl-z
@file c.txt old\r\n
@has c.txt old\r\none\r\ntwo\r\nend\r\n
--- keys
copy a.txt + b.txt c.txt
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>copy a.txt + b.txt c.txt
Copying c:\a.txt => c:\c.txt
Copying c:\b.txt => c:\c.txt
     2 file(s) copied

c:\>
<FF>

=== /b makes a concatenation binary; pieces of a+b+c stand alone
@file a x\x1ay\n
@file b \r
@file c z
@has abc x\x1ay\n\rz
--- keys
copy /b a+b+c abc
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>copy /b a+b+c abc
Copying c:\a => c:\abc.
Copying c:\b => c:\abc.
Copying c:\c => c:\abc.
     3 file(s) copied

c:\>
<FF>

=== copy *.txt *.bak keeps names and contents
@file one.txt first\n
@file two.txt second\x00\xff
@mkdir dir.txt
@has one.bak first\n
@has two.bak second\x00\xff
@absent dir.bak
--- keys
copy *.txt *.bak
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>copy *.txt *.bak
Copying c:\one.txt => c:\one.bak
Copying c:\two.txt => c:\two.bak
     2 file(s) copied

c:\>
<FF>

=== a destination that is its own source
@file a.txt keep
@mkdir sub
@file sub/b.txt b
@has a.txt keep
@has sub/b.txt b
--- keys
copy a.txt
copy a.txt .
copy a.txt c:\a.txt
copy A.TXT a.txt
cd sub
copy ..\a.txt ..
copy b.txt
--- expect
c:\>copy a.txt
File Cannot be Copied to itself 'c:\a.txt'
     0 file(s) copied

c:\>copy a.txt .
File Cannot be Copied to itself 'c:\a.txt'
     0 file(s) copied

c:\>copy a.txt c:\a.txt
File Cannot be Copied to itself 'c:\a.txt'
     0 file(s) copied

c:\>copy A.TXT a.txt
File Cannot be Copied to itself 'c:\a.txt'
     0 file(s) copied

c:\>cd sub

c:\sub>copy ..\a.txt ..
File Cannot be Copied to itself 'c:\a.txt'
     0 file(s) copied

c:\sub>copy b.txt
File Cannot be Copied to itself 'c:\sub\b.txt'
     0 file(s) copied

c:\sub>
<FF>

=== a directory as source or destination, and arguments after the destination
@mkdir src
@mkdir out
@file src/x.txt x
@file src/y.dat y
@file a.txt a
@has out/x.txt x
@has out/y.dat y
@has b.txt a
@absent extra
--- keys
copy src out
copy a.txt b.txt extra
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>copy src out
Copying c:\src\x.txt => c:\out\x.txt
Copying c:\src\y.dat => c:\out\y.dat
     2 file(s) copied

c:\>copy a.txt b.txt extra
Copying c:\a.txt => c:\b.txt
     1 file(s) copied

c:\>
<FF>

=== a trailing switch: copied into the current directory, then the usage
@mkdir sub
@file sub/a.txt line
@has a.txt line
@has b.txt line\r\n
--- keys
copy sub\a.txt /a
copy /a sub\a.txt b.txt
copy /b
copy
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>copy sub\a.txt /a
Copying c:\sub\a.txt => c:\a.txt
USAGE: Copy [/A|/B] <fromfile1> [+ [/A|/B] <fromfile2>...] <tofile>

c:\>copy /a sub\a.txt b.txt
Copying c:\sub\a.txt => c:\b.txt
     1 file(s) copied

c:\>copy /b
USAGE: Copy [/A|/B] <fromfile1> [+ [/A|/B] <fromfile2>...] <tofile>

c:\>copy
USAGE: Copy [/A|/B] <fromfile1> [+ [/A|/B] <fromfile2>...] <tofile>

c:\>
<FF>

=== nothing matches, devices are never files
@file a.txt a
@has a.txt a
--- keys
copy nofile.txt x
copy con.txt x
copy prn x
copy a.txt con
copy nodir\*.* x
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>copy nofile.txt x
File not Found 'c:\nofile.txt'
     0 file(s) copied

c:\>copy con.txt x
File not Found 'c:\con.txt'
     0 file(s) copied

c:\>copy prn x
File not Found 'c:\prn'
     0 file(s) copied

c:\>copy a.txt con
Copying c:\a.txt => nul
     1 file(s) copied

c:\>copy nodir\*.* x
File not Found 'c:\nodir\*.*'
     0 file(s) copied

c:\>
<FF>

=== a read-only source stays read-only; a read-only destination is refused
@file ro.txt ro
@file a.txt a
@file b.txt b
@file locked.txt locked
@readonly ro.txt
@readonly locked.txt
@has copy.txt ro
@has locked.txt locked
--- keys
copy ro.txt copy.txt
copy a.txt locked.txt
copy a.txt+b.txt locked.txt
copy ro.txt+ro.txt ro.txt
copy a.txt ro.txt
--- expect

Press F1 or enter 'HELP' for help

c:\>copy ro.txt copy.txt
Copying c:\ro.txt => c:\copy.txt
     1 file(s) copied

c:\>copy a.txt locked.txt
Copying c:\a.txt => c:\locked.txt
Access Denied 'c:\locked.txt'
     0 file(s) copied

c:\>copy a.txt+b.txt locked.txt
Copying c:\a.txt => c:\locked.txt
Access Denied 'c:\locked.txt'
     0 file(s) copied

c:\>copy ro.txt+ro.txt ro.txt
File Cannot be Copied to itself 'c:\ro.txt'
     0 file(s) copied

c:\>copy a.txt ro.txt
Copying c:\a.txt => c:\ro.txt
Access Denied 'c:\ro.txt'
     0 file(s) copied

c:\>
<FF>

=== an interrupted copy deletes its partial destination
@size big.dat 300000
@absent part.dat
--- keys
copy big.dat part.dat
{ctrl+break}echo after
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>copy big.dat part.dat
Copying c:\big.dat => c:\part.dat
Interrupt key pressed
     0 file(s) copied

c:\>echo after
after

c:\>
<FF>

=== a destination in a missing directory cannot be created
@file a.txt a
@absent nodir
--- keys
copy a.txt nodir\b.txt
copy a.txt nodir\
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>copy a.txt nodir\b.txt
Copying c:\a.txt => c:\nodir\b.txt
Access Denied 'c:\nodir\b.txt'
     0 file(s) copied

c:\>copy a.txt nodir\
Copying c:\a.txt => c:\nodir\a.txt
Access Denied 'c:\nodir\a.txt'
     0 file(s) copied

c:\>
<FF>

=== long patterns, odd patterns and names with bytes above 127
@screen 82x50
@mkdir w/in
@file w/a.txt a
@file w/café.txt accent
@has w/copied.txt accent
@has w/in/x accent
--- keys
cd w
copy aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa x
copy bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb x
copy a.txt cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc
copy a.txt cccccccccccc
copy café.txt copied.txt
copy *.*.* .
cd in
copy .. x
--- expect
Press F1 or enter 'HELP' for help

c:\>cd w

c:\w>copy aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa
aaaaaaaaa x
File not Found 'c:\w\aaaaaaaa'
     0 file(s) copied

c:\w>copy bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb x
Path not Found 'bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb'
     0 file(s) copied

c:\w>copy a.txt cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc
cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc
cccccccccccccccccccccccccccccccccccccccccccccccccccccccc
Invalid Path 'cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc
cccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccc
cccccccccccccccccccccccccccccccccccccccccccccccccccccc'
     0 file(s) copied

c:\w>copy a.txt cccccccccccc
Copying c:\w\a.txt => c:\w\cccccccc.
     1 file(s) copied

c:\w>copy café.txt copied.txt
Copying c:\w\cafÉ.txt => c:\w\copied.txt
     1 file(s) copied

c:\w>copy *.*.* .
File Cannot be Copied to itself 'c:\w\a.txt'
     0 file(s) copied

c:\w>cd in

c:\w\in>copy .. x
Copying c:\w\a.txt => c:\w\in\x.
Copying c:\w\cafÉ.txt => c:\w\in\x.
Copying c:\w\cccccccc => c:\w\in\x.
Copying c:\w\copied.txt => c:\w\in\x.
     4 file(s) copied

c:\w\in>
<FF>

=== files another user keeps from us are reported
@unprivileged
@file secret.txt s
@chmod secret.txt 000
@mkdir shut
@chmod shut 555
@file a.txt a
@absent shut/a.txt
--- keys
copy secret.txt x.txt
copy a.txt shut
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>copy secret.txt x.txt
Copying c:\secret.txt => c:\x.txt
Access Denied 'c:\secret.txt'
     0 file(s) copied

c:\>copy a.txt shut
Copying c:\a.txt => c:\shut\a.txt
Access Denied 'c:\shut\a.txt'
     0 file(s) copied

c:\>
<FF>

=== a copy takes the source's date and time; a read-only source stays read-only
@mkdir w
@file w/ro.txt read only
@file w/t.txt text
@readonly w/ro.txt
@touch w/ro.txt 1990-01-02T03:04
@touch w/t.txt 1991-05-06T07:08
@mask [0-9,]+ bytes free => N bytes free
@mask [0-9,]+ bytes allocated => N bytes allocated
@mask Serial number is [0-9A-F:]+ => Serial number is XXXX:XXXX
@mask <DIR>.* => <DIR>
--- keys
cd w
copy ro.txt copy.bin
copy /a t.txt copy.txt
dir
--- expect
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>cd w

c:\w>copy ro.txt copy.bin
Copying c:\w\ro.txt => c:\w\copy.bin
     1 file(s) copied

c:\w>copy /a t.txt copy.txt
Copying c:\w\t.txt => c:\w\copy.txt
     1 file(s) copied

c:\w>dir
 Volume in Drive C is unlabeled    Serial number is XXXX:XXXX
 Directory of c:\w\*.*
.            <DIR>
..           <DIR>
copy     bin        9  [...A]   1-02-90   3:04
copy     txt        6  [...A]   5-06-91   7:08
ro       txt        9  [R..A]   1-02-90   3:04
t        txt        4  [...A]   5-06-91   7:08
           28 bytes in 6 File(s)     N bytes allocated
N bytes free

c:\w>
<FF>

=== a destination name cut to 8.3 that names another file asks before it replaces it, in a batch file too
@screen 82x60
@file a.txt new\r\n
@file b.txt from the batch\r\n
@file report20.txt old report\r\n
@mkdir d
@file d/budget.xls old budget\r\n
@file two.vlb copy b.txt report2024.txt\r\necho after the question\r\n
@has report20.txt from the batch\r\n
@has d/budget.xls old budget\r\n
@has d/fresh202.txt new\r\n
--- keys
copy a.txt d\budget.xlsx
ncopy a.txt d\fresh2024.txt
copy a.txt report20.txt
two
yecho done
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>copy a.txt d\budget.xlsx
Overwrite BUDGET.XLS (Y/N)?
     0 file(s) copied

c:\>copy a.txt d\fresh2024.txt
Copying c:\a.txt => c:\d\fresh202.txt
     1 file(s) copied

c:\>copy a.txt report20.txt
Copying c:\a.txt => c:\report20.txt
     1 file(s) copied

c:\>two
Overwrite REPORT20.TXT (Y/N)?
Copying c:\b.txt => c:\report20.txt
     1 file(s) copied
after the question

c:\>echo done
done

c:\>
<FF>
