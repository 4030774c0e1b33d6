# Output redirection into files and devices.
@rows console

=== > writes a file and >> appends
@has out.txt first \r\nsecond \r\nthird \r\n
@has gone.txt lost \r\n
--- keys
echo first > out.txt
echo second >> out.txt
echo third >>> out.txt
echo lost > > gone.txt /w
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>echo first > out.txt

c:\>echo second >> out.txt

c:\>echo third >>> out.txt

c:\>echo lost > > gone.txt /w

c:\>
<FF>

=== devices by their own names, files by any other
@mkdir sub
@has falcon to falcon \r\n
@has myprn to myprn \r\n
@has nul.con to nulcon \r\n
@absent com1
--- keys
echo to console > con
echo to nowhere > nul
echo to falcon > falcon
echo to myprn > myprn
echo to nulcon > nul.con
echo refused > com1
echo refused > CLOCK$
echo refused > sub\
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>echo to console > con
to console

c:\>echo to nowhere > nul

c:\>echo to falcon > falcon

c:\>echo to myprn > myprn

c:\>echo to nulcon > nul.con

c:\>echo refused > com1
Access Denied 'c:\com1'

c:\>echo refused > CLOCK$
Access Denied 'c:\clock$'

c:\>echo refused > sub\
Invalid Parameter '>'

c:\>
<FF>

=== targets that cannot be opened are refused
@mkdir sub
@file locked.txt old
@readonly locked.txt
--- keys
echo x > missing\out.txt
echo x > locked.txt
echo x > sub
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>echo x > missing\out.txt
Access Denied 'c:\missing\out.txt'

c:\>echo x > locked.txt
Access Denied 'c:\locked.txt'

c:\>echo x > sub
Access Denied 'c:\sub'

c:\>
<FF>
