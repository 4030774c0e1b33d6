# Help: F1, the help and ? commands, /? after a command, and the viewer's
# links, Back, search and closing keys.

=== F1 on an empty line opens the contents; Esc gives the keys back to the line
--- keys
{f1}{snap}{esc}echo back
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Ve┌────────────────────────────────────────────────────────────────────────────┐
Co│[-]                            Velbrin Help                              ▼▲ │
  │ [Contents] [Search] [Back]                                                 │
Pr│ Velbrin Help Contents                                                      │
  │Velbrin is a command line for Windows: type a command at the prompt and     │
c:│press Enter. Choose a topic with Tab and press Enter, or press S to search. │
  │                                                                            │
  │Getting started:                                                            │
  │ <Using Velbrin Help>                                                       │
  │ <Velbrin Basics>                                                           │
  │ <Using the Keyboard>                                                       │
  │ <Starting and ending Velbrin>                                              │
  │                                                                            │
  │How commands work:                                                          │
  │ <Built-in commands>                                                        │
  │ <Redirection>                                                              │
  │ <Aliases>                                                                  │
  │ <Parameter markers>                                                        │
  │ <Variables>                                                                │
  │ <Batch files>                                                              │
  │                                                                            │
  │Files, programs and windows:                                                │
  │ <The DOS view of host files>    <How host names show in DOS>               │
  │ <Starting programs>             <Program windows and tasks>                │
  │ <Printers>                      <Settings>                                 │
  └────────────────────────────────────────────────────────────────────────────┘

◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>echo back
back

c:\>


















◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== F1 on dir /w opens the dir topic; Alt+F4 closes help, not the program
--- keys
dir /w{f1}{snap}{alt+f4}{esc}echo still here
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Ve┌────────────────────────────────────────────────────────────────────────────┐
Co│[-]                            Velbrin Help                              ▼▲ │
  │ [Contents] [Search] [Back]                                                ▲│
Pr│ Dir                                                                       █│
  │Lists the files and directories of a directory.                            ░│
c:│                                                                           ░│
  │ dir [pattern] [switches]                                                  ░│
  │                                                                           ░│
  │ /w      wide layout         /4, /2   four or two columns                  ░│
  │ /1      one entry per line  /b       bare names only                      ░│
  │ /p      pause per screen    /s       include subdirectories               ░│
  │ /t      totals only         /n       no attribute column                  ░│
  │ /u      names in upper case /h       include hidden and system entries    ░│
  │ /o:x    sort: n name, e extension, d date, s size, g directories first,   ░│
  │         u unsorted; -x reverses                                           ░│
  │ /a:x    only entries with attributes h, s, d, a, r; -x excludes one       ░│
  │                                                                           ░│
  │ dir /w                                                                    ░│
  │ dir *.txt /o:d                                                            ░│
  │ dir c:\ /s /b                                                             ░│
  │                                                                           ░│
  │Host names: with LongNames=yes in the [Velbrin] section of WIN.INI, the    ░│
  │one-column layout adds the host's own name at the right of each line whose ░│
  │DOS name is not that name (case aside), in the Windows character set (? for░│
  │what it lacks); the wide, bare, two- and four-column layouts never show it.▼│
  └────────────────────────────────────────────────────────────────────────────┘

◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>echo still here
still here

c:\>


















◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== help with a topic, ? with a topic, /? after a command, and help alone
--- keys
help dir
{snap}{esc}? copy
{snap}{esc}del /?
{snap}{esc}help
{snap}{esc}
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Ve┌────────────────────────────────────────────────────────────────────────────┐
Co│[-]                            Velbrin Help                              ▼▲ │
  │ [Contents] [Search] [Back]                                                ▲│
Pr│ Dir                                                                       █│
  │Lists the files and directories of a directory.                            ░│
c:│                                                                           ░│
  │ dir [pattern] [switches]                                                  ░│
