# attrib: showing and setting the DOS attributes. Hidden, system and archive
# live in the user.DOSATTRIB extended attribute, which the scratch file system
# of the test machine (/tmp, ext4) stores.
@rows console

=== showing: one line per file, directories only with /d
@file w/a.txt alpha
@file w/b.txt bravo
@file w/.hidden dot
@mkdir w/sub
@readonly w/b.txt
@screen 82x40
--- keys
attrib
attrib /d
cd w
attrib *.*
attrib /d *.*
attrib -d *.*
attrib nope.txt
attrib sub\nope.*
attrib prn
--- expect
Press F1 or enter 'HELP' for help

c:\>attrib
USAGE: Attrib [+|-][R|S|H|A] <file(s)>

c:\>attrib /d
USAGE: Attrib [+|-][R|S|H|A] <file(s)>

c:\>cd w

c:\w>attrib *.*
___A c:\w\a.txt
R__A c:\w\b.txt
_H_A c:\w\hidd~t35

c:\w>attrib /d *.*
___A c:\w\a.txt
R__A c:\w\b.txt
_H_A c:\w\hidd~t35
____ c:\w\sub

c:\w>attrib -d *.*
___A c:\w\a.txt
R__A c:\w\b.txt
_H_A c:\w\hidd~t35
____ c:\w\sub

c:\w>attrib nope.txt
File not Found 'c:\w\nope.txt'

c:\w>attrib sub\nope.*
File not Found 'c:\w\sub\nope.*'

c:\w>attrib prn
File not Found 'c:\w\prn'

c:\w>
<FF>

=== setting +r -r +h +s +a and clearing them again, in any case
@file a.txt alpha
@screen 82x50
--- keys
attrib +r a.txt
attrib -R a.txt
attrib +h a.txt
attrib +S a.txt
attrib -a a.txt
attrib a.txt
attrib +a -h -s a.txt
attrib +r +h +x a.txt
attrib -r -h a.txt
attrib +z a.txt
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>attrib +r a.txt
R__A c:\a.txt

c:\>attrib -R a.txt
___A c:\a.txt

c:\>attrib +h a.txt
_H_A c:\a.txt

c:\>attrib +S a.txt
_HSA c:\a.txt

c:\>attrib -a a.txt
_HS_ c:\a.txt

c:\>attrib a.txt
_HS_ c:\a.txt

c:\>attrib +a -h -s a.txt
___A c:\a.txt

c:\>attrib +r +h +x a.txt
RH_A c:\a.txt

c:\>attrib -r -h a.txt
___A c:\a.txt

c:\>attrib +z a.txt
___A c:\a.txt

c:\>
<FF>

=== a /d before a switch stops the changes; directories change only with /d
@file a.txt alpha
@mkdir sub
--- keys
attrib /d +h a.txt
attrib +h sub
attrib +h /d sub
attrib /d sub
attrib -h /d sub
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>attrib /d +h a.txt
___A c:\a.txt

c:\>attrib +h sub

c:\>attrib +h /d sub
_H__ c:\sub

c:\>attrib /d sub
_H__ c:\sub

c:\>attrib -h /d sub
____ c:\sub

c:\>
<FF>

=== a read-only file stays unwritable until -r
@file a.txt alpha
@has a.txt alpha
--- keys
attrib +r a.txt
echo more >> a.txt
attrib -r a.txt
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>attrib +r a.txt
R__A c:\a.txt

c:\>echo more >> a.txt
Access Denied 'c:\a.txt'

c:\>attrib -r a.txt
___A c:\a.txt

c:\>
<FF>

=== +h then a listing: the file is shown hidden, the others untouched
@file a.txt alpha
@file b.txt bravo
--- keys
attrib +h a.txt
attrib *.txt
attrib -h *.txt
attrib *.txt
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>attrib +h a.txt
_H_A c:\a.txt

c:\>attrib *.txt
_H_A c:\a.txt
___A c:\b.txt

c:\>attrib -h *.txt
___A c:\a.txt
___A c:\b.txt

c:\>attrib *.txt
___A c:\a.txt
___A c:\b.txt

c:\>
<FF>

=== names of 79 and 200 characters, and names with bytes above 127
@file abcdefgh/abcdefgh/abcdefgh/abcdefgh/abcdefgh/abcdefgh.abc/abcde/abcdefgh.txt fits
@file café.txt accent
@screen 82x40
--- keys
attrib +h c:\abcdefgh\abcdefgh\abcdefgh\abcdefgh\abcdefgh\abcdefgh.abc\abcde\abcdefgh.txt
attrib yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy
attrib +r café.txt
attrib c*.*
attrib -r CAFÉ.TXT
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>attrib +h c:\abcdefgh\abcdefgh\abcdefgh\abcdefgh\abcdefgh\abcdefgh.abc\abcde
\abcdefgh.txt
_H_A c:\abcdefgh\abcdefgh\abcdefgh\abcdefgh\abcdefgh\abcdefgh.abc\abcde\abcdefgh
.txt

c:\>attrib yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy
yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy
yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy
Path not Found 'yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy
yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy
yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy'

c:\>attrib +r café.txt
R__A c:\cafÉ.txt

c:\>attrib c*.*
R__A c:\cafÉ.txt

c:\>attrib -r CAFÉ.TXT
___A c:\cafÉ.txt

c:\>
<FF>
