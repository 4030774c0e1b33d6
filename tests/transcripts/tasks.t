# The task and window commands: the task list, one task with its child
# windows, the commands that send a window a system command, send, wininfo,
# winclass and clipload, on the console and on program windows.
@termprog tp
@screen 82x70
@mask File Name: +/.* => File Name: <a host file on no drive>

=== task lists the titled windows; ids, names, numbers that are no window and lasttask
@rows console
--- keys
task
task 0
task abc
task 70000
task 65535
task VEL
set vl
task^echo a failed task stops the line
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>task
  ID   Name
 1056  Velbrin

c:\>task 0
Invalid Window Task ID '0'

c:\>task abc
Task not found 'abc'

c:\>task 70000
Invalid Window Task ID '70000'

c:\>task 65535
Invalid Window Task ID '65535'

c:\>task VEL
Velbrin (1056)
  ID   Name

c:\>set vl
VELBRIN:
lasttask=1056

c:\>task^echo a failed task stops the line
  ID   Name
 1056  Velbrin
a failed task stops the line

c:\>
<FF>

=== every window command without a task reports its usage
@rows console
--- keys
activate
close
maximize
minimize
restore
winmove
winsize
wininfo
winclass
send
send velbrin
clipload
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>activate
USAGE: Activate <task id>

c:\>close
USAGE: Close <task id>

c:\>maximize
USAGE: Maximize <task id>

c:\>minimize
USAGE: Minimize <task id>

c:\>restore
USAGE: Restore <task id>

c:\>winmove
USAGE: Winmove <task id>

c:\>winsize
USAGE: Winsize <task id>

c:\>wininfo
USAGE: Wininfo <task id>

c:\>winclass
USAGE: Winclass <task id>

c:\>send
USAGE: Send <task id> <string>

c:\>send velbrin
USAGE: Send <task id> <string>

c:\>clipload
USAGE: Clipload <filename>

c:\>
<FF>

=== wininfo and winclass of the console, with every line of their formats
@rows console
--- keys
wininfo velbrin
winclass 1056
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>wininfo velbrin
Window Text:          Velbrin
Window Handle:        0420x, 1056d
Parent Window:        0000x, 0d
Application Instance: 0116x, 278d
Executable File Name: <a host file on no drive>
Window Function:      0117:0010
Menu Handle:          040Ax, 1034d
Window Screen Rect:   (-8,-16) - (656,1008)
Window Client Rect:   (0,0) - (640,944)
Window Style:         11FF0000
Style Names:          Border DlgFrame Group HScroll Maximize
                      MaximizeBox MinimizeBox SizeBox SysMenu
                      TabStop ThickFrame Visible VScroll

c:\>winclass 1056
Class Name:           Velbrin
Module Handle:        0116x, 278d
Module File Name: <a host file on no drive>
Window Function:      0117:0010
Icon Handle:          0404x, 1028d
Cursor Handle:        0406x, 1030d
Background Brush:     0408x, 1032d
Window Extra Bytes:   0000x, 0d
Class Extra Bytes:    0000x, 0d
Class Style:          000Bx, 11d
Style Names:          DblClks HRedraw VRedraw

c:\>
<FF>

=== a program window: listed by its title, shown, inspected, and closed by a prefix of its title
@rows console
--- keys
tp title:Probe hold
{wait:HOLD>}{alt+tab}task
task probe
wininfo probe
winclass pro
activate probe
{alt+tab}close PROBE
task
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>tp title:Probe hold
Launch Successful - tp title:Probe hold, TaskID 1070

c:\>task
  ID   Name
 1056  Velbrin
 1070  Probe

c:\>task probe
Probe (1070)
  ID   Name

c:\>wininfo probe
Window Text:          Probe
Window Handle:        042Ex, 1070d
Parent Window:        0000x, 0d
Application Instance: 0126x, 294d
Executable File Name: C:\TP
Window Function:      0127:0010
Menu Handle:          0000x, 0d
Window Screen Rect:   (16,16) - (606,912)
Window Client Rect:   (0,0) - (574,848)
Window Style:         10CF0000
Style Names:          Border DlgFrame Group MaximizeBox MinimizeBox
                      SizeBox SysMenu TabStop ThickFrame Visible