c:│                                                                           ░│
  │ /w      wide layout         /4, /2   four or two columns                  ░│
  │ /1      one entry per line  /b       bare names only                      ░│
  │ /p      pause per screen    /s       include subdirectories               ░│
  │ /t      totals only         /n       no attribute column                  ░│
  │ /u      names in upper case /h       include hidden and system entries    ░│
  │ /o:x    sort: n name, e extension, d date, s size, g directories first,   ░│
  │         u unsorted; -x reverses                                           ░│
  │ /a:x    only entries with attributes h, s, d, a, r; -x excludes one       ░│
  │                                                                           ░│
  │ dir /w                                                                    ░│
  │ dir *.txt /o:d                                                            ░│
  │ dir c:\ /s /b                                                             ░│
  │                                                                           ░│
  │Host names: with LongNames=yes in the [Velbrin] section of WIN.INI, the    ░│
  │one-column layout adds the host's own name at the right of each line whose ░│
  │DOS name is not that name (case aside), in the Windows character set (? for░│
  │what it lacks); the wide, bare, two- and four-column layouts never show it.▼│
  └────────────────────────────────────────────────────────────────────────────┘

◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Ve┌────────────────────────────────────────────────────────────────────────────┐
Co│[-]                            Velbrin Help                              ▼▲ │
  │ [Contents] [Search] [Back]                                                ▲│
Pr│ Copy                                                                      █│
  │Copies files.                                                              ░│
c:│                                                                           ░│
  │ copy [/a|/b] from [+ [/a|/b] from2 ...] to                                ░│
c:│                                                                           ░│
  │/a copies as text (up to an end-of-file mark), /b as binary (the default). ░│
c:│A + joins several files into one. Wildcards copy many files; a directory as░│
  │the destination keeps the names. A file is never copied onto itself.       ░│
  │                                                                           ░│
  │A destination typed longer than 8.3 is cut (report2024.txt is              ░│
  │REPORT20.TXT); when the cut name is that of a file that exists, copy (and a░│
  │move to another drive) asks "Overwrite REPORT20.TXT (Y/N)?" first, and N   ░│
  │skips the file.                                                            ░│
  │                                                                           ░│
  │A copy onto a file that exists takes the old file's place only when it is  ░│
  │whole, keeping its owner, mode and attributes: a full disk, an error,      ░│
  │Ctrl+Break or a killed process leaves the old file as it was, and what a   ░│
  │killed copy left is removed when the directory is next listed. Appending   ░│
  │(copy a+b c onto a c that exists, or >>) is cut back to the old length     ░│
  │instead.                                                                   ░│
  │                                                                           ░│
  │ copy *.txt a:\                                                            ▼│
  └────────────────────────────────────────────────────────────────────────────┘

◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Ve┌────────────────────────────────────────────────────────────────────────────┐
Co│[-]                            Velbrin Help                              ▼▲ │
  │ [Contents] [Search] [Back]                                                 │
Pr│ Del                                                                        │
  │Deletes files. erase is the same command.                                   │
c:│                                                                            │
  │ del files ... [/p]                                                         │
c:│                                                                            │
  │/p asks before each file. del *.* asks once before it deletes all files.    │
c:│                                                                            │
  │ del *.bak                                                                  │
c:│ del /p *.tmp                                                               │
  │                                                                            │
  │Related: <Except>, <Rd>                                                     │
  │                                                                            │
  │                                                                            │
  │                                                                            │
  │                                                                            │
  │                                                                            │
  │                                                                            │
  │                                                                            │
  │                                                                            │
  │                                                                            │
  │                                                                            │
  │                                                                            │
  └────────────────────────────────────────────────────────────────────────────┘

◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Ve┌────────────────────────────────────────────────────────────────────────────┐
Co│[-]                            Velbrin Help                              ▼▲ │
  │ [Contents] [Search] [Back]                                                 │
Pr│ Velbrin Help Contents                                                      │
  │Velbrin is a command line for Windows: type a command at the prompt and     │
c:│press Enter. Choose a topic with Tab and press Enter, or press S to search. │
  │                                                                            │
c:│Getting started:                                                            │
  │ <Using Velbrin Help>                                                       │
c:│ <Velbrin Basics>                                                           │
  │ <Using the Keyboard>                                                       │
c:│ <Starting and ending Velbrin>                                              │
  │                                                                            │
