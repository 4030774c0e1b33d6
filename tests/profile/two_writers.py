#!/usr/bin/env python3
"""Two torvel processes write WIN.INI at once, 200 assoc each: every entry
reported as "Added" is in the file afterwards, and no write fails for the
other writer. Then a writer that never gets the lock (held here) gives up
after its wait with "Sharing violation 'win.ini'" and leaves WIN.INI as it was.
usage: two_writers.py TORVEL"""
import fcntl
import os
import subprocess
import sys
import tempfile

COUNT = 200
DIGITS = "0123456789abcdefghijklmnopqrstuvwxyz"


def start(torvel, scratch, windir, keys):
    return subprocess.Popen([torvel, "--driver=headless", "--screen=82x30", "--clock=1992-03-07T14:05:00",
                             "--drive=C:" + scratch, "--windir=" + windir, "--keys=" + keys],
                            cwd=scratch, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                            errors="replace")


def main():
    torvel = os.path.abspath(sys.argv[1])
    fail = []
    with tempfile.TemporaryDirectory() as scratch:
        windir = os.path.join(scratch, "windows")
        os.mkdir(windir)
        procs = []
        for letter in "pq":
            keys = os.path.join(scratch, letter + ".keys")
            with open(keys, "w") as f:
                for i in range(COUNT):
                    # Redirected, so that every report is kept past the screen.
                    f.write("assoc %s%s%s prog%s >> %s.log\n" % (letter, DIGITS[i // 36], DIGITS[i % 36], letter, letter))
                f.write("exit\n")
            procs.append(start(torvel, scratch, windir, keys))
        added = []
        for p, letter in zip(procs, "pq"):
            p.communicate(timeout=200)
            with open(os.path.join(scratch, letter + ".log"), encoding="latin-1") as f:
                out = f.read()
            added += [line.split("'")[1] for line in out.splitlines() if line.startswith("Added '")]
            for line in out.splitlines():
                if line.startswith(("Access Denied", "Sharing violation", "Insufficient")):
                    fail.append("a write failed: " + line.strip())
                    break
        with open(os.path.join(windir, "WIN.INI"), encoding="latin-1") as f:
            lines = set(line.rstrip("\r\n") for line in f)
        missing = [entry for entry in added if entry not in lines]
        if len(added) != 2 * COUNT:
            fail.append("%d of %d writes reported Added" % (len(added), 2 * COUNT))
        if missing:
            fail.append("%d reported entries missing, such as %s" % (len(missing), missing[0]))

        # The lock held by someone else for longer than a writer waits.
        with open(os.path.join(windir, "WIN.INI"), "rb") as f:
            before = f.read()
        keys = os.path.join(scratch, "held.keys")
        with open(keys, "w") as f:
            f.write("assoc zzz held > held.log\nexit\n")
        with open(os.path.join(windir, ".WIN.INI.lock"), "a") as held:
            fcntl.flock(held, fcntl.LOCK_EX)
            start(torvel, scratch, windir, keys).communicate(timeout=60)
        with open(os.path.join(scratch, "held.log"), encoding="latin-1") as f:
            out = f.read()
        if "Sharing violation 'win.ini'" not in out.splitlines():
            fail.append("a write that never got the lock should say Sharing violation 'win.ini'")
        with open(os.path.join(windir, "WIN.INI"), "rb") as f:
            if f.read() != before:
                fail.append("WIN.INI changed without the lock")
    for f in fail:
        print("FAIL:", f)
    if not fail:
        print("ok: %d writes from two processes all kept; a lock held elsewhere is a sharing violation" % (2 * COUNT))
    return 1 if fail else 0


if __name__ == "__main__":
    sys.exit(main())
