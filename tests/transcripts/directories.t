# md, rd, cd, pwd and the drive change.
@rows console

=== usage texts
--- keys
md
mkdir
rd
rmdir
cd
chdir
pwd x
pwd xyz
--- expect
Press F1 or enter 'HELP' for help

c:\>md
USAGE: Md <directory>

c:\>mkdir
USAGE: Mkdir <directory>

c:\>rd
USAGE: Rd <directory>...

c:\>rmdir
USAGE: Rmdir <directory>...

c:\>cd
USAGE: Cd <directory>

c:\>chdir
USAGE: Chdir <directory>

c:\>pwd x
USAGE: Pwd <drive>

c:\>pwd xyz
USAGE: Pwd <drive>

c:\>
<FF>

=== md and rd, nested, with their errors
@file a.txt alpha
@screen 82x50
--- keys
md new
md new
mkdir new\inner
md missing\sub
md a.txt
md con
md nul.txt
rd new
rd new\inner new
rd new
rd missing
rd a.txt
rmdir a.txt
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>md new

c:\>md new
Access Denied 'c:\new'

c:\>mkdir new\inner

c:\>md missing\sub
Invalid Path 'c:\missing\sub'

c:\>md a.txt
Access Denied 'c:\a.txt'

c:\>md con
Access Denied 'c:\con'

c:\>md nul.txt

c:\>rd new
Access Denied 'c:\new'

c:\>rd new\inner new
Removing c:\new\inner
Removing c:\new

c:\>rd new
Path not Found 'c:\new'

c:\>rd missing
Path not Found 'c:\missing'

c:\>rd a.txt

c:\>rmdir a.txt

c:\>
<FF>

=== rd of the current directory, of a parent and with wildcards
@mkdir d1/x
@mkdir d2
@mkdir d3
@screen 82x40
--- keys
cd d1\x
rd c:\d1\x
rd .
rd ..
cd \
rd d?
rd d1\x d1
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>cd d1\x

c:\d1\x>rd c:\d1\x
Cannot remove current directory 'c:\d1\x'

c:\d1\x>rd .
Cannot remove current directory 'c:\d1\x'

c:\d1\x>rd ..
Access Denied 'c:\d1'

c:\d1\x>cd \

c:\>rd d?
Access Denied 'c:\d1'

c:\>rd d1\x d1
Removing c:\d1\x
Removing c:\d1

c:\>
<FF>

=== cd: root, trailing backslash, parent, missing paths and files
@mkdir dos/sub
@file a.txt alpha
@screen 82x50
--- keys
cd dos\
pwd
cd sub
cd ..\..
cd c:\dos\
cd \
cd c:\dos\sub\
cd ..
cd \
cd missing
cd a.txt
cd dos\missing\deeper
cd c:
cd DOS
chdir ..
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>cd dos\

c:\dos>pwd
c:\dos

c:\dos>cd sub

c:\dos\sub>cd ..\..

c:\>cd c:\dos\

c:\dos>cd \

c:\>cd c:\dos\sub\

c:\dos\sub>cd ..

c:\dos>cd \

c:\>cd missing
Path not Found 'c:\missing'

c:\>cd a.txt
Path not Found 'c:\a.txt'

c:\>cd dos\missing\deeper
Path not Found 'c:\dos\missing\deeper'

c:\>cd c:

c:\>cd DOS

c:\dos>chdir ..

c:\>
<FF>

=== cd d:\work changes drive D and keeps the current drive
@mkdir ddrive/work
@args --drive=D:ddrive
@screen 82x40
--- keys
pwd d:
cd d:\work
pwd d:
pwd
d:
cd \
c:
cd d:work
pwd D:
cd d:\missing
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>pwd d:
d:\

c:\>cd d:\work

c:\>pwd d:
d:\work

c:\>pwd
c:\

c:\>d:

d:\work>cd \

d:\>c:

c:\>cd d:work

c:\>pwd D:
d:\work

c:\>cd d:\missing
Path not Found 'd:\missing'

c:\>
<FF>

=== the drive change: either case, missing and not-ready drives
@mkdir ddrive
@args --drive=D:ddrive --drive=E:nowhere
@mask \S*/vltr-[^/ ]+/ => <scratch>/
@screen 82x40
--- keys
d:
C:
D:
c:
q:
e:
pwd e:
pwd q:
cd e:\x
[:
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

Drive E: not ready: no directory <scratch>/nowhere

c:\>d:

d:\>C:

c:\>D:

d:\>c:

c:\>q:
Invalid Drive 'q:'

c:\>e:

c:\>pwd e:
Invalid Drive 'e:'

c:\>pwd q:
Invalid Drive 'q:'

c:\>cd e:\x
Cannot Change to Directory 'e:\x'

c:\>[:
Invalid Drive '[:'

c:\>
<FF>

=== names of 79 and 200 characters, device names, bytes above 127
@screen 82x50
--- keys
md c:\abcdefgh\abcdefgh\abcdefgh\abcdefgh\abcdefgh\abcdefgh.abc\abcde\abcdefgh.txt
md abcdefgh
md abcdefgh\abcdefgh
md abcdefgh\abcdefgh\abcdefgh
md abcdefgh\abcdefgh\abcdefgh\abcdefgh\abcdefgh
cd zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz
md zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz
md zzzzzzzzzzzz
cd zzzzzzzz
cd \
md prn
cd lpt1
rd aux
md café
cd CAFÉ
pwd
--- expect

c:\>md abcdefgh

c:\>md abcdefgh\abcdefgh

c:\>md abcdefgh\abcdefgh\abcdefgh

c:\>md abcdefgh\abcdefgh\abcdefgh\abcdefgh\abcdefgh
Invalid Path 'c:\abcdefgh\abcdefgh\abcdefgh\abcdefgh\abcdefgh'

c:\>cd zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz
zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz
zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz
Path not Found 'zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz
zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz
zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz'

c:\>md zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz
zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz
zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz
Invalid Path 'zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz
zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz
zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz'

c:\>md zzzzzzzzzzzz

c:\>cd zzzzzzzz

c:\zzzzzzzz>cd \

c:\>md prn
Access Denied 'c:\prn'

c:\>cd lpt1
Path not Found 'c:\lpt1'

c:\>rd aux
Path not Found 'c:\aux'

c:\>md café

c:\>cd CAFÉ

c:\cafÉ>pwd
c:\cafÉ

c:\cafÉ>
<FF>