c:│How commands work:                                                          │
  │ <Built-in commands>                                                        │
  │ <Redirection>                                                              │
  │ <Aliases>                                                                  │
  │ <Parameter markers>                                                        │
  │ <Variables>                                                                │
  │ <Batch files>                                                              │
  │                                                                            │
  │Files, programs and windows:                                                │
  │ <The DOS view of host files>    <How host names show in DOS>               │
  │ <Starting programs>             <Program windows and tasks>                │
  │ <Printers>                      <Settings>                                 │
  └────────────────────────────────────────────────────────────────────────────┘

◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>help dir

c:\>? copy

c:\>del /?

c:\>help

c:\>

c:\>











◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== a keyword without a topic opens the search with the word; Enter goes to the nearest keyword
--- keys
help zzz
{snap}{bs}{bs}{bs}cop{snap}{enter}{snap}{esc}
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Ve┌────────────────────────────────────────────────────────────────────────────┐
Co│[-]                            Velbrin Help                              ▼▲ │
  │ [Contents] [Search] [Back]                                                 │
Pr│ V╔════════════════════════════════════════════════════════╗                │
  │Ve║[-]                       Search                        ║ prompt and     │
c:│pr║                                                        ║ss S to search. │
  │  ║  Type a word, or choose a keyword from the list:       ║                │
  │Ge║                                                        ║                │
  │ <║  zzz                                                   ║                │
  │ <║                                                        ║                │
  │ <║  %*%                                                ▲  ║                │
  │ <║  %1%                                                █  ║                │
  │  ║  .vlb                                               ░  ║                │
  │Ho║  8.3 names                                          ░  ║                │
  │ <║  >                                                  ░  ║                │
  │ <║  >>                                                 ░  ║                │
  │ <║  ?                                                  ░  ║                │
  │ <║  about                                              ▼  ║                │
  │ <║                                                        ║                │
  │ <║               [ Go To  ]        Cancel                 ║                │
  │  ║                                                        ║                │
  │Fi╚════════════════════════════════════════════════════════╝                │
  │ <The DOS view of host files>    <How host names show in DOS>               │
  │ <Starting programs>             <Program windows and tasks>                │
  │ <Printers>                      <Settings>                                 │
  └────────────────────────────────────────────────────────────────────────────┘

◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Ve┌────────────────────────────────────────────────────────────────────────────┐
Co│[-]                            Velbrin Help                              ▼▲ │
  │ [Contents] [Search] [Back]                                                 │
Pr│ V╔════════════════════════════════════════════════════════╗                │
  │Ve║[-]                       Search                        ║ prompt and     │
c:│pr║                                                        ║ss S to search. │
  │  ║  Type a word, or choose a keyword from the list:       ║                │
  │Ge║                                                        ║                │
  │ <║  cop                                                   ║                │
  │ <║                                                        ║                │
  │ <║  cls                                                ▲  ║                │
  │ <║  color                                              ░  ║                │
  │  ║  Colours                                            █  ║                │
  │Ho║  Command line options                               ░  ║                │
  │ <║  Command table                                      ░  ║                │
  │ <║  Commands                                           ░  ║                │
  │ <║  Contents                                           ░  ║                │
  │ <║  copy                                               ▼  ║                │
  │ <║                                                        ║                │
  │ <║               [ Go To  ]        Cancel                 ║                │
  │  ║                                                        ║                │
  │Fi╚════════════════════════════════════════════════════════╝                │
  │ <The DOS view of host files>    <How host names show in DOS>               │
  │ <Starting programs>             <Program windows and tasks>                │
  │ <Printers>                      <Settings>                                 │
  └────────────────────────────────────────────────────────────────────────────┘

◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Ve┌────────────────────────────────────────────────────────────────────────────┐
Co│[-]                            Velbrin Help                              ▼▲ │
  │ [Contents] [Search] [Back]                                                ▲│
Pr│ Copy                                                                      █│
  │Copies files.                                                              ░│
c:│                                                                           ░│
  │ copy [/a|/b] from [+ [/a|/b] from2 ...] to                                ░│
