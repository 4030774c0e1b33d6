# WIN.INI [Velbrin] BatchWaits=yes: a batch file waits for each program it
# starts, and if errorlevel sees the program's exit status.
@termprog tp
@rows console

=== each line waits for the program of the line before; the exit status is the errorlevel
@file windows/win.ini [Velbrin]\nBatchWaits=yes\nCloseOnExit=yes\n
@file three.pif [program]\ncommand=tp say:first exit:3\nclose=yes\n
@file run.vlb three\nif errorlevel 3 echo saw three\ntp say:second\nif errorlevel 0 echo saw zero\n
--- keys
run
{wait}{wait}{wait}{wait}{wait}{wait}{wait}{wait}{wait}{wait}{wait}{wait}echo after
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>run
Launch Successful - three.pif, TaskID 1070
saw three
Launch Successful - tp say:second, TaskID 1072
saw zero

first
second

c:\>echo after
after

c:\>
<FF>

=== the interrupt key stops the wait and the batch file; the program runs on
@file windows/win.ini [Velbrin]\nBatchWaits=yes\n
@file run.vlb tp say:held hold\necho not reached\n
--- keys
run
{wait:HOLD>}{alt+tab}{ctrl+break}echo at the prompt
{alt+tab}{alt+f4}echo closed
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>run
Launch Successful - tp say:held hold, TaskID 1070
Interrupt key pressed

c:\>echo at the prompt
at the prompt

c:\>echo closed
closed

c:\>
<FF>

=== without BatchWaits a batch file goes on at once
@file run.vlb tp line\necho went on\n
--- keys
run
{wait:LINE>}x
{wait}{esc}
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>run
Launch Successful - tp line, TaskID 1070
went on

LINE>x
GOT:x

c:\>

c:\>
<FF>
