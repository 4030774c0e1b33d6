Named pipes, sockets and device nodes on a drive: listed as system files,
never opened, so no command waits on one. And the interrupt key inside one
endless line.
@screen 82x70
@mask Serial number is [0-9A-F]{4}:[0-9A-F]{4} => Serial number is XXXX:XXXX
@mask ^ *[0-9][0-9,]* bytes free$ => <free> bytes free
@rows console

=== a named pipe is refused, skipped by copy, absent for if exist
@fifo work/pipe
@file work/a.txt alpha\r\n
@mkdir work/sub
@touchall 1992-03-01T10:00
@has work/sub/a.txt alpha\r\n
@absent work/sub/pipe
@has work/a.txt alpha\r\n
@exists work/pipe
--- keys
cd work
type pipe
copy *.* sub
copy pipe sub
if exist pipe echo pipe exists
if not exist pipe echo no file named pipe
del pipe
ren a.txt pipe
attrib +r pipe
dir /a:s
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>cd work

c:\work>type pipe
Access Denied 'c:\work\pipe'

c:\work>copy *.* sub
Copying c:\work\a.txt => c:\work\sub\a.txt
     1 file(s) copied

c:\work>copy pipe sub
     0 file(s) copied

c:\work>if exist pipe echo pipe exists

c:\work>if not exist pipe echo no file named pipe
no file named pipe

c:\work>del pipe
Access Denied 'c:\work\pipe'
     0 file(s) deleted

c:\work>ren a.txt pipe
Error renaming 'c:\work\a.txt'
     0 file(s) renamed

c:\work>attrib +r pipe
Access Denied 'c:\work\pipe'

c:\work>dir /a:s
 Volume in Drive C is unlabeled    Serial number is XXXX:XXXX
 Directory of c:\work\*.*
pipe                0  [..S.]   3-01-92  10:00
            0 bytes in 1 File(s)     0 bytes allocated
<free> bytes free

c:\work>
<FF>

=== a device node of the host is refused like a pipe
@file a.txt alpha\r\n
@args --drive=E:/dev
@absent z.bin
@mask  \[\.\.S\.\]  .*$ =>  [..S.]  <host time>
--- keys
type e:\zero
type e:\null
copy e:\zero z.bin
copy a.txt e:\null
if exist e:\zero echo zero exists
dir /a:s e:\null
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>type e:\zero
Access Denied 'e:\zero'

c:\>type e:\null
Access Denied 'e:\null'

c:\>copy e:\zero z.bin
     0 file(s) copied

c:\>copy a.txt e:\null
Copying c:\a.txt => e:\null.
Access Denied 'e:\null.'
     0 file(s) copied

c:\>if exist e:\zero echo zero exists

c:\>dir /a:s e:\null
 Volume in Drive E is unlabeled    Serial number is XXXX:XXXX
 Directory of e:\null.*
null                0  [..S.]  <host time>
            0 bytes in 1 File(s)     0 bytes allocated
<free> bytes free

c:\>
<FF>

=== the interrupt key stops a line of gigabytes without a line end
@size big.bin 40000000000
@size big.vlb 40000000000
@absent part.txt
--- keys
type big.bin
{ctrl+break}big
{ctrl+break}copy /a big.bin part.txt
{ctrl+break}echo after
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>type big.bin
Interrupt key pressed

c:\>big
Interrupt key pressed

c:\>copy /a big.bin part.txt
Copying c:\big.bin => c:\part.txt
Interrupt key pressed
     0 file(s) copied

c:\>echo after
after

c:\>
<FF>

=== winhelp refuses a FIFO, a device and a file past its limit (16 MB), at once
@fifo p.hlp
@size big.hlp 17000000
@args --drive=D:/dev
@rows full
--- keys
winhelp p.hlp
{snap}{enter}winhelp d:\zero
{snap}{enter}winhelp big.hlp
{snap}{enter}echo after
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>winhelp p.hlp























                   ╔═════════════════════════════════════════╗
                   ║[-]                 Help                 ║
                   ║                                         ║
                   ║  (!)  Cannot open the help file p.hlp.  ║
                   ║                                         ║
                   ║               [   OK   ]                ║
                   ║                                         ║
                   ╚═════════════════════════════════════════╝






















◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
────────────────────────────────────────────────────────────────────────────────
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>winhelp p.hlp
Unknown Command 'winhelp'

c:\>winhelp d:\zero




















                  ╔═══════════════════════════════════════════╗
                  ║[-]                  Help                  ║
                  ║                                           ║
                  ║  (!)  Cannot open the help file d:\zero.  ║
                  ║                                           ║
                  ║                [   OK   ]                 ║
                  ║                                           ║
                  ╚═══════════════════════════════════════════╝






















◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
────────────────────────────────────────────────────────────────────────────────
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>winhelp p.hlp
Unknown Command 'winhelp'

c:\>winhelp d:\zero
Unknown Command 'winhelp'

c:\>winhelp big.hlp

















                  ╔═══════════════════════════════════════════╗
                  ║[-]                  Help                  ║
                  ║                                           ║
                  ║  (!)  Cannot open the help file big.hlp.  ║
                  ║                                           ║
                  ║                [   OK   ]                 ║
                  ║                                           ║
                  ╚═══════════════════════════════════════════╝






















◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
────────────────────────────────────────────────────────────────────────────────
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>winhelp p.hlp
Unknown Command 'winhelp'

c:\>winhelp d:\zero
Unknown Command 'winhelp'

c:\>winhelp big.hlp
Unknown Command 'winhelp'

c:\>echo after
after

c:\>









































◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
────────────────────────────────────────────────────────────────────────────────
<FF>

=== a printer port whose file is a FIFO nobody reads is refused at once
@fifo windows/lpt1.spl
@fifo windows/port2.fifo
@file windows/win.ini [ports]\r\nLPT2:=port2.fifo\r\n
@file a.txt alpha\r\n
@has windows/lpt3.spl hi \r\nalpha\r\n
--- keys
echo hi > prn
echo hi > lpt2
type a.txt > lpt1
echo hi > lpt3
type a.txt >> lpt3
echo after
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>echo hi > prn
Access Denied 'c:\prn'

c:\>echo hi > lpt2
Access Denied 'c:\lpt2'

c:\>type a.txt > lpt1
Access Denied 'c:\lpt1'

c:\>echo hi > lpt3

c:\>type a.txt >> lpt3

c:\>echo after
after

c:\>
<FF>