c:│                                                                           ░│
  │/a copies as text (up to an end-of-file mark), /b as binary (the default). ░│
  │A + joins several files into one. Wildcards copy many files; a directory as░│
  │the destination keeps the names. A file is never copied onto itself.       ░│
  │                                                                           ░│
  │A destination typed longer than 8.3 is cut (report2024.txt is              ░│
  │REPORT20.TXT); when the cut name is that of a file that exists, copy (and a░│
  │move to another drive) asks "Overwrite REPORT20.TXT (Y/N)?" first, and N   ░│
  │skips the file.                                                            ░│
  │                                                                           ░│
  │A copy onto a file that exists takes the old file's place only when it is  ░│
  │whole, keeping its owner, mode and attributes: a full disk, an error,      ░│
  │Ctrl+Break or a killed process leaves the old file as it was, and what a   ░│
  │killed copy left is removed when the directory is next listed. Appending   ░│
  │(copy a+b c onto a c that exists, or >>) is cut back to the old length     ░│
  │instead.                                                                   ░│
  │                                                                           ░│
  │ copy *.txt a:\                                                            ▼│
  └────────────────────────────────────────────────────────────────────────────┘

◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>help zzz

c:\>

c:\>

















◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== a link chosen with Tab and followed with Enter; Back returns; Shift+Tab goes backwards
--- keys
{f1}{tab}{tab}{snap}{enter}{snap}{bs}{snap}{shift+tab}{shift+tab}{enter}{snap}b{snap}{esc}
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Ve┌────────────────────────────────────────────────────────────────────────────┐
Co│[-]                            Velbrin Help                              ▼▲ │
  │ [Contents] [Search] [Back]                                                 │
Pr│ Velbrin Help Contents                                                      │
  │Velbrin is a command line for Windows: type a command at the prompt and     │
c:│press Enter. Choose a topic with Tab and press Enter, or press S to search. │
  │                                                                            │
  │Getting started:                                                            │
  │ <Using Velbrin Help>                                                       │
  │ «Velbrin Basics»                                                           │
  │ <Using the Keyboard>                                                       │
  │ <Starting and ending Velbrin>                                              │
  │                                                                            │
  │How commands work:                                                          │
  │ <Built-in commands>                                                        │
  │ <Redirection>                                                              │
  │ <Aliases>                                                                  │
  │ <Parameter markers>                                                        │
  │ <Variables>                                                                │
  │ <Batch files>                                                              │
  │                                                                            │
  │Files, programs and windows:                                                │
  │ <The DOS view of host files>    <How host names show in DOS>               │
  │ <Starting programs>             <Program windows and tasks>                │
  │ <Printers>                      <Settings>                                 │
  └────────────────────────────────────────────────────────────────────────────┘

◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Ve┌────────────────────────────────────────────────────────────────────────────┐
Co│[-]                            Velbrin Help                              ▼▲ │
  │ [Contents] [Search] [Back]                                                 │
Pr│ Velbrin Basics                                                             │
  │Velbrin shows a prompt, normally the current drive and directory followed by│
c:│">", for example c:\work>. Type a command and press Enter to run it. A      │
  │command is either a built-in command (see <Built-in commands>), an alias you│
  │defined (see <Aliases>), a drive change such as a: or the name of a program │
  │or document to start (see <Starting programs>).                             │
  │                                                                            │
  │Several commands can share one line when a caret ^ separates them: cd \work │
  │^ dir runs cd, then dir. A command that fails stops the rest of the line.   │
  │                                                                            │
  │Names of files follow the DOS rules: a drive letter, a path of directories  │
  │separated by backslashes, and names of up to eight characters with an       │
  │extension of up to three. See <The DOS view of host files> for how the      │
  │host's files look through that view.                                        │
  │                                                                            │
  │The Commands menu lists every built-in command: choosing one types its name │
  │into the line. The Execute menu starts Windows programs at once.            │
  │                                                                            │
  │Related: <Using the Keyboard>, <Redirection>, <Batch files>                 │
  │                                                                            │
  │                                                                            │
  │                                                                            │
  └────────────────────────────────────────────────────────────────────────────┘

◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Ve┌────────────────────────────────────────────────────────────────────────────┐
Co│[-]                            Velbrin Help                              ▼▲ │
  │ [Contents] [Search] [Back]                                                 │
