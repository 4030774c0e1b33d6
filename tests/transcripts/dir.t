# dir: layouts, switches, sort orders, paging and totals.
@mask Serial number is [0-9A-F]{4}:[0-9A-F]{4} => Serial number is XXXX:XXXX
@mask ^ *[0-9][0-9,]* bytes free$ => <free> bytes free
@touchall 1992-01-15T09:30
@rows console

=== the long layout: sizes, attributes, dates, aliases of long names
@size sizes/empty.dat 0
@size sizes/n999.dat 999
@size sizes/n1234.txt 1234
@size sizes/n999999.dat 999999
@size sizes/big.bin 1500000
@size sizes/report.txt 1234
@touch sizes/report.txt 1992-07-03T09:05
@size sizes/dated 17
@touch sizes/dated 1992-03-07T14:05
@size sizes/A_Long_File_Name.text 5
@file sizes/Case.txt upper
@file sizes/case.TXT lower
@file sizes/locked.txt read only
@readonly sizes/locked.txt
@file sizes/secret.txt hidden
@dosattr sizes/secret.txt 0x22
@mkdir sizes/Sub
@screen 82x40
--- keys
dir sizes
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>dir sizes
 Volume in Drive C is unlabeled    Serial number is XXXX:XXXX
 Directory of c:\sizes\*.*
.            <DIR>     [....]   1-15-92   9:30
..           <DIR>     [....]   1-15-92   9:30
SUB          <DIR>     [....]   1-15-92   9:30
a_lo~z69 tex        5  [...A]   1-15-92   9:30
big      bin  1500000  [...A]   1-15-92   9:30
case     txt        5  [...A]   1-15-92   9:30
case~8bq txt        5  [...A]   1-15-92   9:30
dated              17  [...A]   3-07-92  14:05
empty    dat        0  [...A]   1-15-92   9:30
locked   txt        9  [R..A]   1-15-92   9:30
n1234    txt     1234  [...A]   1-15-92   9:30
n999     dat      999  [...A]   1-15-92   9:30
n999999  dat   999999  [...A]   1-15-92   9:30
report   txt     1234  [...A]   7-03-92   9:05
    2,503,507 bytes in 14 File(s)     2,539,520 bytes allocated
<free> bytes free

c:\>
<FF>

=== wide, four columns, two columns, bare
@size sizes/empty.dat 0
@size sizes/n999.dat 999
@size sizes/n1234.txt 1234
@size sizes/n999999.dat 999999
@size sizes/big.bin 1500000
@size sizes/noext 12345
@mkdir sizes/Sub
@screen 82x70
--- keys
dir sizes /w
dir sizes /4
dir sizes /2
dir sizes /b
dir sizes /b/w
dir sizes /b/4
--- expect

Press F1 or enter 'HELP' for help

c:\>dir sizes /w
 Volume in Drive C is unlabeled    Serial number is XXXX:XXXX
 Directory of c:\sizes\*.*
[.]            [..]           [SUB]          big.bin        empty.dat
n1234.txt      n999.dat       n999999.dat    noext
    2,514,577 bytes in 9 File(s)     2,531,328 bytes allocated
<free> bytes free

c:\>dir sizes /4
 Volume in Drive C is unlabeled    Serial number is XXXX:XXXX
 Directory of c:\sizes\*.*
.             <D>   ..            <D>   SUB           <D>   big.bin        1M
empty.dat      1K   n1234.txt      1K   n999.dat       1K   n999999.dat  999K
noext         12K
    2,514,577 bytes in 9 File(s)     2,531,328 bytes allocated
<free> bytes free

c:\>dir sizes /2
 Volume in Drive C is unlabeled    Serial number is XXXX:XXXX
 Directory of c:\sizes\*.*
.            <DIR>      1-15-92   9:30   ..           <DIR>      1-15-92   9:30
SUB          <DIR>      1-15-92   9:30   big      bin  1500000   1-15-92   9:30
empty    dat        0   1-15-92   9:30   n1234    txt     1234   1-15-92   9:30
n999     dat      999   1-15-92   9:30   n999999  dat   999999   1-15-92   9:30
noext           12345   1-15-92   9:30
    2,514,577 bytes in 9 File(s)     2,531,328 bytes allocated
<free> bytes free

c:\>dir sizes /b
SUB
big.bin
empty.dat
n1234.txt
n999.dat
n999999.dat
noext

c:\>dir sizes /b/w
[SUB]
big.bin
empty.dat
n1234.txt
n999.dat
n999999.dat
noext

c:\>dir sizes /b/4
SUB           <D>
big.bin        1M
empty.dat      1K
n1234.txt      1K
n999.dat       1K
n999999.dat  999K
noext         12K

c:\>
<FF>

=== the last layout switch wins; /1 goes back to one entry per line
@size sizes/a.txt 10
@size sizes/b.txt 20
@mkdir sizes/Sub
@screen 82x70
--- keys
dir sizes /w /4
dir sizes /4 /2
dir sizes /2 /w
dir sizes /w /1
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>dir sizes /w /4
 Volume in Drive C is unlabeled    Serial number is XXXX:XXXX
 Directory of c:\sizes\*.*
.             <D>   ..            <D>   SUB           <D>   a.txt          1K
b.txt          1K
           30 bytes in 5 File(s)     8,192 bytes allocated
<free> bytes free

c:\>dir sizes /4 /2
 Volume in Drive C is unlabeled    Serial number is XXXX:XXXX
 Directory of c:\sizes\*.*
