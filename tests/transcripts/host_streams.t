# Redirection on a host program's line connects the program's standard
# input and output; the launcher's report stays on the console.
@termprog tp
@rows console

=== > and >> are the program's standard output, < its input; what it writes on standard error stays in its window
@file in.txt zebra\napple\n
@file log.txt first\r\n
@has out.txt written\r\n
@has copy.txt zebra\napple\n
@has log.txt first\r\nappended\r\n
--- keys
tp say:written err:on-the-terminal > out.txt
{wait}{esc}tp copy < in.txt > copy.txt
{wait}{esc}tp say:appended >> log.txt
{wait}{esc}tp say:gone > nul
{wait}{esc}type out.txt
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>tp say:written err:on-the-terminal > out.txt
Launch Successful - tp say:written err:on-the-terminal, TaskID 1070

on-the-terminal

c:\>tp copy < in.txt > copy.txt
Launch Successful - tp copy, TaskID 1072

c:\>tp say:appended >> log.txt
Launch Successful - tp say:appended, TaskID 1074

c:\>tp say:gone > nul
Launch Successful - tp say:gone, TaskID 1076

c:\>type out.txt
written

c:\>
<FF>

=== an input file that is not there is reported and nothing starts
--- keys
tp copy < missing.txt
tp copy <
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>tp copy < missing.txt
File not Found 'c:\missing.txt'

c:\>tp copy <
Invalid Parameter '<'

c:\>
<FF>

=== a printer port as the program's output
@has windows/lpt1.spl printed\r\n
--- keys
tp say:printed > lpt1
{wait}{esc}
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>tp say:printed > lpt1
Launch Successful - tp say:printed, TaskID 1070

c:\>

c:\>
<FF>

=== a < or > between double quotes is an argument, not a redirection
@file in.txt from the file\n
--- keys
tp argv "a<b" "c>d"
{wait}{esc}tp copy say:x "<" < in.txt
{wait}{esc}
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>tp argv "a<b" "c>d"
Launch Successful - tp argv a<b c>d, TaskID 1070

[a<b]
[c>d]

c:\>tp copy say:x "<" < in.txt
Launch Successful - tp copy say:x <, TaskID 1072

from the file
x
unknown step <

c:\>

c:\>
<FF>