Pr│ Velbrin Help Contents                                                      │
  │Velbrin is a command line for Windows: type a command at the prompt and     │
c:│press Enter. Choose a topic with Tab and press Enter, or press S to search. │
  │                                                                            │
  │Getting started:                                                            │
  │ <Using Velbrin Help>                                                       │
  │ <Velbrin Basics>                                                           │
  │ <Using the Keyboard>                                                       │
  │ <Starting and ending Velbrin>                                              │
  │                                                                            │
  │How commands work:                                                          │
  │ <Built-in commands>                                                        │
  │ <Redirection>                                                              │
  │ <Aliases>                                                                  │
  │ <Parameter markers>                                                        │
  │ <Variables>                                                                │
  │ <Batch files>                                                              │
  │                                                                            │
  │Files, programs and windows:                                                │
  │ <The DOS view of host files>    <How host names show in DOS>               │
  │ <Starting programs>             <Program windows and tasks>                │
  │ <Printers>                      <Settings>                                 │
  └────────────────────────────────────────────────────────────────────────────┘

◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Ve┌────────────────────────────────────────────────────────────────────────────┐
Co│[-]                            Velbrin Help                              ▼▲ │
  │ [Contents] [Search] [Back]                                                ▲│
Pr│ Printers                                                                  █│
  │The default printer is the one that WIN.INI names in [windows] as          ░│
c:│device=DEVICE,DRIVER,PORT; <Print> and a redirection to prn or lpt1 to lpt3░│
  │use it. There are three drivers:                                           ░│
  │                                                                           ░│
  │- PDF: pages of a PDF in a fixed-pitch 10-point font, on A4 or Letter as   ░│
  │  the locale's paper size says (93 characters and 47 lines a page on A4, 96░│
  │  and 44 on Letter). When the port is a file name (c:\print\out.pdf, or a  ░│
  │  host path such as /tmp/out.pdf), that file is written, and replaced only ░│
  │  once the document is whole. Any other port (PDF:, LPT1:) writes a new    ░│
  │  file named after the document, notes.txt.pdf for c:\work\notes.txt, into ░│
  │  your documents directory, else your home directory; when one of that name░│
  │  is there it stays, and the new one is notes.txt-2.pdf.                   ░│
  │- CUPS: the document goes as one PDF job, named after it, to the queue that░│
  │  DEVICE names on the host's print server ($CUPS_SERVER, else the one set  ░│
  │  up for the host). A queue that does not exist, is stopped or takes no    ░│
  │  jobs gives "Printer initialization failed".                              ░│
  │- TEXT: plain text (UTF-8), 80 columns and 66 lines a page, a form feed    ░│
  │  between pages, added at the end of the port: LPT1: to LPT3: and PRN go   ░│
  │  where [ports] sends them (lpt1.spl ... in the Windows directory), any    ░│
  │  other port is a file name. A named pipe that nobody reads is refused at  ░│
  │  once, and a port that takes nothing for 5 seconds fails the job.         ▼│
  └────────────────────────────────────────────────────────────────────────────┘

◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Ve┌────────────────────────────────────────────────────────────────────────────┐
Co│[-]                            Velbrin Help                              ▼▲ │
  │ [Contents] [Search] [Back]                                                 │
Pr│ Velbrin Help Contents                                                      │
  │Velbrin is a command line for Windows: type a command at the prompt and     │
c:│press Enter. Choose a topic with Tab and press Enter, or press S to search. │
  │                                                                            │
  │Getting started:                                                            │
  │ <Using Velbrin Help>                                                       │
  │ <Velbrin Basics>                                                           │
  │ <Using the Keyboard>                                                       │
  │ <Starting and ending Velbrin>                                              │
  │                                                                            │
  │How commands work:                                                          │
  │ <Built-in commands>                                                        │
  │ <Redirection>                                                              │
  │ <Aliases>                                                                  │
  │ <Parameter markers>                                                        │
  │ <Variables>                                                                │
  │ <Batch files>                                                              │
  │                                                                            │
  │Files, programs and windows:                                                │
  │ <The DOS view of host files>    <How host names show in DOS>               │
  │ <Starting programs>             <Program windows and tasks>                │
  │ <Printers>                      <Settings>                                 │
  └────────────────────────────────────────────────────────────────────────────┘

◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>

c:\>



















◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== the Search button: type a word, see the keywords, go; Esc in the search keeps the topic
--- keys
{f1}s{snap}redir{enter}{snap}s{esc}{snap}{esc}
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Ve┌────────────────────────────────────────────────────────────────────────────┐
Co│[-]                            Velbrin Help                              ▼▲ │
  │ [Contents] [Search] [Back]                                                 │
Pr│ V╔════════════════════════════════════════════════════════╗                │
  │Ve║[-]                       Search                        ║ prompt and     │
c:│pr║                                                        ║ss S to search. │
  │  ║  Type a word, or choose a keyword from the list:       ║                │
  │Ge║                                                        ║                │
  │ <║                                                        ║                │
  │ <║                                                        ║                │
  │ <║  %*%                                                ▲  ║                │
  │ <║  %1%                                                █  ║                │
  │  ║  .vlb                                               ░  ║                │
  │Ho║  8.3 names                                          ░  ║                │
  │ <║  >                                                  ░  ║                │
  │ <║  >>                                                 ░  ║                │
  │ <║  ?                                                  ░  ║                │
  │ <║  about                                              ▼  ║                │
  │ <║                                                        ║                │
  │ <║               [ Go To  ]        Cancel                 ║                │
  │  ║                                                        ║                │
  │Fi╚════════════════════════════════════════════════════════╝                │
  │ <The DOS view of host files>    <How host names show in DOS>               │
  │ <Starting programs>             <Program windows and tasks>                │
  │ <Printers>                      <Settings>                                 │
  └────────────────────────────────────────────────────────────────────────────┘

◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Ve┌────────────────────────────────────────────────────────────────────────────┐
Co│[-]                            Velbrin Help                              ▼▲ │
  │ [Contents] [Search] [Back]                                                ▲│
Pr│ Redirection                                                               █│
  │The output of a command can go to a file or a device instead of the screen:░│
c:│                                                                           ░│
  │ dir > list.txt       write the listing to list.txt, replacing it          ░│
  │ dir >> list.txt      add the listing to the end of list.txt               ░│
  │ type report > prn    print the file                                       ░│
  │                                                                           ░│
  │Devices: nul throws the output away, con is the screen, prn and lpt1 to    ░│
  │lpt3 are the printer ports. aux, com1 to com4 and clock$ are refused.      ░│
  │Messages also follow the redirection. The redirection belongs to the one   ░│
  │command it follows on a line of several commands.                          ░│
  │                                                                           ░│
  │A device name with a directory part is the device only when that directory ░│
  │exists on that drive: if not exist newdir\nul md newdir makes the          ░│
  │directory, while nodir\nul, f.txt\nul (f.txt a file) and q:\nul (no drive  ░│
  │Q:) name nothing.                                                          ░│
  │                                                                           ░│
  │A printer port writes to the file that WIN.INI [ports] names for it, by    ░│
  │default lpt1.spl to lpt3.spl in the Windows directory (see <Settings>). A  ░│
  │port whose file is a named pipe that nobody reads is refused at once, and a░│
  │reader that stops taking data is given up after 5 seconds.                 ░│
  │                                                                           ▼│
  └────────────────────────────────────────────────────────────────────────────┘

◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Ve┌────────────────────────────────────────────────────────────────────────────┐
Co│[-]                            Velbrin Help                              ▼▲ │
  │ [Contents] [Search] [Back]                                                ▲│
Pr│ Redirection                                                               █│
  │The output of a command can go to a file or a device instead of the screen:░│
