@termprog tp

=== a program's output, the title it sets and its exit status show in its window; a key closes it
--- keys
tp say:hello title:Probe line exit:3
{wait:LINE>}typed here
{wait}{snap}{esc}echo back
--- expect
[-]                                 Velbrin                                   ▼↕
 F┌───────────────────────────────────────────────────────────────────────┐ Help
Ve│[-]                             Probe                               ▼▲ │
Co│hello                                                                  │
  │LINE>typed here                                                        │
Pr│GOT:typed here                                                         │
  │                                                                       │
c:│[The program ended with status 3. Press a key to close this window.]   │
La│                                                                       │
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
  └───────────────────────────────────────────────────────────────────────┘




◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>tp say:hello title:Probe line exit:3
Launch Successful - tp say:hello title:Probe line exit:3, TaskID 1070

hello
LINE>typed here
GOT:typed here

c:\>echo back
back

c:\>











◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== Alt+Tab goes from a running program to the console and back
--- keys
tp line
{wait:LINE>}{alt+tab}echo at the console
{snap}{alt+tab}abc
{wait}{snap}
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>tp line
Launch Successful - tp line, TaskID 1070

c:\>echo at the console
at the console

c:\>















◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 F┌───────────────────────────────────────────────────────────────────────┐ Help
Ve│[-]                            tp line                              ▼▲ │
Co│LINE>abc                                                               │
  │GOT:abc                                                                │
Pr│                                                                       │
  │[The program ended with status 0. Press a key to close this window.]   │
c:│                                                                       │
La│                                                                       │
  │                                                                       │
c:│                                                                       │
at│                                                                       │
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
  └───────────────────────────────────────────────────────────────────────┘




◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>tp line
Launch Successful - tp line, TaskID 1070

c:\>echo at the console
at the console

LINE>abc
GOT:abc

c:\>












◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== a minimised start leaves the console active; a maximised one fills the desktop at its size
--- keys
runmin tp line
echo still typing here
{snap}runmax tp full hold
{wait:HOLD>}{snap}
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>runmin tp line
Launch Successful - tp line, TaskID 1070

c:\>echo still typing here
still typing here

c:\>















◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                               tp full hold                                 ▼
################################################################################
#HOLD>
#
#
#
#
#
#
#
#
#
#
#
#
#                                   SIZE:82x29
#
#
#
#
#
#
#
#
#
#
#
#
#
################################################################################
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>runmin tp line
Launch Successful - tp line, TaskID 1070

c:\>echo still typing here
still typing here

c:\>runmax tp full hold
Launch Successful - tp full hold, TaskID 1072

c:\>












◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== closing the window of a program that ignores hang-ups ends it: exit then asks nothing
--- keys
tp nohup hold
{wait:HOLD>}{alt+f4}echo closed
exit
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>tp nohup hold
Launch Successful - tp nohup hold, TaskID 1070

c:\>echo closed
closed

c:\>exit















◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== exit with a program running asks first
--- keys
runmin tp hold
exit
{snap}nexit
{snap}y
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>runmin tp hold
Launch Successful - tp hold, TaskID 1070

c:\>exit
1 program(s) still running. End them and exit (Y/N)?

















◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>runmin tp hold
Launch Successful - tp hold, TaskID 1070

c:\>exit
1 program(s) still running. End them and exit (Y/N)?

c:\>exit
1 program(s) still running. End them and exit (Y/N)?














◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>runmin tp hold
Launch Successful - tp hold, TaskID 1070

c:\>exit
1 program(s) still running. End them and exit (Y/N)?

c:\>exit
1 program(s) still running. End them and exit (Y/N)?














◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== keys reach the program as a terminal sends them; the pty has the window's inner size
--- keys
tp keys keys size
{wait:KEYS>}{ctrl+a}{wait:HEX:01}{up}{wait}{snap}
--- expect
[-]                                 Velbrin                                   ▼↕
 F┌───────────────────────────────────────────────────────────────────────┐ Help
Ve│[-]                       tp keys keys size                         ▼▲ │
Co│KEYS>HEX:01                                                            │
  │KEYS>HEX:1b 5b 41                                                      │
Pr│SIZE:71x21                                                             │
  │                                                                       │
c:│[The program ended with status 0. Press a key to close this window.]   │
La│                                                                       │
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
  └───────────────────────────────────────────────────────────────────────┘




◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>tp keys keys size
Launch Successful - tp keys keys size, TaskID 1070

KEYS>HEX:01
KEYS>HEX:1b 5b 41
SIZE:71x21

c:\>














◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== closing the console with a program running asks first, as exit does; a script that ends there ends with status 0
--- keys
runmin tp hold
{alt+f4}{snap}necho still here
{alt+f4}
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>runmin tp hold
Launch Successful - tp hold, TaskID 1070

c:\>
1 program(s) still running. End them and exit (Y/N)?

















◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>runmin tp hold
Launch Successful - tp hold, TaskID 1070

c:\>
1 program(s) still running. End them and exit (Y/N)?
c:\>echo still here
still here

c:\>
1 program(s) still running. End them and exit (Y/N)?
c:\>1 program(s) still running. End them and exit (Y/N)?











◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== a program that leaves a background child on its terminal ends when it is reaped, its last output read to the end; closing its window hangs the child up
@screen 82x14
@has hup.txt hup\n
--- keys
tp say:before orphan:hup.txt lines:2000 exit:4
{wait}{snap}{esc}exit
--- expect
[-]                                 Velbrin                                   ▼↕
 F┌───────────────────────────────────────────────────────────────────────┐ Help
