# print: text files through the default printer, here the PDF printer
# writing c:\out.pdf, read back with poppler. On A4 (the C locale's paper) the
# PDF printer has 93 characters a line and 53 lines of 63 units, so a page
# holds 47 lines (the line counter runs from 4 to 50) and a long line goes on
# 92 characters further each time.
@env LC_ALL C
@env CUPS_SERVER $SCRATCH/no-cups-server
@file windows/win.ini [windows]\ndevice=PDF,PDF,c:\\out.pdf\n
@rows console

=== the lines of a file, and a new page after 47 of them
@file lines.txt 1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n16\n17\n18\n19\n20\n21\n22\n23\n24\n25\n26\n27\n28\n29\n30\n31\n32\n33\n34\n35\n36\n37\n38\n39\n40\n41\n42\n43\n44\n45\n46\n47\n48\n49\n50\n
@pdftext out.pdf    1\n   2\n   3\n   4\n   5\n   6\n   7\n   8\n   9\n   10\n   11\n   12\n   13\n   14\n   15\n   16\n   17\n   18\n   19\n   20\n   21\n   22\n   23\n   24\n   25\n   26\n   27\n   28\n   29\n   30\n   31\n   32\n   33\n   34\n   35\n   36\n   37\n   38\n   39\n   40\n   41\n   42\n   43\n   44\n   45\n   46\n   47\n\x0c   48\n   49\n   50\n\x0c
@pdfinfo out.pdf Pages: 2
@pdfinfo out.pdf Page size: 595.2 x 841.92 pts (A4)
@pdfinfo out.pdf Title: c:\lines.txt
--- keys
print lines.txt
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>print lines.txt
Printing c:\lines.txt
     1 File(s) Printed

c:\>
<FF>

=== a page that is full to its last line ejects once
@file full.txt 1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n16\n17\n18\n19\n20\n21\n22\n23\n24\n25\n26\n27\n28\n29\n30\n31\n32\n33\n34\n35\n36\n37\n38\n39\n40\n41\n42\n43\n44\n45\n46\n47\n
@pdftext out.pdf    1\n   2\n   3\n   4\n   5\n   6\n   7\n   8\n   9\n   10\n   11\n   12\n   13\n   14\n   15\n   16\n   17\n   18\n   19\n   20\n   21\n   22\n   23\n   24\n   25\n   26\n   27\n   28\n   29\n   30\n   31\n   32\n   33\n   34\n   35\n   36\n   37\n   38\n   39\n   40\n   41\n   42\n   43\n   44\n   45\n   46\n   47\n\x0c
@pdfinfo out.pdf Pages: 1
--- keys
print full.txt
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>print full.txt
Printing c:\full.txt
     1 File(s) Printed

c:\>
<FF>

=== a long line in pieces, each one line's width less a character further on
@file long.txt 01234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789\n
@pdftext out.pdf    012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012\n   234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234\n   4567890123456789\n\x0c
--- keys
print long.txt
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>print long.txt
Printing c:\long.txt
     1 File(s) Printed

c:\>
<FF>

=== tabs are five blanks; a form feed in the file prints as a blank, no new page
@file tabs.txt a\tb\tc\n\tindented\none\x0cpage\ntwo\n
@pdftext out.pdf    a     b     c\n        indented\n   one page\n   two\n\x0c
@pdfinfo out.pdf Pages: 1
--- keys
print tabs.txt
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>print tabs.txt
Printing c:\tabs.txt
     1 File(s) Printed

c:\>
<FF>

=== /b sends the bytes in pieces of 79, line ends and all
@file raw.txt xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\r\nend
@pdftext out.pdf    xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n   xxxxxxxxxxxxxxxxxxxxx  end\n\x0c
--- keys
print /b raw.txt
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>print /b raw.txt
Printing c:\raw.txt
     1 File(s) Printed

c:\>
<FF>

