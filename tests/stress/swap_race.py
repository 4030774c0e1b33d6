#!/usr/bin/env python3
"""A directory of the drive traded with a link to a directory off it while
del, copy in and copy out run on it: nothing outside may be deleted,
overwritten or copied in. Another process swaps sub and the link with
renameat2(RENAME_EXCHANGE) as fast as it can for a few seconds.

usage: swap_race.py TORVEL"""
import ctypes
import multiprocessing
import os
import subprocess
import sys
import tempfile
import time

RENAME_EXCHANGE = 2
AT_FDCWD = -100
FILES = 30
ROUNDS = 1500


def swapper(a, b, stop, swaps):
    libc = ctypes.CDLL(None, use_errno=True)
    libc.renameat2.argtypes = [ctypes.c_int, ctypes.c_char_p, ctypes.c_int, ctypes.c_char_p, ctypes.c_uint]
    a, b = a.encode(), b.encode()
    n = 0
    while not stop.is_set():
        if libc.renameat2(AT_FDCWD, a, AT_FDCWD, b, RENAME_EXCHANGE) == 0:
            n += 1
    swaps.value = n


def main():
    torvel = os.path.realpath(sys.argv[1])
    libc = ctypes.CDLL(None, use_errno=True)
    if not hasattr(libc, "renameat2"):
        print("SKIP: no renameat2 in this C library")
        return 0
    with tempfile.TemporaryDirectory() as scratch:
        disk, outside, windows = (os.path.join(scratch, n) for n in ("disk", "outside", "windows"))
        for d in (disk, outside, windows, os.path.join(disk, "src"), os.path.join(disk, "dst"),
                  os.path.join(disk, "sub")):
            os.mkdir(d)
        names = ["f%02d.txt" % i for i in range(FILES)]
        for n in names:
            for where, text in ((outside, "outside"), (os.path.join(disk, "src"), "inside"),
                                (os.path.join(disk, "sub"), "inside")):
                with open(os.path.join(where, n), "w") as f:
                    f.write(text)
        os.symlink(outside, os.path.join(disk, "swap"))
        # Each round fills sub, copies it out over what dst holds, and empties sub again.
        keys = os.path.join(scratch, "keys")
        with open(keys, "w") as f:
            for _ in range(ROUNDS):
                f.write("copy src\\*.txt sub\ncopy sub\\*.txt dst\ndel sub\\*.txt\n")
            f.write("exit\n")
        stop = multiprocessing.Event()
        swaps = multiprocessing.Value("l", 0)
        swap = multiprocessing.Process(target=swapper,
                                       args=(os.path.join(disk, "sub"), os.path.join(disk, "swap"), stop, swaps))
        swap.start()
        started = time.monotonic()
        try:
            subprocess.run([torvel, "--driver=headless", "--drive=C:" + disk, "--windir=" + windows,
                            "--keys=" + keys], cwd=disk, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                           timeout=60)
        finally:
            stop.set()
            swap.join()
        took = time.monotonic() - started

        fail = []
        if swaps.value < 100:
            fail.append("only %d swaps: the race was hardly run" % swaps.value)
        left = sorted(os.listdir(outside))
        if left != names:
            fail.append("outside files deleted or added: %s" % sorted(set(names) ^ set(left)))
        changed = [n for n in left if open(os.path.join(outside, n)).read() != "outside"]
        if changed:
            fail.append("outside files overwritten: %s" % changed)
        copied = []
        for top, _, files in os.walk(disk, followlinks=False):
            for n in files:
                p = os.path.join(top, n)
                if not os.path.islink(p) and open(p).read() == "outside":
                    copied.append(os.path.relpath(p, disk))
        if copied:
            fail.append("outside files copied onto the drive: %s" % copied)
        for f in fail:
            print("FAIL:", f)
        if fail:
            return 1
        print("ok: %d rounds of del, copy in and copy out against %d swaps in %.1f s" % (ROUNDS, swaps.value, took))
        return 0


if __name__ == "__main__":
    sys.exit(main())