.            <DIR>      1-15-92   9:30   ..           <DIR>      1-15-92   9:30
SUB          <DIR>      1-15-92   9:30   a        txt       10   1-15-92   9:30
b        txt       20   1-15-92   9:30
           30 bytes in 5 File(s)     8,192 bytes allocated
<free> bytes free

c:\>dir sizes /2 /w
 Volume in Drive C is unlabeled    Serial number is XXXX:XXXX
 Directory of c:\sizes\*.*
[.]            [..]           [SUB]          a.txt          b.txt
           30 bytes in 5 File(s)     8,192 bytes allocated
<free> bytes free

c:\>dir sizes /w /1
 Volume in Drive C is unlabeled    Serial number is XXXX:XXXX
 Directory of c:\sizes\*.*
.            <DIR>     [....]   1-15-92   9:30
..           <DIR>     [....]   1-15-92   9:30
SUB          <DIR>     [....]   1-15-92   9:30
a        txt       10  [...A]   1-15-92   9:30
b        txt       20  [...A]   1-15-92   9:30
           30 bytes in 5 File(s)     8,192 bytes allocated
<free> bytes free

c:\>
<FF>

=== /u keeps the case DOS gives, /n drops the attribute column, /t shows totals only
@size sizes/a.txt 10
@size sizes/b.txt 4097
@mkdir sizes/Sub
@screen 82x70
--- keys
dir sizes /u
dir sizes /n
dir sizes /t
dir sizes /w /p /t
dir sizes /t /w
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>dir sizes /u
 Volume in Drive C is unlabeled    Serial number is XXXX:XXXX
 Directory of C:\SIZES\*.*
.            <DIR>     [....]   1-15-92   9:30
..           <DIR>     [....]   1-15-92   9:30
SUB          <DIR>     [....]   1-15-92   9:30
A        TXT       10  [...A]   1-15-92   9:30
B        TXT     4097  [...A]   1-15-92   9:30
        4,107 bytes in 5 File(s)     12,288 bytes allocated
<free> bytes free

c:\>dir sizes /n
 Volume in Drive C is unlabeled    Serial number is XXXX:XXXX
 Directory of c:\sizes\*.*
.            <DIR>      1-15-92   9:30
..           <DIR>      1-15-92   9:30
SUB          <DIR>      1-15-92   9:30
a        txt       10   1-15-92   9:30
b        txt     4097   1-15-92   9:30
        4,107 bytes in 5 File(s)     12,288 bytes allocated
<free> bytes free

c:\>dir sizes /t
 Directory of c:\sizes\*.*
        4,107 bytes in 5 File(s)     12,288 bytes allocated
<free> bytes free

c:\>dir sizes /w /p /t
 Directory of c:\sizes\*.*
        4,107 bytes in 5 File(s)     12,288 bytes allocated
<free> bytes free

c:\>dir sizes /t /w
 Directory of c:\sizes\*.*
        4,107 bytes in 5 File(s)     12,288 bytes allocated
<free> bytes free

c:\>
<FF>

=== attribute filters: /h, /a, /ah, /as, /ahs, /ar
@file attrs/plain.txt p
@file attrs/hidden.txt h
@dosattr attrs/hidden.txt 0x22
@file attrs/system.sys s
@dosattr attrs/system.sys 0x24
@file attrs/both.sys hs
@dosattr attrs/both.sys 0x26
@file attrs/readonly.txt r
@readonly attrs/readonly.txt
@file attrs/noarch.txt n
@dosattr attrs/noarch.txt 0x0
@mkdir attrs/Dir
@mkdir attrs/HidDir
@dosattr attrs/HidDir 0x12
@screen 82x120
--- keys
dir attrs /b
dir attrs /b /h
dir attrs /b /a
dir attrs /b /ah
dir attrs /b /as
dir attrs /b /ahs
dir attrs /b /ar
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>dir attrs /b
DIR
noarch.txt
plain.txt
readonly.txt

c:\>dir attrs /b /h
DIR
HIDDIR
both.sys
hidden.txt
noarch.txt
plain.txt
readonly.txt
system.sys

c:\>dir attrs /b /a
DIR
HIDDIR
both.sys
hidden.txt
noarch.txt
plain.txt
readonly.txt
system.sys

c:\>dir attrs /b /ah
HIDDIR
both.sys
hidden.txt

c:\>dir attrs /b /as
both.sys
system.sys

c:\>dir attrs /b /ahs
both.sys

c:\>dir attrs /b /ar
readonly.txt

c:\>
<FF>

=== attribute filters: /ad, /aa, /a-d, /a:-h, /a-hs, /ad-d, and the column of each
@file attrs/plain.txt p
@file attrs/hidden.txt h
@dosattr attrs/hidden.txt 0x22
@file attrs/system.sys s
@dosattr attrs/system.sys 0x24
@file attrs/both.sys hs
@dosattr attrs/both.sys 0x26
@file attrs/readonly.txt r
@readonly attrs/readonly.txt
@file attrs/noarch.txt n
@dosattr attrs/noarch.txt 0x0
@mkdir attrs/Dir
@mkdir attrs/HidDir
@dosattr attrs/HidDir 0x12
@screen 82x120
--- keys
dir attrs /b /ad
dir attrs /b /aa
dir attrs /b /a-d
dir attrs /b /a:-h
dir attrs /b /a-hs
dir attrs /b /ad-d
dir attrs /a /n
dir attrs\*.* /a
--- expect
system.sys