c:│                                                                           ░│
  │ dir > list.txt       write the listing to list.txt, replacing it          ░│
  │ dir >> list.txt      add the listing to the end of list.txt               ░│
  │ type report > prn    print the file                                       ░│
  │                                                                           ░│
  │Devices: nul throws the output away, con is the screen, prn and lpt1 to    ░│
  │lpt3 are the printer ports. aux, com1 to com4 and clock$ are refused.      ░│
  │Messages also follow the redirection. The redirection belongs to the one   ░│
  │command it follows on a line of several commands.                          ░│
  │                                                                           ░│
  │A device name with a directory part is the device only when that directory ░│
  │exists on that drive: if not exist newdir\nul md newdir makes the          ░│
  │directory, while nodir\nul, f.txt\nul (f.txt a file) and q:\nul (no drive  ░│
  │Q:) name nothing.                                                          ░│
  │                                                                           ░│
  │A printer port writes to the file that WIN.INI [ports] names for it, by    ░│
  │default lpt1.spl to lpt3.spl in the Windows directory (see <Settings>). A  ░│
  │port whose file is a named pipe that nobody reads is refused at once, and a░│
  │reader that stops taking data is given up after 5 seconds.                 ░│
  │                                                                           ▼│
  └────────────────────────────────────────────────────────────────────────────┘

◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>

c:\>



















◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== scrolling a long topic
--- keys
help Drives
{pgdn}{snap}{end}{snap}{home}{up}{down}{snap}{esc}
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Ve┌────────────────────────────────────────────────────────────────────────────┐
Co│[-]                            Velbrin Help                              ▼▲ │
  │ [Contents] [Search] [Back]                                                ▲│
Pr│ The DOS view of host files                                                ░│
  │lower-case host names and come back by the same DOS name. The whole rules: ░│
c:│<How host names show in DOS>.                                              ░│
  │                                                                           ░│
c:│Long names: a name that is no 8.3 name but is exactly the host name of a   ░│
  │file or directory there (case aside) finds it, as in cd Documents or type  ░│
  │"Meeting notes.txt"; otherwise the name is cut to 8.3 as DOS does. Double  ░│
  │quotes only group a name with blanks and are dropped, as in dir "Project   ░│
  │Docs\*.txt". Wildcards match the DOS names only.                           ░│
  │                                                                           █│
  │Copies and moves: a copy or move that keeps a file's DOS name (to a        ░│
  │directory, to *.* or to the same name) keeps its host name too, long form  ░│
  │and case, so the copy of "Long File Name.txt" is "Long File Name.txt" and  ░│
  │shows by the same alias. A copy to another name (copy *.txt *.bak) is made ░│
  │in lower case; a file that exists is overwritten under its own name.       ░│
  │                                                                           ░│
  │Limits: a full name has at most 79 characters, its directory part at most  ░│
  │67 and a current directory at most 63 below the drive's root. A longer name░│
  │is refused, never cut, since the cut name would be another file: "Path not ░│
  │Found", or "Invalid Path" for md and for a destination that copy, move or  ░│
  │ren would form. To work deeper, give the directory a drive of its own.     ░│
  │Started in a directory too deep for DOS, Velbrin does so itself: it maps   ▼│
  └────────────────────────────────────────────────────────────────────────────┘

◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Ve┌────────────────────────────────────────────────────────────────────────────┐
Co│[-]                            Velbrin Help                              ▼▲ │
  │ [Contents] [Search] [Back]                                                ▲│
Pr│ The DOS view of host files                                                ░│
  │                                                                           ░│
c:│Links: a drive's root is a boundary. A link whose target lies outside the  ░│
  │drive's directory is listed with size 0 but never followed, and every use  ░│
