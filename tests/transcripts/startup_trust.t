# autoexec.vlb runs unasked only when it belongs to the user (or root) and no
# one else may change it; otherwise start-up says why it passed it over and
# goes on along PATH. Drives mapped to missing directories are named.
@screen 82x16

=== autoexec.vlb of the user runs
@file autoexec.vlb echo from autoexec\n
@chmod autoexec.vlb 644
--- keys
exit
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
from autoexec

Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>exit





◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== one that others may write is passed over
@file autoexec.vlb echo from autoexec\n
@chmod autoexec.vlb 666
--- keys
exit
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
autoexec.vlb not run: others may change c:\autoexec.vlb
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>exit






◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== one that belongs to another user is passed over
@unprivileged
@file autoexec.vlb echo from autoexec\n
@owner autoexec.vlb 1
--- keys
exit
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
autoexec.vlb not run: c:\autoexec.vlb belongs to another user
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>exit






◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== run as another user, that user's own runs
@unprivileged
@file autoexec.vlb echo from autoexec\n
@chmod autoexec.vlb 644
--- keys
exit
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
from autoexec

Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>exit





◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== a file in a directory others may write is passed over
@file open/autoexec.vlb echo from open\n
@chmod open 777
@cwd open
--- keys
exit
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
autoexec.vlb not run: others may change c:\open\autoexec.vlb
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\open>exit






◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== in a sticky directory the user's own runs
@file tmp/autoexec.vlb echo from tmp\n
@chmod tmp 1777
@cwd tmp
--- keys
exit
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
from tmp

Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\tmp>exit





◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== passed over in the start directory, found along PATH
@file autoexec.vlb echo from path\n
@file work/autoexec.vlb echo from work\n
@chmod work/autoexec.vlb 664
@cwd work
--- keys
exit
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
autoexec.vlb not run: others may change c:\work\autoexec.vlb
from path

Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\work>exit




◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== a SYSTEM.INI mapping to a missing directory is named at start-up
@file windows/SYSTEM.INI [drives]\nF=/nonexistent/velbrin-drive\n
--- keys
f:
dir f:
exit
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Drive F: not ready: no directory /nonexistent/velbrin-drive

c:\>f:

c:\>dir f:
 Volume in Drive F is unlabeled
File not Found 'f:\*.*'
            0 bytes in 0 File(s)     0 bytes allocated
            0 bytes free

c:\>exit


◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