c:\>dir attrs /b /a:-h
DIR
noarch.txt
plain.txt
readonly.txt
system.sys

c:\>dir attrs /b /a-hs
DIR
noarch.txt
plain.txt
readonly.txt
system.sys

c:\>dir attrs /b /ad-d
DIR
HIDDIR
both.sys
hidden.txt
noarch.txt
plain.txt
readonly.txt
system.sys

c:\>dir attrs /a /n
 Volume in Drive C is unlabeled    Serial number is XXXX:XXXX
 Directory of c:\attrs\*.*
.            <DIR>      1-15-92   9:30
..           <DIR>      1-15-92   9:30
DIR          <DIR>      1-15-92   9:30
HIDDIR       <DIR>      1-15-92   9:30
both     sys        2   1-15-92   9:30
hidden   txt        1   1-15-92   9:30
noarch   txt        1   1-15-92   9:30
plain    txt        1   1-15-92   9:30
readonly txt        1   1-15-92   9:30
system   sys        1   1-15-92   9:30
            7 bytes in 10 File(s)     24,576 bytes allocated
<free> bytes free

c:\>dir attrs\*.* /a
 Volume in Drive C is unlabeled    Serial number is XXXX:XXXX
 Directory of c:\attrs\*.*
.            <DIR>     [....]   1-15-92   9:30
..           <DIR>     [....]   1-15-92   9:30
DIR          <DIR>     [....]   1-15-92   9:30
HIDDIR       <DIR>     [.H..]   1-15-92   9:30
both     sys        2  [.HSA]   1-15-92   9:30
hidden   txt        1  [.H.A]   1-15-92   9:30
noarch   txt        1  [....]   1-15-92   9:30
plain    txt        1  [...A]   1-15-92   9:30
readonly txt        1  [R..A]   1-15-92   9:30
system   sys        1  [..SA]   1-15-92   9:30
            7 bytes in 10 File(s)     24,576 bytes allocated
<free> bytes free

c:\>
<FF>

=== sort orders by name, extension and date
@size sorts/b.txt 300
@touch sorts/b.txt 1992-03-01T10:00
@size sorts/a.zip 100
@touch sorts/a.zip 1992-05-01T10:00
@size sorts/c.doc 200
@touch sorts/c.doc 1991-12-24T18:30
@size sorts/d 50
@touch sorts/d 1992-03-01T09:59
@mkdir sorts/Zdir
@mkdir sorts/Adir
@screen 82x200
--- keys
dir sorts /2
dir sorts /b /on
dir sorts /b /o-n
dir sorts /b /oe
dir sorts /b /o:-e
dir sorts /b /od
dir sorts /b /o-d
--- expect
c:\>dir sorts /2
 Volume in Drive C is unlabeled    Serial number is XXXX:XXXX
 Directory of c:\sorts\*.*
.            <DIR>      1-15-92   9:30   ..           <DIR>      1-15-92   9:30
ADIR         <DIR>      1-15-92   9:30   ZDIR         <DIR>      1-15-92   9:30
a        zip      100   5-01-92  10:00   b        txt      300   3-01-92  10:00
c        doc      200  12-24-91  18:30   d                  50   3-01-92   9:59
          650 bytes in 8 File(s)     16,384 bytes allocated
<free> bytes free

c:\>dir sorts /b /on
a.zip
ADIR
b.txt
c.doc
d
ZDIR

c:\>dir sorts /b /o-n
ZDIR
d
c.doc
b.txt
ADIR
a.zip

c:\>dir sorts /b /oe
ADIR
d
ZDIR
c.doc
b.txt
a.zip

c:\>dir sorts /b /o:-e
a.zip
b.txt
c.doc
d
ZDIR
ADIR

c:\>dir sorts /b /od
c.doc
ADIR
ZDIR
d
b.txt
a.zip

c:\>dir sorts /b /o-d
a.zip
b.txt
d
ZDIR
ADIR
c.doc

c:\>
<FF>

=== sort orders by size and by kind, DOS order, and sums without a key
@size sorts/b.txt 300
@touch sorts/b.txt 1992-03-01T10:00
@size sorts/a.zip 100
@touch sorts/a.zip 1992-05-01T10:00
@size sorts/c.doc 200
@touch sorts/c.doc 1991-12-24T18:30
@size sorts/d 50
@touch sorts/d 1992-03-01T09:59
@mkdir sorts/Zdir
@mkdir sorts/Adir
@screen 82x200
--- keys
dir sorts /b /os
dir sorts /b /o-s
dir sorts /b /og
dir sorts /b /o-g
dir sorts /b /ou
dir sorts /b /onx
dir sorts /b /on /os
--- expect
Press F1 or enter 'HELP' for help

c:\>dir sorts /b /os
ADIR
ZDIR
d
a.zip
c.doc
b.txt

c:\>dir sorts /b /o-s
b.txt
c.doc
a.zip
d
ZDIR
ADIR

c:\>dir sorts /b /og
ADIR
ZDIR
a.zip
b.txt
c.doc
d

c:\>dir sorts /b /o-g
a.zip
b.txt
c.doc
d
ADIR
ZDIR

c:\>dir sorts /b /ou
a.zip
ADIR
b.txt
c.doc
d
ZDIR

c:\>dir sorts /b /onx
a.zip
ADIR
b.txt
c.doc
d
ZDIR

c:\>dir sorts /b /on /os
a.zip
ADIR
b.txt
c.doc
d
ZDIR

