@termprog tp

=== a .pif starts the host command it names, the words typed after the name following its own
@file probe.pif ; the test program\r\n[program]\r\ncommand=tp say:from-pif\r\nwindow=normal\r\nclose=no\r\n
--- keys
probe say:typed exit:4
{wait}{snap}{esc}
--- expect
[-]                                 Velbrin                                   ▼↕
 F┌───────────────────────────────────────────────────────────────────────┐ Help
Ve│[-]                   probe.pif say:typed exit:4                    ▼▲ │
Co│from-pif                                                               │
  │typed                                                                  │
Pr│                                                                       │
  │[The program ended with status 4. Press a key to close this window.]   │
c:│                                                                       │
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

c:\>probe say:typed exit:4
Launch Successful - probe.pif say:typed exit:4, TaskID 1070

from-pif
typed

c:\>

c:\>













◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== a .pif whose window closes when its program ends; the console is active again
@file quick.pif [program]\ncommand=tp say:bye line\nclose=yes\n
--- keys
quick
{wait:LINE>}done
{wait}echo after
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>quick
Launch Successful - quick.pif, TaskID 1070

bye
LINE>done
GOT:done

c:\>echo after
after

c:\>











◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== the first command line whose program is found is started, in the .pif's directory, in its window state
@mkdir sub
@file sub/inside.txt x
@exec lister #!/bin/sh\nls\necho status-line\n
@file choose.pif [program]\ncommand=nosuch a\ncommand=%NOSUCHVAR%\ncommand=lister\ncommand=tp never\ndirectory=C:\\SUB\nwindow=maximized\n
--- keys
choose
{wait}{snap}{esc}echo back
--- expect
[-]                                choose.pif                                  ▼
inside.txt
status-line

[The program ended with status 0. Press a key to close this window.]
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>choose
Launch Successful - choose.pif, TaskID 1070

inside.txt
status-line

c:\>echo back
back

c:\>












◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== Execute items without a counterpart on this host, or whose program is missing, say so by name
@pif cardfile.pif
@pif calc.pif
@file empty.pif ; nothing here\n
--- keys
{cmd:5002}
{cmd:5000}
empty
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>cardfile
No Program on This Host for 'cardfile.pif'

c:\>

c:\>calc
No Program on This Host for 'calc.pif'

c:\>

c:\>empty
No Program on This Host for 'empty.pif'

c:\>








◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== a .bat is a host script: run by /bin/sh in its window when it may be executed, refused when not
@exec hello.bat echo from-bat\n
@file denied.bat echo never\n
--- keys
hello
{wait}{snap}{esc}denied
--- expect
[-]                                 Velbrin                                   ▼↕
 F┌───────────────────────────────────────────────────────────────────────┐ Help
Ve│[-]                           hello.bat                             ▼▲ │
Co│from-bat                                                               │
  │                                                                       │
Pr│[The program ended with status 0. Press a key to close this window.]   │
  │                                                                       │
c:│                                                                       │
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

c:\>hello
Launch Successful - hello.bat, TaskID 1070

from-bat

c:\>denied
Access Denied 'denied.bat'

c:\>













◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