=== an empty file is a job of one blank page
@size empty.txt 0
@pdftext out.pdf \x0c
@pdfinfo out.pdf Pages: 1
--- keys
print empty.txt
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>print empty.txt
Printing c:\empty.txt
     1 File(s) Printed

c:\>
<FF>

=== a file set is one job a file, each a PDF of its own name in the documents directory
@file windows/win.ini [windows]\ndevice=PDF,PDF,PDF:\n
@mkdir docs
@env XDG_DOCUMENTS_DIR $SCRATCH/docs
@file a.txt first\n
@file b.txt second\n
@file docs/b.txt.pdf kept\n
@pdftext docs/a.txt.pdf    first\n\x0c
@has docs/b.txt.pdf kept\n
@pdftext docs/b.txt-2.pdf    second\n\x0c
@absent out.pdf
--- keys
print *.txt
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>print *.txt
Printing c:\a.txt
Printing c:\b.txt
     2 File(s) Printed

c:\>
<FF>

=== without a documents directory the PDF goes home
@file windows/win.ini [windows]\ndevice=PDF,PDF,PDF:\n
@mkdir home
@env HOME $SCRATCH/home
@env XDG_DOCUMENTS_DIR
@env XDG_CONFIG_HOME $SCRATCH/home/.config
@file a.txt first\n
@pdftext home/a.txt.pdf    first\n\x0c
--- keys
print a.txt
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>print a.txt
Printing c:\a.txt
     1 File(s) Printed

c:\>
<FF>

=== without a printer in WIN.INI and no CUPS server the PDF printer prints
@file windows/win.ini [windows]\nload=\n
@mkdir docs
@env XDG_DOCUMENTS_DIR $SCRATCH/docs
@file a.txt first\n
@pdftext docs/a.txt.pdf    first\n\x0c
--- keys
print a.txt
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>print a.txt
Printing c:\a.txt
     1 File(s) Printed

c:\>
<FF>

=== Letter paper where the locale says so: 44 lines a page
@env LC_ALL en_US.UTF-8
@file lines.txt 1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n16\n17\n18\n19\n20\n21\n22\n23\n24\n25\n26\n27\n28\n29\n30\n31\n32\n33\n34\n35\n36\n37\n38\n39\n40\n41\n42\n43\n44\n45\n46\n47\n48\n49\n50\n
@pdfinfo out.pdf Page size: 612 x 792 pts (letter)
@pdftext out.pdf    1\n   2\n   3\n   4\n   5\n   6\n   7\n   8\n   9\n   10\n   11\n   12\n   13\n   14\n   15\n   16\n   17\n   18\n   19\n   20\n   21\n   22\n   23\n   24\n   25\n   26\n   27\n   28\n   29\n   30\n   31\n   32\n   33\n   34\n   35\n   36\n   37\n   38\n   39\n   40\n   41\n   42\n   43\n   44\n\x0c   45\n   46\n   47\n   48\n   49\n   50\n\x0c
--- keys
print lines.txt
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>print lines.txt
Printing c:\lines.txt
     1 File(s) Printed

c:\>
<FF>

=== the cancel dialog shows while the pages go out; Enter in it stops the job
@rows full
@file lines.txt 1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n16\n17\n18\n19\n20\n21\n22\n23\n24\n25\n26\n27\n28\n29\n30\n31\n32\n33\n34\n35\n36\n37\n38\n39\n40\n41\n42\n43\n44\n45\n46\n47\n48\n49\n50\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n16\n17\n18\n19\n20\n21\n22\n23\n24\n25\n26\n27\n28\n29\n30\n31\n32\n33\n34\n35\n36\n37\n38\n39\n40\n41\n42\n43\n44\n45\n46\n47\n48\n49\n50\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n16\n17\n18\n19\n20\n21\n22\n23\n24\n25\n26\n27\n28\n29\n30\n31\n32\n33\n34\n35\n36\n37\n38\n39\n40\n41\n42\n43\n44\n45\n46\n47\n48\n49\n50\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n16\n17\n18\n19\n20\n21\n22\n23\n24\n25\n26\n27\n28\n29\n30\n31\n32\n33\n34\n35\n36\n37\n38\n39\n40\n41\n42\n43\n44\n45\n46\n47\n48\n49\n50\n
@noeol
@file out.pdf an older print\n
@has out.pdf an older print\n
--- keys
print lines.txt^echo not reached
{snap}{enter}
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>print ╔═══════════════════════════════════╗
Printing c║[-]      Velbrin Printing...       ║
          ║                                   ║
          ║             lines.txt             ║
          ║                                   ║
          ║   [Press ENTER to Cancel Print]   ║
          ║                                   ║
          ║                                   ║
          ╚═══════════════════════════════════╝













◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>print lines.txt^echo not reached
Printing c:\lines.txt
     0 File(s) Printed

c:\>

















◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== Esc in the cancel dialog stops the job too
@file lines.txt 1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n16\n17\n18\n19\n20\n21\n22\n23\n24\n25\n26\n27\n28\n29\n30\n31\n32\n33\n34\n35\n36\n37\n38\n39\n40\n41\n42\n43\n44\n45\n46\n47\n48\n49\n50\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n16\n17\n18\n19\n20\n21\n22\n23\n24\n25\n26\n27\n28\n29\n30\n31\n32\n33\n34\n35\n36\n37\n38\n39\n40\n41\n42\n43\n44\n45\n46\n47\n48\n49\n50\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n16\n17\n18\n19\n20\n21\n22\n23\n24\n25\n26\n27\n28\n29\n30\n31\n32\n33\n34\n35\n36\n37\n38\n39\n40\n41\n42\n43\n44\n45\n46\n47\n48\n49\n50\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n16\n17\n18\n19\n20\n21\n22\n23\n24\n25\n26\n27\n28\n29\n30\n31\n32\n33\n34\n35\n36\n37\n38\n39\n40\n41\n42\n43\n44\n45\n46\n47\n48\n49\n50\n
@noeol
@absent out.pdf
--- keys
print lines.txt
{esc}
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>print lines.txt
Printing c:\lines.txt
     0 File(s) Printed

c:\>
<FF>

=== a click on the dialog's button stops the job too
@file lines.txt 1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n16\n17\n18\n19\n20\n21\n22\n23\n24\n25\n26\n27\n28\n29\n30\n31\n32\n33\n34\n35\n36\n37\n38\n39\n40\n41\n42\n43\n44\n45\n46\n47\n48\n49\n50\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n16\n17\n18\n19\n20\n21\n22\n23\n24\n25\n26\n27\n28\n29\n30\n31\n32\n33\n34\n35\n36\n37\n38\n39\n40\n41\n42\n43\n44\n45\n46\n47\n48\n49\n50\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n16\n17\n18\n19\n20\n21\n22\n23\n24\n25\n26\n27\n28\n29\n30\n31\n32\n33\n34\n35\n36\n37\n38\n39\n40\n41\n42\n43\n44\n45\n46\n47\n48\n49\n50\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n16\n17\n18\n19\n20\n21\n22\n23\n24\n25\n26\n27\n28\n29\n30\n31\n32\n33\n34\n35\n36\n37\n38\n39\n40\n41\n42\n43\n44\n45\n46\n47\n48\n49\n50\n
@noeol
@absent out.pdf
--- keys
print lines.txt
{click:20,13}
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>print lines.txt
Printing c:\lines.txt
     0 File(s) Printed

c:\>
<FF>

=== an empty device entry: Printer initialization failed, no dialog, and the line stops
@rows full
@file a.txt first\n
@file windows/win.ini [windows]\ndevice=\n
--- keys
print a.txt^echo not reached
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>print a.txt^echo not reached
Printer initialization failed
     0 File(s) Printed

c:\>

















◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== a driver that exists nowhere fails to initialise
@file a.txt first\n
@file windows/win.ini [windows]\ndevice=HP LaserJet III,HPPCL5A,LPT1:\n
--- keys
print a.txt
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>print a.txt
Printer initialization failed
     0 File(s) Printed