c:\>
<FF>

=== invalid switches are reported one by one and nothing is listed
@file x.txt x
--- keys
dir /x
dir /o
dir /ox /o- /ou-
dir /o-u
dir /ak
dir /a- x.txt
dir /ah- /sx
dir / -
dir -b x.txt
--- expect
Invalid Parameter '/o'

c:\>dir /ox /o- /ou-
Invalid Parameter '/ox'
Invalid Parameter '/o-'

c:\>dir /o-u
Invalid Parameter '/o-u'

c:\>dir /ak
Invalid Parameter '/ak'

c:\>dir /a- x.txt
Invalid Parameter '/a-'

c:\>dir /ah- /sx
Invalid Parameter '/ah-'
Invalid Parameter '/sx'

c:\>dir / -
Invalid Parameter '/'
Invalid Parameter '-'

c:\>dir -b x.txt
x.txt

c:\>
<FF>

=== no match: File not Found with the lower-case path, then totals of zero
@mkdir work
--- keys
dir nothing*
dir work\nothing*
dir nothing* /b
dir nothing* /t
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>dir nothing*
 Volume in Drive C is unlabeled    Serial number is XXXX:XXXX
File not Found 'c:\nothing*.*'
            0 bytes in 0 File(s)     0 bytes allocated
<free> bytes free

c:\>dir work\nothing*
 Volume in Drive C is unlabeled    Serial number is XXXX:XXXX
File not Found 'c:\work\nothing*.*'
            0 bytes in 0 File(s)     0 bytes allocated
<free> bytes free

c:\>dir nothing* /b
File not Found 'c:\nothing*.*'

c:\>dir nothing* /t
File not Found 'c:\nothing*.*'
            0 bytes in 0 File(s)     0 bytes allocated
<free> bytes free

c:\>
<FF>

=== patterns: a directory, a name without extension, a path with wildcards, another drive
@file work/a.txt a
@file work/b.doc b
@file work/foo.txt foo
@file work/foo f
@mkdir work/sub
@file other/d.txt d
@drive D: other
@screen 82x120
--- keys
dir work
dir work\foo
dir work\*.txt
dir c:\work\a*.*
dir d:
dir d:\*.txt
dir q:
dir q:\work
--- expect
Press F1 or enter 'HELP' for help

c:\>dir work
 Volume in Drive C is unlabeled    Serial number is XXXX:XXXX
 Directory of c:\work\*.*
.            <DIR>     [....]   1-15-92   9:30
..           <DIR>     [....]   1-15-92   9:30
SUB          <DIR>     [....]   1-15-92   9:30
a        txt        1  [...A]   1-15-92   9:30
b        doc        1  [...A]   1-15-92   9:30
foo                 1  [...A]   1-15-92   9:30
foo      txt        3  [...A]   1-15-92   9:30
            6 bytes in 7 File(s)     16,384 bytes allocated
<free> bytes free

c:\>dir work\foo
 Volume in Drive C is unlabeled    Serial number is XXXX:XXXX
 Directory of c:\work\foo.*
foo                 1  [...A]   1-15-92   9:30
foo      txt        3  [...A]   1-15-92   9:30
            4 bytes in 2 File(s)     8,192 bytes allocated
<free> bytes free

c:\>dir work\*.txt
 Volume in Drive C is unlabeled    Serial number is XXXX:XXXX
 Directory of c:\work\*.txt
a        txt        1  [...A]   1-15-92   9:30
foo      txt        3  [...A]   1-15-92   9:30
            4 bytes in 2 File(s)     8,192 bytes allocated
<free> bytes free

c:\>dir c:\work\a*.*
 Volume in Drive C is unlabeled    Serial number is XXXX:XXXX
 Directory of c:\work\a*.*
a        txt        1  [...A]   1-15-92   9:30
            1 bytes in 1 File(s)     4,096 bytes allocated
<free> bytes free

c:\>dir d:
 Volume in Drive D is unlabeled    Serial number is XXXX:XXXX
 Directory of d:\*.*
d        txt        1  [...A]   1-15-92   9:30
            1 bytes in 1 File(s)     4,096 bytes allocated
<free> bytes free

c:\>dir d:\*.txt
 Volume in Drive D is unlabeled    Serial number is XXXX:XXXX
 Directory of d:\*.txt
d        txt        1  [...A]   1-15-92   9:30
            1 bytes in 1 File(s)     4,096 bytes allocated
<free> bytes free

c:\>dir q:
Invalid Drive 'q:'

c:\>dir q:\work
Invalid Drive 'q:'

c:\>
<FF>

=== a volume label from SYSTEM.INI
@file windows/system.ini [drives]\nClabel=Velbrin\n
@file a.txt a
--- keys
dir a.txt
dir
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>dir a.txt
 Volume in Drive C is     VELBRIN    Serial number is XXXX:XXXX
 Directory of c:\a.txt
a        txt        1  [...A]   1-15-92   9:30
            1 bytes in 1 File(s)     4,096 bytes allocated
<free> bytes free

c:\>dir
 Volume in Drive C is     VELBRIN    Serial number is XXXX:XXXX
 Directory of c:\*.*
WINDOWS      <DIR>     [....]   1-15-92   9:30
a        txt        1  [...A]   1-15-92   9:30
            1 bytes in 2 File(s)     4,096 bytes allocated
<free> bytes free

c:\>
<FF>