c:\>winclass pro
Class Name:           VlTerminal
Module Handle:        0126x, 294d
Module File Name:     C:\TP
Window Function:      0127:0010
Icon Handle:          0000x, 0d
Cursor Handle:        0000x, 0d
Background Brush:     042Cx, 1068d
Window Extra Bytes:   0000x, 0d
Class Extra Bytes:    0000x, 0d
Class Style:          8000x, 32768d

c:\>activate probe
Task 1070 "Probe" Activated

c:\>close PROBE
Task 1070 "Probe" Closed.

c:\>task
  ID   Name
 1056  Velbrin

c:\>
<FF>

=== minimize, restore and maximize act on a program window
--- keys
runmin tp hold
restore tp
{wait:HOLD>}{snap}{alt+tab}maximize tp
{snap}{alt+tab}minimize tp
{snap}
--- expect
[-]                                 Velbrin                                   ▼↕
 F┌───────────────────────────────────────────────────────────────────────┐ Help
Ve│[-]                            tp hold                              ▼▲ │
Co│HOLD>                                                                  │
  │                                                                       │
Pr│                                                                       │
  │                                                                       │
c:│                                                                       │
La│                                                                       │
  │                                                                       │
c:│                                                                       │
Ta│                                                                       │
  │                                                                       │
c:│                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  └───────────────────────────────────────────────────────────────────────┘




◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
────────────────────────────────────────────────────────────────────────────────
<FF>
[-]                                  tp hold                                   ▼
HOLD>
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>runmin tp hold
Launch Successful - tp hold, TaskID 1070

c:\>restore tp
Task 1070 "tp hold" Restored.

c:\>maximize tp
Task 1070 "tp hold" Maximized.

c:\>minimize tp
Task 1070 "tp hold" Minimized.

c:\>









































◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
────────────────────────────────────────────────────────────────────────────────






■ tp hold
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>runmin tp hold
Launch Successful - tp hold, TaskID 1070

c:\>restore tp
Task 1070 "tp hold" Restored.

c:\>maximize tp
Task 1070 "tp hold" Maximized.

c:\>minimize tp
Task 1070 "tp hold" Minimized.

c:\>

c:\>
1 program(s) still running. End them and exit (Y/N)?






































◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
────────────────────────────────────────────────────────────────────────────────






■ tp hold
<FF>

=== winmove and winsize start the keyboard modes of a program window
@rows console
--- keys
tp hold
{wait:HOLD>}{alt+tab}winmove tp
{right}{right}{down}{enter}{alt+tab}wininfo tp
winsize tp
{right}{left}{down}{up}{enter}{alt+tab}wininfo tp
winmove tp
{right}{esc}{alt+tab}wininfo tp
--- expect

Press F1 or enter 'HELP' for help

c:\>tp hold
Launch Successful - tp hold, TaskID 1070

c:\>winmove tp
Task 1070 "tp hold" Moved.

c:\>wininfo tp
Window Text:          tp hold
Window Handle:        042Ex, 1070d
Parent Window:        0000x, 0d
Application Instance: 0126x, 294d
Executable File Name: C:\TP
Window Function:      0127:0010
Menu Handle:          0000x, 0d
Window Screen Rect:   (32,32) - (622,928)
Window Client Rect:   (0,0) - (574,848)
Window Style:         10CF0000
Style Names:          Border DlgFrame Group MaximizeBox MinimizeBox
                      SizeBox SysMenu TabStop ThickFrame Visible

c:\>winsize tp
Task 1070 "tp hold" Resized.

c:\>wininfo tp
Window Text:          tp hold
Window Handle:        042Ex, 1070d
Parent Window:        0000x, 0d
Application Instance: 0126x, 294d
Executable File Name: C:\TP
Window Function:      0127:0010
Menu Handle:          0000x, 0d
Window Screen Rect:   (32,32) - (614,912)
Window Client Rect:   (0,0) - (566,832)
Window Style:         10CF0000
Style Names:          Border DlgFrame Group MaximizeBox MinimizeBox
                      SizeBox SysMenu TabStop ThickFrame Visible