c:│of it is "Access Denied", also when it takes a directory's place while a   ░│
  │command works there; del of such a link removes the link alone. With       ░│
  │Dwidelinks=yes in SYSTEM.INI [drives], drive D: follows its links anywhere.░│
  │Pipes, sockets and devices show with the system attribute and are never    ░│
  │opened, so no command waits on one.                                        ░│
  │                                                                           ░│
  │Trees: dir /s and findfile list linked directories but do not enter them,  ░│
  │nor the host's system file systems such as /proc, so a link to an ancestor ░│
  │makes no loop. A directory that may not be searched is reported once       ░│
  │("Access Denied"), and cd refuses it ("Cannot Change to Directory"). Sizes ░│
  │are shown whole, 4 GB and more included.                                   ░│
  │                                                                           ░│
  │Attributes: read-only means you may not write the file (for another user's ░│
  │file, as the host's permissions say), and del and the commands that write  ░│
  │refuse it; hidden, system and archive are kept with the file where the file░│
  │system allows it, and a name that starts with a dot counts as hidden.      ░│
  │                                                                           █│
  │Related: <How host names show in DOS>, <Attrib>, <Dir>, <Vol>              ▼│
  └────────────────────────────────────────────────────────────────────────────┘

◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Ve┌────────────────────────────────────────────────────────────────────────────┐
Co│[-]                            Velbrin Help                              ▼▲ │
  │ [Contents] [Search] [Back]                                                ▲│
Pr│ The DOS view of host files                                                █│
  │directory unless the start-up options map the drives otherwise, and each   ░│
c:│other drive letter may name a host directory of its own: SYSTEM.INI        ░│
  │[drives] maps them (D=/srv/data) and labels them (Dlabel=DATA), and the    ░│
c:│option --drive=D:/srv/data does it for one run. A drive whose directory    ░│
  │does not exist is named after the banner ("Drive D: not ready: no directory░│
  │/srv/data") and answers "not ready".                                       ░│
  │                                                                           ░│
  │Names: a host name that fits the 8.3 form (up to eight characters, a dot   ░│
  │and up to three), whose characters DOS can show and whose first part is no ░│
  │device name, shows as it is, in upper case. Among names that differ only in░│
  │case, the first in byte order takes it. Any other name gets a short alias: ░│
  │up to four characters of the name, a tilde, three characters worked out    ░│
  │from the whole name, then up to three characters of its last extension, as ░│
  │in LONG~1XR.TXT for "Long file name.txt" and CON~ZJD.TXT for con.txt (so   ░│
  │such a file is never taken for the device). Because an alias comes from the░│
  │name itself, adding or removing other files leaves it alone, and it is the ░│
  │same each time Velbrin starts while the names in the directory stay the    ░│
  │same. While Velbrin runs, an alias names the same file for as long as that ░│
  │file exists. Case does not count when a name is looked up. New files get   ░│
  │lower-case host names and come back by the same DOS name. The whole rules: ░│
  │<How host names show in DOS>.                                              ▼│
  └────────────────────────────────────────────────────────────────────────────┘

◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>help Drives

c:\>

c:\>

















◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== Execute > Windows Help starts the viewer as a program, with its own help; a missing file is reported
--- keys
{cmd:5018}{snap}{esc}winhelp nosuch.hlp
{snap}{enter}
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Ve┌────────────────────────────────────────────────────────────────────────────┐
Co│[-]                                Help                                  ▼▲ │
  │ [Contents] [Search] [Back]                                                 │
Pr│ Using the help viewer                                                      │
  │The help viewer shows one topic of a help file at a time. Words in angle    │
c:│brackets, like <this>, are links to other topics.                           │
La│                                                                            │
  │ Tab, Shift+Tab       choose the next or the previous link                  │
c:│ Enter                go to the chosen link's topic                         │
  │ Up, Down             scroll one line                                       │
  │ PgUp, PgDn           scroll one page                                       │
  │ Home, End            go to the top or the end of the topic                 │
  │ C                    the file's contents                                   │
  │ S                    search the file's keywords                            │
  │ B, Backspace         back to the topic shown before                        │
  │ Esc, Alt+F4          close the viewer                                      │
  │                                                                            │
  │Search: type a word; the list shows the keywords in order with the nearest  │
  │one chosen. Press Enter to go to its topic, or Tab to the list and choose   │
  │another with the arrow keys.                                                │
  │                                                                            │
  │                                                                            │
  │                                                                            │
  │                                                                            │
  │                                                                            │
  └────────────────────────────────────────────────────────────────────────────┘

◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>winhelp
Launch Successful - Help, TaskID 1070

c:\>winhelp nosuch.hlp
                 ╔══════════════════════════════════════════════╗
                 ║[-]                   Help                    ║
                 ║                                              ║
                 ║  (!)  Cannot open the help file nosuch.hlp.  ║
                 ║                                              ║
                 ║                  [   OK   ]                  ║
                 ║                                              ║
                 ╚══════════════════════════════════════════════╝










◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>winhelp
Launch Successful - Help, TaskID 1070

c:\>winhelp nosuch.hlp
Unknown Command 'winhelp'

c:\>

c:\>













◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