=== 600 files in one directory: every one is listed and counted
@many big 600 f%03d.txt
@size big/f600.txt 1000
@screen 82x70
--- keys
dir big /t
dir big\f5*.txt /4
dir big /w
--- expect
f329.txt       f330.txt       f331.txt       f332.txt       f333.txt
f334.txt       f335.txt       f336.txt       f337.txt       f338.txt
f339.txt       f340.txt       f341.txt       f342.txt       f343.txt
f344.txt       f345.txt       f346.txt       f347.txt       f348.txt
f349.txt       f350.txt       f351.txt       f352.txt       f353.txt
f354.txt       f355.txt       f356.txt       f357.txt       f358.txt
f359.txt       f360.txt       f361.txt       f362.txt       f363.txt
f364.txt       f365.txt       f366.txt       f367.txt       f368.txt
f369.txt       f370.txt       f371.txt       f372.txt       f373.txt
f374.txt       f375.txt       f376.txt       f377.txt       f378.txt
f379.txt       f380.txt       f381.txt       f382.txt       f383.txt
f384.txt       f385.txt       f386.txt       f387.txt       f388.txt
f389.txt       f390.txt       f391.txt       f392.txt       f393.txt
f394.txt       f395.txt       f396.txt       f397.txt       f398.txt
f399.txt       f400.txt       f401.txt       f402.txt       f403.txt
f404.txt       f405.txt       f406.txt       f407.txt       f408.txt
f409.txt       f410.txt       f411.txt       f412.txt       f413.txt
f414.txt       f415.txt       f416.txt       f417.txt       f418.txt
f419.txt       f420.txt       f421.txt       f422.txt       f423.txt
f424.txt       f425.txt       f426.txt       f427.txt       f428.txt
f429.txt       f430.txt       f431.txt       f432.txt       f433.txt
f434.txt       f435.txt       f436.txt       f437.txt       f438.txt
f439.txt       f440.txt       f441.txt       f442.txt       f443.txt
f444.txt       f445.txt       f446.txt       f447.txt       f448.txt
f449.txt       f450.txt       f451.txt       f452.txt       f453.txt
f454.txt       f455.txt       f456.txt       f457.txt       f458.txt
f459.txt       f460.txt       f461.txt       f462.txt       f463.txt
f464.txt       f465.txt       f466.txt       f467.txt       f468.txt
f469.txt       f470.txt       f471.txt       f472.txt       f473.txt
f474.txt       f475.txt       f476.txt       f477.txt       f478.txt
f479.txt       f480.txt       f481.txt       f482.txt       f483.txt
f484.txt       f485.txt       f486.txt       f487.txt       f488.txt
f489.txt       f490.txt       f491.txt       f492.txt       f493.txt
f494.txt       f495.txt       f496.txt       f497.txt       f498.txt
f499.txt       f500.txt       f501.txt       f502.txt       f503.txt
f504.txt       f505.txt       f506.txt       f507.txt       f508.txt
f509.txt       f510.txt       f511.txt       f512.txt       f513.txt
f514.txt       f515.txt       f516.txt       f517.txt       f518.txt
f519.txt       f520.txt       f521.txt       f522.txt       f523.txt
f524.txt       f525.txt       f526.txt       f527.txt       f528.txt
f529.txt       f530.txt       f531.txt       f532.txt       f533.txt
f534.txt       f535.txt       f536.txt       f537.txt       f538.txt
f539.txt       f540.txt       f541.txt       f542.txt       f543.txt
f544.txt       f545.txt       f546.txt       f547.txt       f548.txt
f549.txt       f550.txt       f551.txt       f552.txt       f553.txt
f554.txt       f555.txt       f556.txt       f557.txt       f558.txt
f559.txt       f560.txt       f561.txt       f562.txt       f563.txt
f564.txt       f565.txt       f566.txt       f567.txt       f568.txt
f569.txt       f570.txt       f571.txt       f572.txt       f573.txt
f574.txt       f575.txt       f576.txt       f577.txt       f578.txt
f579.txt       f580.txt       f581.txt       f582.txt       f583.txt
f584.txt       f585.txt       f586.txt       f587.txt       f588.txt
f589.txt       f590.txt       f591.txt       f592.txt       f593.txt
f594.txt       f595.txt       f596.txt       f597.txt       f598.txt
f599.txt       f600.txt
        1,000 bytes in 602 File(s)     4,096 bytes allocated
<free> bytes free

c:\>
<FF>

=== /p pauses after each page of R - 2 lines; each pause takes one key
@many big 30 f%03d.txt
@screen 82x16
--- keys
dir big /p
{snap}x{snap}y{snap}
--- expect
 Directory of c:\big\*.*