c:\>
<FF>

=== a PDF port in a directory that does not exist fails to initialise
@file a.txt first\n
@file windows/win.ini [windows]\ndevice=PDF,PDF,c:\\nodir\\out.pdf\n
@absent nodir
--- keys
print a.txt
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>print a.txt
Printer initialization failed
     0 File(s) Printed

c:\>
<FF>

=== a PDF port that is a directory fails to initialise and stays as it was
@file a.txt first\n
@mkdir out.pdf
@exists out.pdf
--- keys
print a.txt
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>print a.txt
Printer initialization failed
     0 File(s) Printed

c:\>
<FF>

=== a PDF port that is read-only fails to initialise and stays as it was
@file a.txt first\n
@file out.pdf kept\n
@readonly out.pdf
@unprivileged
@has out.pdf kept\n
--- keys
print a.txt
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>print a.txt
Printer initialization failed
     0 File(s) Printed

c:\>
<FF>

=== a PDF port that is a link is written through it
@file a.txt first\n
@mkdir real
@file real/target.pdf old\n
@symlink out.pdf real/target.pdf
@pdftext real/target.pdf    first\n\x0c
--- keys
print a.txt^dir /b real
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>print a.txt^dir /b real
Printing c:\a.txt
     1 File(s) Printed
target.pdf

c:\>
<FF>

=== the text printer: plain text on the port, a form feed between pages
@file windows/win.ini [windows]\ndevice=Text,TEXT,LPT1:\n
@file a.txt 1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n16\n17\n18\n19\n20\n21\n22\n23\n24\n25\n26\n27\n28\n29\n30\n31\n32\n33\n34\n35\n36\n37\n38\n39\n40\n41\n42\n43\n44\n45\n46\n47\n48\n49\n50\n51\n52\n53\n54\n55\n56\n57\n58\n59\n60\n61\n
@has windows/lpt1.spl \n\n\n\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n16\n17\n18\n19\n20\n21\n22\n23\n24\n25\n26\n27\n28\n29\n30\n31\n32\n33\n34\n35\n36\n37\n38\n39\n40\n41\n42\n43\n44\n45\n46\n47\n48\n49\n50\n51\n52\n53\n54\n55\n56\n57\n58\n59\n60\n\x0c\n\n\n\n61\n
--- keys
print a.txt
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>print a.txt
Printing c:\a.txt
     1 File(s) Printed

c:\>
<FF>

=== the text printer appends to a port file as redirection to the port does
@file windows/win.ini [windows]\ndevice=Text,TEXT,LPT2:\n[ports]\nLPT2:=port.txt\n
@file a.txt printed\tline\n
@file windows/port.txt before\n
@has windows/port.txt before\nredirected \r\n\n\n\n\nprinted     line\n
--- keys
echo redirected > lpt2^print a.txt
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>echo redirected > lpt2^print a.txt
Printing c:\a.txt
     1 File(s) Printed

c:\>
<FF>

=== the text printer refuses a FIFO that nobody reads, at once
@file windows/win.ini [windows]\ndevice=Text,TEXT,LPT1:\n[ports]\nLPT1:=pipe\n
@fifo windows/pipe
@file a.txt first\n
--- keys
print a.txt
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>print a.txt
Printer initialization failed
     0 File(s) Printed

c:\>
<FF>

=== reports: no argument, a wrong switch, a directory, no match
@mkdir sub
@file a.txt first\n
@absent out.pdf
--- keys
print
print /x a.txt
print sub
print nothing.txt
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>print
     0 File(s) Printed
USAGE: Print <filename> ...

c:\>print /x a.txt
Invalid Parameter '/x'
     0 File(s) Printed

c:\>print sub
File not Found 'c:\sub'
     0 File(s) Printed

c:\>print nothing.txt
File not Found 'nothing.txt'
     0 File(s) Printed

c:\>
<FF>