Ve│[-]         tp say:before orphan:hup.txt lines:2000 exit:4          ▼▲ │
Co│line 1995                                                              │
  │line 1996                                                              │
Pr│line 1997                                                              │
  │line 1998                                                              │
c:│line 1999                                                              │
La│line 2000                                                              │1070
  │                                                                       │
c:│[The program ended with status 4. Press a key to close this window.]   │
  └───────────────────────────────────────────────────────────────────────┘

◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
line 1994
line 1995
line 1996
line 1997
line 1998
line 1999
line 2000

c:\>exit


◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== arrange puts the icons of minimised program windows in a row at the bottom, closing the gap a closed one left
@screen 70x14
--- keys
{alt+space}r
runmin tp say:1 hold
runmin tp say:2 hold
runmin tp say:3 hold
{snap}{ctrl+esc}{alt+e}{snap}arrange
{snap}exit
y
--- expect
┌──────────────────────────────────────────────────────┐
│[-]                    Velbrin                     ▼▲ │
│ File  Edit  Commands  Execute                   Help │
│Launch Successful - tp say:3 hold, TaskID 1076       ▲│
│                                                     █│
│c:\>                                                 ▼│
│◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░► │
└──────────────────────────────────────────────────────┘





■ tp say:1  ■ tp say:2  ■ tp say:3
<FF>
┌──────────────────────────────────────────────────────┐
│[-]                    Velbrin                     ▼▲ │
│ File  Edit  Commands  Execute                   Help │
│Launch Successful - tp say:3 hold, TaskID 1076       ▲│
│                                                     █│
│c:\>                                                 ▼│
│◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░► │
└──────────────────────────────────────────────────────┘





            ■ tp say:2  ■ tp say:3
<FF>
┌──────────────────────────────────────────────────────┐
│[-]                    Velbrin                     ▼▲ │
│ File  Edit  Commands  Execute                   Help │
│c:\>arrange                                          ▲│
│                                                     █│
│c:\>                                                 ▼│
│◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░► │
└──────────────────────────────────────────────────────┘





■ tp say:2  ■ tp say:3
<FF>
┌──────────────────────────────────────────────────────┐
│[-]                    Velbrin                     ▼▲ │
│ File  Edit  Commands  Execute                   Help │
│2 program(s) still running. End them and exit (Y/N)? ▲│
│                                                     █│
│                                                     ▼│
│◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░► │
└──────────────────────────────────────────────────────┘





■ tp say:2  ■ tp say:3
<FF>

=== a megabyte typed into a program that copies it to a file arrives whole (an empty line, then 16384 lines of 64 bytes), while the program echoes it back
@screen 82x12
@exec catto #!/bin/sh\necho READY\nexec cat > typed.txt\n
@repeat 16384 0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ+
@length typed.txt 1048577
--- keys
catto
{wait:READY}
{repeat}
{ctrl+d}{wait}{snap}{esc}exit
--- expect
[-]                                 Velbrin                                   ▼↕
 F┌───────────────────────────────────────────────────────────────────────┐ Help
Ve│[-]                             catto                               ▼▲ │
Co│0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ+        │
  │0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ+        │
Pr│0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ+        │
  │0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ+        │
c:│                                                                       │
La│[The program ended with status 0. Press a key to close this window.]   │
  └───────────────────────────────────────────────────────────────────────┘
c:\>
◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ+
0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ+
0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ+
0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ+
0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ+

c:\>exit


◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== while a program prints 100 MB the console takes keys, and Alt+Tab goes to the flooding window and back
@screen 82x12
@exec flood #!/bin/sh\nhead -c 100000000 /dev/zero | tr "\\0" x\necho\necho FLOOD-DONE\nexec sleep 300\n
--- keys
flood
{wait:xxxxxxxx}{alt+tab}echo typed while it floods
{snap}{alt+tab}{alt+f4}echo the flood closed
exit
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Press F1 or enter 'HELP' for help

c:\>flood
Launch Successful - flood, TaskID 1070

c:\>echo typed while it floods
typed while it floods

c:\>
◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
c:\>echo typed while it floods
typed while it floods

c:\>echo the flood closed
the flood closed

c:\>exit


◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== characters typed into a program's window arrive as UTF-8, also those cp1252 lacks
--- keys
tp keys keys keys
{wait:KEYS>}é{wait:HEX:c3 a9}✓{wait:HEX:e2 9c 93}中{wait}{snap}{esc}
--- expect
[-]                                 Velbrin                                   ▼↕
 F┌───────────────────────────────────────────────────────────────────────┐ Help
Ve│[-]                       tp keys keys keys                         ▼▲ │
Co│KEYS>HEX:c3 a9                                                         │
  │KEYS>HEX:e2 9c 93                                                      │
Pr│KEYS>HEX:e4 b8 ad                                                      │
  │                                                                       │
c:│[The program ended with status 0. Press a key to close this window.]   │
La│                                                                       │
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
  └───────────────────────────────────────────────────────────────────────┘




◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>tp keys keys keys
Launch Successful - tp keys keys keys, TaskID 1070

KEYS>HEX:c3 a9
KEYS>HEX:e2 9c 93
KEYS>HEX:e4 b8 ad

c:\>

c:\>












◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