.            <DIR>     [....]   1-15-92   9:30
..           <DIR>     [....]   1-15-92   9:30
f001     txt        0  [...A]   1-15-92   9:30
f002     txt        0  [...A]   1-15-92   9:30
f003     txt        0  [...A]   1-15-92   9:30
f004     txt        0  [...A]   1-15-92   9:30
f005     txt        0  [...A]   1-15-92   9:30
f006     txt        0  [...A]   1-15-92   9:30
f007     txt        0  [...A]   1-15-92   9:30
f008     txt        0  [...A]   1-15-92   9:30
f009     txt        0  [...A]   1-15-92   9:30
Press any key to continue...
<FF>
Press any key to continue...
f010     txt        0  [...A]   1-15-92   9:30
f011     txt        0  [...A]   1-15-92   9:30
f012     txt        0  [...A]   1-15-92   9:30
f013     txt        0  [...A]   1-15-92   9:30
f014     txt        0  [...A]   1-15-92   9:30
f015     txt        0  [...A]   1-15-92   9:30
f016     txt        0  [...A]   1-15-92   9:30
f017     txt        0  [...A]   1-15-92   9:30
f018     txt        0  [...A]   1-15-92   9:30
f019     txt        0  [...A]   1-15-92   9:30
f020     txt        0  [...A]   1-15-92   9:30
Press any key to continue...
<FF>
f022     txt        0  [...A]   1-15-92   9:30
f023     txt        0  [...A]   1-15-92   9:30
f024     txt        0  [...A]   1-15-92   9:30
f025     txt        0  [...A]   1-15-92   9:30
f026     txt        0  [...A]   1-15-92   9:30
f027     txt        0  [...A]   1-15-92   9:30
f028     txt        0  [...A]   1-15-92   9:30
f029     txt        0  [...A]   1-15-92   9:30
f030     txt        0  [...A]   1-15-92   9:30
            0 bytes in 32 File(s)     0 bytes allocated
<free> bytes free

c:\>
<FF>
f024     txt        0  [...A]   1-15-92   9:30
f025     txt        0  [...A]   1-15-92   9:30
f026     txt        0  [...A]   1-15-92   9:30
f027     txt        0  [...A]   1-15-92   9:30
f028     txt        0  [...A]   1-15-92   9:30
f029     txt        0  [...A]   1-15-92   9:30
f030     txt        0  [...A]   1-15-92   9:30
            0 bytes in 32 File(s)     0 bytes allocated
<free> bytes free

c:\>

c:\>
<FF>

=== /p pauses after 5(R-2) entries when wide, 4(R-2) in four columns, 2(R-2) in two
@many big 60 f%03d.txt
@screen 82x16
--- keys
dir big /w /p
{snap}a
dir big /4 /p
{snap}b
dir big /2 /p
{snap}cd{snap}
--- expect
 Directory of c:\big\*.*
[.]            [..]           f001.txt       f002.txt       f003.txt
f004.txt       f005.txt       f006.txt       f007.txt       f008.txt
f009.txt       f010.txt       f011.txt       f012.txt       f013.txt
f014.txt       f015.txt       f016.txt       f017.txt       f018.txt
f019.txt       f020.txt       f021.txt       f022.txt       f023.txt
f024.txt       f025.txt       f026.txt       f027.txt       f028.txt
f029.txt       f030.txt       f031.txt       f032.txt       f033.txt
f034.txt       f035.txt       f036.txt       f037.txt       f038.txt
f039.txt       f040.txt       f041.txt       f042.txt       f043.txt
f044.txt       f045.txt       f046.txt       f047.txt       f048.txt
f049.txt       f050.txt       f051.txt       f052.txt       f053.txt
Press any key to continue...
<FF>
 Directory of c:\big\*.*
.             <D>   ..            <D>   f001.txt       1K   f002.txt       1K
f003.txt       1K   f004.txt       1K   f005.txt       1K   f006.txt       1K
f007.txt       1K   f008.txt       1K   f009.txt       1K   f010.txt       1K
f011.txt       1K   f012.txt       1K   f013.txt       1K   f014.txt       1K
f015.txt       1K   f016.txt       1K   f017.txt       1K   f018.txt       1K
f019.txt       1K   f020.txt       1K   f021.txt       1K   f022.txt       1K
f023.txt       1K   f024.txt       1K   f025.txt       1K   f026.txt       1K
f027.txt       1K   f028.txt       1K   f029.txt       1K   f030.txt       1K
f031.txt       1K   f032.txt       1K   f033.txt       1K   f034.txt       1K
f035.txt       1K   f036.txt       1K   f037.txt       1K   f038.txt       1K
f039.txt       1K   f040.txt       1K   f041.txt       1K   f042.txt       1K
Press any key to continue...
<FF>
 Directory of c:\big\*.*
.            <DIR>      1-15-92   9:30   ..           <DIR>      1-15-92   9:30
f001     txt        0   1-15-92   9:30   f002     txt        0   1-15-92   9:30
f003     txt        0   1-15-92   9:30   f004     txt        0   1-15-92   9:30
f005     txt        0   1-15-92   9:30   f006     txt        0   1-15-92   9:30
f007     txt        0   1-15-92   9:30   f008     txt        0   1-15-92   9:30
f009     txt        0   1-15-92   9:30   f010     txt        0   1-15-92   9:30
f011     txt        0   1-15-92   9:30   f012     txt        0   1-15-92   9:30
f013     txt        0   1-15-92   9:30   f014     txt        0   1-15-92   9:30
f015     txt        0   1-15-92   9:30   f016     txt        0   1-15-92   9:30
f017     txt        0   1-15-92   9:30   f018     txt        0   1-15-92   9:30
f019     txt        0   1-15-92   9:30   f020     txt        0   1-15-92   9:30
Press any key to continue...
<FF>
f043     txt        0   1-15-92   9:30   f044     txt        0   1-15-92   9:30
f045     txt        0   1-15-92   9:30   f046     txt        0   1-15-92   9:30
f047     txt        0   1-15-92   9:30   f048     txt        0   1-15-92   9:30
f049     txt        0   1-15-92   9:30   f050     txt        0   1-15-92   9:30
f051     txt        0   1-15-92   9:30   f052     txt        0   1-15-92   9:30
f053     txt        0   1-15-92   9:30   f054     txt        0   1-15-92   9:30
f055     txt        0   1-15-92   9:30   f056     txt        0   1-15-92   9:30
f057     txt        0   1-15-92   9:30   f058     txt        0   1-15-92   9:30
f059     txt        0   1-15-92   9:30   f060     txt        0   1-15-92   9:30
            0 bytes in 62 File(s)     0 bytes allocated
