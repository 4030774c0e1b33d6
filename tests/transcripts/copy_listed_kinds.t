Copy and move of a wildcard set take a plain file's or a directory's kind
from the listing; a link, a pipe or a link to one is still looked at: files
behind links are copied and moved, pipes and directories behind links are
passed over.
@screen 82x40
@rows console

=== copy *.* passes over directories and pipes, also behind links
@file src/plain.txt plain\r\n
@file elsewhere/target.txt target\r\n
@mkdir src/subdir
@mkdir out
@fifo src/pipe
@symlink src/tofile.lnk ../elsewhere/target.txt
@symlink src/todir.lnk subdir
@symlink src/topipe.lnk pipe
@has out/plain.txt plain\r\n
@has out/tofile.lnk target\r\n
@absent out/subdir
@absent out/todir.lnk
@absent out/pipe
@absent out/topipe.lnk
--- keys
copy src\*.* out
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>copy src\*.* out
Copying c:\src\plain.txt => c:\out\plain.txt
Copying c:\src\tofile.lnk => c:\out\tofile.lnk
     2 file(s) copied

c:\>
<FF>

=== move *.* leaves directories and pipes where they are, also behind links
@file src/plain.txt plain\r\n
@file src/target.txt target\r\n
@mkdir src/subdir
@mkdir out
@fifo src/pipe
@symlink src/tofile.lnk target.txt
@symlink src/todir.lnk subdir
@symlink src/topipe.lnk pipe
@has out/plain.txt plain\r\n
@absent src/plain.txt
@has out/target.txt target\r\n
@exists src/subdir
@exists src/todir.lnk
@exists src/pipe
@exists src/topipe.lnk
@absent out/subdir
@absent out/pipe
--- keys
move src\*.* out
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>move src\*.* out
Moving c:\src\plain.txt => c:\out\plain.txt
Moving c:\src\target.txt => c:\out\target.txt
Moving c:\src\tofile.lnk => c:\out\tofile.lnk
     3 file(s) moved

c:\>
<FF>