c:\>winmove tp
Task 1070 "tp hold" Moved.

c:\>wininfo tp
Window Text:          tp hold
Window Handle:        042Ex, 1070d
Parent Window:        0000x, 0d
Application Instance: 0126x, 294d
Executable File Name: C:\TP
Window Function:      0127:0010
Menu Handle:          0000x, 0d
Window Screen Rect:   (32,32) - (614,912)
Window Client Rect:   (0,0) - (566,832)
Window Style:         10CF0000
Style Names:          Border DlgFrame Group MaximizeBox MinimizeBox
                      SizeBox SysMenu TabStop ThickFrame Visible

c:\>
1 program(s) still running. End them and exit (Y/N)?
<FF>

=== send types into a program window: "[[" types "[", "]" ends the text, "[x" is dropped, a menu group opens the system menu and a nested text goes to the window then active
--- keys
tp line line line hold
{wait:LINE>}{alt+tab}send tp hello there{ctrl+enter}
{wait:GOT:hello}{alt+tab}send tp a[[b]not this{ctrl+enter}
{alt+tab}send tp [xc{ctrl+enter}
{wait:GOT:a}{alt+tab}send tp [menu,n[nested{ctrl+enter}]]
restore tp
{wait:GOT:nested}{snap}
--- expect
[-]                                 Velbrin                                   ▼↕
 F┌───────────────────────────────────────────────────────────────────────┐ Help
Ve│[-]                     tp line line line hold                      ▼▲ │
Co│LINE>hello there                                                       │
  │GOT:hello there                                                        │
Pr│LINE>a[bc                                                              │
  │GOT:a[bc                                                               │
c:│LINE>nested                                                            │
La│GOT:nested                                                             │
  │HOLD>                                                                  │
c:│                                                                       │
  │                                                                       │
c:│                                                                       │
  │                                                                       │
c:│                                                                       │
  │                                                                       │
c:│                                                                       │
  │                                                                       │
c:│                                                                       │
Ta│                                                                       │
  │                                                                       │
c:│                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  └───────────────────────────────────────────────────────────────────────┘




◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
────────────────────────────────────────────────────────────────────────────────
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>tp line line line hold
Launch Successful - tp line line line hold, TaskID 1070

c:\>send tp hello there◙

c:\>send tp a[[b]not this◙

c:\>send tp [xc◙

c:\>send tp [menu,n[nested◙]]

c:\>restore tp
Task 1070 "tp line line line hold" Restored.

c:\>







































◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
────────────────────────────────────────────────────────────────────────────────
<FF>

=== send types into the console and drives its menu, where a running command leaves only Help enabled; an unclosed menu group is an invalid parameter
--- keys
send velbrin echo typed by send
{enter}send velbrin [menu,ha]
{snap}{esc}send velbrin [menu,h[echo nested]a]
{esc}{enter}send velbrin [menu,h
{snap}{esc}{esc}send velbrin [menu,fb]
{snap}{esc}{esc}
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 o╔═════════════════════════════════════╗
          ║[-]              About               ║
c:\>send v║                                     ║
          ║  [¤]              VELBRIN           ║
c:\>echo t║                                     ║
typed by s║                Version 1.10         ║
          ║                                     ║
c:\>send v║               [   OK   ]            ║
          ║                                     ║
          ║                                     ║
          ╚═════════════════════════════════════╝













































◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
────────────────────────────────────────────────────────────────────────────────
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10                                        ┌───────────────────
Command Line Interface for Microsoft Windows                │ Contents
                                                            │ Velbrin Basics
Press F1 or enter 'HELP' for help                           │ Using the Keyboard
                                                            │ Using Velbrin Help
c:\>send velbrin echo typed by send                         ├───────────────────
                                                            │ About Velbrin...
c:\>echo typed by send                                      └───────────────────
typed by send

c:\>send velbrin [menu,ha]

c:\>send velbrin [menu,h[echo nested]a]

c:\>echo nested
nested

c:\>send velbrin [menu,h
Invalid Parameter '[menu'








































◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
────────────────────────────────────────────────────────────────────────────────
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>send velbrin echo typed by send

c:\>echo typed by send
typed by send

c:\>send velbrin [menu,ha]

c:\>send velbrin [menu,h[echo nested]a]

c:\>echo nested
nested

c:\>send velbrin [menu,h
Invalid Parameter '[menu'

c:\>send velbrin [menu,fb]






































◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
────────────────────────────────────────────────────────────────────────────────
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>send velbrin echo typed by send

c:\>echo typed by send
typed by send

c:\>send velbrin [menu,ha]

c:\>send velbrin [menu,h[echo nested]a]

c:\>echo nested
nested

c:\>send velbrin [menu,h
Invalid Parameter '[menu'

c:\>send velbrin [menu,fb]

c:\>

c:\>


































◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
────────────────────────────────────────────────────────────────────────────────
<FF>

=== a window whose program set an empty title is not listed, and cannot be closed by its id
@rows console
--- keys
tp title: hold
{wait:HOLD>}{alt+tab}task
close 1070
wininfo 1070
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>tp title: hold
Launch Successful - tp title: hold, TaskID 1070

c:\>task
  ID   Name
 1056  Velbrin

c:\>close 1070
Invalid Window Task ID '1070'

c:\>wininfo 1070
Window Text:
Window Handle:        042Ex, 1070d
Parent Window:        0000x, 0d
Application Instance: 0126x, 294d
Executable File Name: C:\TP
Window Function:      0127:0010
Menu Handle:          0000x, 0d
Window Screen Rect:   (16,16) - (606,912)
Window Client Rect:   (0,0) - (574,848)
Window Style:         10CF0000
Style Names:          Border DlgFrame Group MaximizeBox MinimizeBox
                      SizeBox SysMenu TabStop ThickFrame Visible

c:\>
1 program(s) still running. End them and exit (Y/N)?
<FF>

=== long titles: the task list shows 78 characters of a title, task with an id 79, and the window commands 78
@rows console
@screen 100x70
--- keys
tp title:T012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789 hold
{wait:HOLD>}{alt+tab}task
task t0123
activate t0123
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>tp title:T012345678901234567890123456789012345678901234567890123456789012345
678901234567890123456789 hold
Launch Successful - tp title:T01234567890123456789012345678901234567890123456789
01234567890123456789, TaskID 1070

c:\>task
  ID   Name
 1056  Velbrin
 1070  T012345678901234567890123456789012345678901234567890123456789012345678901
23456

c:\>task t0123
T012345678901234567890123456789012345678901234567890123456789012345678901234567
(1070)
  ID   Name

c:\>activate t0123
Task 1070 "T01234567890123456789012345678901234567890123456789012345678901234567
890123456" Activated

c:\>
<FF>

=== closing a program that ignores hang-up ends it all the same
@rows console
--- keys
tp nohup hold
{wait:HOLD>}{alt+tab}close tp
task
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>tp nohup hold
Launch Successful - tp nohup hold, TaskID 1070

c:\>close tp
Task 1070 "tp nohup hold" Closed.

c:\>task
  ID   Name
 1056  Velbrin

c:\>
<FF>

=== clipload puts a text file on the clipboard up to its Ctrl-Z; empty, large and missing files are refused
@args --clipboard=clip.txt
@rows console
@file a.txt first line\r\nsecond\r\n\x1aafter the end
@file empty.txt 
@size big.bin 65535
@size fits.bin 65534
@mkdir dir
@has clip.txt first line\r\nsecond\r\n
--- keys
clipload empty.txt
clipload big.bin
clipload fits.bin
clipload nothere.txt
clipload dir
clipload a.txt^echo and on
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>clipload empty.txt
Invalid File Size

c:\>clipload big.bin
Invalid File Size

c:\>clipload fits.bin
File copied to Clipboard

c:\>clipload nothere.txt
File not Found 'nothere.txt'

c:\>clipload dir
File not Found 'dir'

c:\>clipload a.txt^echo and on
File copied to Clipboard
and on

c:\>
<FF>