<free> bytes free

c:\>
<FF>
f047     txt        0   1-15-92   9:30   f048     txt        0   1-15-92   9:30
f049     txt        0   1-15-92   9:30   f050     txt        0   1-15-92   9:30
f051     txt        0   1-15-92   9:30   f052     txt        0   1-15-92   9:30
f053     txt        0   1-15-92   9:30   f054     txt        0   1-15-92   9:30
f055     txt        0   1-15-92   9:30   f056     txt        0   1-15-92   9:30
f057     txt        0   1-15-92   9:30   f058     txt        0   1-15-92   9:30
f059     txt        0   1-15-92   9:30   f060     txt        0   1-15-92   9:30
            0 bytes in 62 File(s)     0 bytes allocated
<free> bytes free

c:\>

c:\>
<FF>

=== /p in the bare layout pauses after R - 2 names, whatever the decoration
@many big 25 f%03d.txt
@screen 82x16
--- keys
dir big /b /w /p
{snap}ab{snap}
--- expect
Press F1 or enter 'HELP' for help

c:\>dir big /b /w /p
f001.txt
f002.txt
f003.txt
f004.txt
f005.txt
f006.txt
f007.txt
f008.txt
f009.txt
Press any key to continue...
<FF>
f016.txt
f017.txt
f018.txt
f019.txt
f020.txt
Press any key to continue...
f021.txt
f022.txt
f023.txt
f024.txt
f025.txt

c:\>
<FF>
f018.txt
f019.txt
f020.txt
Press any key to continue...
f021.txt
f022.txt
f023.txt
f024.txt
f025.txt

c:\>

c:\>
<FF>

=== dir /s lists every directory of the tree, each with its own header and totals
@file tree/a.txt a
@file tree/one/b.txt bb
@file tree/one/c.bak ccc
@file tree/one/deep/d.txt dddd
@file tree/two/e.bak eeeee
@mkdir tree/empty
@screen 82x120
--- keys
dir tree /s
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>dir tree /s
 Volume in Drive C is unlabeled    Serial number is XXXX:XXXX
 Directory of c:\tree\*.*
.            <DIR>     [....]   1-15-92   9:30
..           <DIR>     [....]   1-15-92   9:30
EMPTY        <DIR>     [....]   1-15-92   9:30
ONE          <DIR>     [....]   1-15-92   9:30
TWO          <DIR>     [....]   1-15-92   9:30
a        txt        1  [...A]   1-15-92   9:30
            1 bytes in 6 File(s)     4,096 bytes allocated
<free> bytes free

 Volume in Drive C is unlabeled    Serial number is XXXX:XXXX
 Directory of c:\tree\empty\*.*
.            <DIR>     [....]   1-15-92   9:30
..           <DIR>     [....]   1-15-92   9:30
            0 bytes in 2 File(s)     0 bytes allocated
<free> bytes free

 Volume in Drive C is unlabeled    Serial number is XXXX:XXXX
 Directory of c:\tree\one\*.*
.            <DIR>     [....]   1-15-92   9:30
..           <DIR>     [....]   1-15-92   9:30
DEEP         <DIR>     [....]   1-15-92   9:30
b        txt        2  [...A]   1-15-92   9:30
c        bak        3  [...A]   1-15-92   9:30
            5 bytes in 5 File(s)     8,192 bytes allocated
<free> bytes free

 Volume in Drive C is unlabeled    Serial number is XXXX:XXXX
 Directory of c:\tree\one\deep\*.*
.            <DIR>     [....]   1-15-92   9:30
..           <DIR>     [....]   1-15-92   9:30
d        txt        4  [...A]   1-15-92   9:30
            4 bytes in 3 File(s)     4,096 bytes allocated
<free> bytes free

 Volume in Drive C is unlabeled    Serial number is XXXX:XXXX
 Directory of c:\tree\two\*.*
.            <DIR>     [....]   1-15-92   9:30
..           <DIR>     [....]   1-15-92   9:30
e        bak        5  [...A]   1-15-92   9:30
            5 bytes in 3 File(s)     4,096 bytes allocated
<free> bytes free

c:\>
<FF>

=== dir /s with a pattern lists its matches in every directory, with or without totals
@file tree/a.txt a
@file tree/one/b.txt bb
@file tree/one/c.bak ccc
@file tree/one/deep/d.txt dddd
@file tree/two/e.bak eeeee
@mkdir tree/empty
@screen 82x120
--- keys
dir tree\*.txt /s /b
dir tree /s /t
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>dir tree\*.txt /s /b
a.txt
File not Found 'c:\tree\empty\*.txt'
b.txt
d.txt
File not Found 'c:\tree\two\*.txt'

c:\>dir tree /s /t
 Directory of c:\tree\*.*
            1 bytes in 6 File(s)     4,096 bytes allocated
<free> bytes free

 Directory of c:\tree\empty\*.*
            0 bytes in 2 File(s)     0 bytes allocated
<free> bytes free

 Directory of c:\tree\one\*.*
            5 bytes in 5 File(s)     8,192 bytes allocated
