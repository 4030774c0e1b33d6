# File sets beyond 65,535 names: every member is acted on and counted.
@rows console

=== del over 65,537 files deletes all of them and counts them
@many big 65537 f%05d.x
@file big/keep.txt keep
@absent big/f00001.x
@absent big/f32768.x
@absent big/f65536.x
@absent big/f65537.x
@has big/keep.txt keep
--- keys
cd big
del f*.x
dir /b
--- expect
Deleting c:\big\f65517.x
Deleting c:\big\f65518.x
Deleting c:\big\f65519.x
Deleting c:\big\f65520.x
Deleting c:\big\f65521.x
Deleting c:\big\f65522.x
Deleting c:\big\f65523.x
Deleting c:\big\f65524.x
Deleting c:\big\f65525.x
Deleting c:\big\f65526.x
Deleting c:\big\f65527.x
Deleting c:\big\f65528.x
Deleting c:\big\f65529.x
Deleting c:\big\f65530.x
Deleting c:\big\f65531.x
Deleting c:\big\f65532.x
Deleting c:\big\f65533.x
Deleting c:\big\f65534.x
Deleting c:\big\f65535.x
Deleting c:\big\f65536.x
Deleting c:\big\f65537.x
     65537 file(s) deleted

c:\big>dir /b
keep.txt

c:\big>
<FF>

=== type over 65,536 files finds them all
@many big 65536 f%05d.x
@file big/f65536.x last
--- keys
cd big
type *.x
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>cd big

c:\big>type *.x
last

c:\big>
<FF>