<free> bytes free

 Directory of c:\tree\one\deep\*.*
            4 bytes in 3 File(s)     4,096 bytes allocated
<free> bytes free

 Directory of c:\tree\two\*.*
            5 bytes in 3 File(s)     4,096 bytes allocated
<free> bytes free

c:\>
<FF>

=== dir /s from the current directory, and with a pattern without directory
@file a.txt a
@file sub/b.txt bb
@file sub/c.doc c
@screen 82x120
--- keys
dir /s /b
dir *.txt /s /n
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>dir /s /b
SUB
WINDOWS
a.txt
b.txt
c.doc

c:\>dir *.txt /s /n
 Volume in Drive C is unlabeled    Serial number is XXXX:XXXX
 Directory of c:\*.txt
a        txt        1   1-15-92   9:30
            1 bytes in 1 File(s)     4,096 bytes allocated
<free> bytes free

 Volume in Drive C is unlabeled    Serial number is XXXX:XXXX
 Directory of c:\sub\*.txt
b        txt        2   1-15-92   9:30
            2 bytes in 1 File(s)     4,096 bytes allocated
<free> bytes free

 Volume in Drive C is unlabeled    Serial number is XXXX:XXXX
File not Found 'c:\windows\*.txt'
            0 bytes in 0 File(s)     0 bytes allocated
<free> bytes free

c:\>
<FF>

=== a symbolic link back into the tree is listed once and not walked again
@file loop/a.txt a
@mkdir loop/sub
@symlink loop/sub/up ..
@symlink loop/self .
@screen 82x120
--- keys
dir loop /s /b
dir loop /s /w
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>dir loop /s /b
SELF
SUB
a.txt
UP

c:\>dir loop /s /w
 Volume in Drive C is unlabeled    Serial number is XXXX:XXXX
 Directory of c:\loop\*.*
[.]            [..]           [SELF]         [SUB]          a.txt
            1 bytes in 5 File(s)     4,096 bytes allocated
<free> bytes free

 Volume in Drive C is unlabeled    Serial number is XXXX:XXXX
 Directory of c:\loop\sub\*.*
[.]            [..]           [UP]
            0 bytes in 3 File(s)     0 bytes allocated
<free> bytes free

c:\>
<FF>

=== directories too deep for DOS names are reported and not walked
@file deep/aaaaaaaa/bbbbbbbb/cccccccc/dddddddd/eeeeeeee/ffffffff/gggggggg/x.txt x
@file deep/aaaaaaaa/bbbbbbbb/cccccccc/dddddddd/eeeeeeee/ffffffff/gggggggg/hhhhhhhh/y.txt y
@screen 82x120
--- keys
dir deep /s /b
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>dir deep /s /b
AAAAAAAA
BBBBBBBB
CCCCCCCC
DDDDDDDD
EEEEEEEE
FFFFFFFF
GGGGGGGG
Invalid Path 'c:\deep\aaaaaaaa\bbbbbbbb\cccccccc\dddddddd\eeeeeeee\ffffffff\gggg
gggg'

c:\>
<FF>

=== a directory that cannot be read is reported as such
@unprivileged
@file open/a.txt a
@file locked/secret.txt s
@chmod locked 000
@screen 82x60
--- keys
dir locked
dir locked /b
dir /s /b
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>dir locked
 Volume in Drive C is unlabeled    Serial number is XXXX:XXXX
Access Denied 'c:\locked\*.*'
            0 bytes in 0 File(s)     0 bytes allocated
<free> bytes free

c:\>dir locked /b
Access Denied 'c:\locked\*.*'

c:\>dir /s /b
LOCKED
OPEN
WINDOWS
Access Denied 'c:\locked\*.*'
a.txt

c:\>
<FF>

=== dir into a file and into nul
@file a.txt a
@size b.dat 1500000
@has out.txt  Volume in Drive C is unlabeled    Serial number is XXXX:XXXX\r\n Directory of c:\\*.dat\r\nb        dat  1500000  [...A]   1-15-92   9:30\r\n    1,500,000 bytes in 1 File(s)     1,503,232 bytes allocated\r\n<free> bytes free\r\n
@has bare.txt A.TXT\r\nB.DAT\r\nBARE.TXT\r\nOUT.TXT\r\nWINDOWS\r\n
--- keys
dir *.dat > out.txt
dir /b /u /o-g > bare.txt
dir /s > nul
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>dir *.dat > out.txt

c:\>dir /b /u /o-g > bare.txt

c:\>dir /s > nul

c:\>
<FF>

=== Ctrl+Break ends the whole tree walk at once, without totals
@file tree/a.txt a
@file tree/b.txt b
@file tree/c.txt c
@file tree/d.txt d
@file tree/e.txt e
@file tree/sub/f.txt f
@screen 82x40
--- keys
dir tree /s
{ctrl+break}
dir tree /b
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>dir tree /s
 Volume in Drive C is unlabeled    Serial number is XXXX:XXXX
 Directory of c:\tree\*.*
.            <DIR>     [....]   1-15-92   9:30
..           <DIR>     [....]   1-15-92   9:30
SUB          <DIR>     [....]   1-15-92   9:30
a        txt        1  [...A]   1-15-92   9:30
b        txt        1  [...A]   1-15-92   9:30
Interrupt key pressed

c:\>

c:\>dir tree /b
SUB
a.txt
b.txt
c.txt
d.txt
e.txt

c:\>
<FF>
