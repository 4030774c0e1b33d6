#!/usr/bin/env python3
"""The start file along PATH over several runs: the answers a run keeps in the
Windows directory (.velbrin-names) find the same file as a listing would, and
a change of the directory, or a damaged file, never hides or swaps one.

Each run is torvel headless with the default drives (C: is the host root),
PATH holding one scratch directory, and the key script "exit". Answers are
only kept for directories left alone for a while (a few seconds where the
times show whole seconds only), so the test waits that long where it needs a
kept answer."""
import os
import subprocess
import sys
import tempfile
import time

SETTLE = 3.5  # longer than the age a listing must have to be kept


def run(torvel, root):
    env = dict(os.environ, PATH=os.path.join(root, "bin"))
    env.pop("VELBRIN_WINDIR", None)
    proc = subprocess.run([torvel, "--driver=headless", "--windir=" + os.path.join(root, "win"), "--keys=-"],
                          input=b"exit\n", cwd=os.path.join(root, "start"), env=env,
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60)
    return proc.stdout.decode("utf-8", "replace")


def kept(root):
    path = os.path.join(root, "win", ".velbrin-names")
    return open(path, encoding="ascii").read() if os.path.exists(path) else ""


def write(path, text):
    with open(path, "w") as f:
        f.write(text)


def main():
    torvel = os.path.abspath(sys.argv[1])
    failures = []

    def check(what, ok):
        print(("ok   " if ok else "FAIL ") + what)
        if not ok:
            failures.append(what)

    with tempfile.TemporaryDirectory() as root:
        os.chmod(root, 0o755)
        for d in ("bin", "win", "start"):
            os.mkdir(os.path.join(root, d))
        for i in range(40):
            write(os.path.join(root, "bin", "tool%02d" % i), "")
        time.sleep(SETTLE)

        out = run(torvel, root)
        check("no start file: nothing runs", "from " not in out)
        check("the answer is kept", "AUTOEXEC.VLB -" in kept(root))
        out = run(torvel, root)
        check("no start file, the kept answer taken: nothing runs", "from " not in out)

        # A new name changes the directory's times: the kept "none" no longer holds.
        write(os.path.join(root, "bin", "AutoExec.VLB"), "@echo from mixed case\r\n")
        out = run(torvel, root)
        check("a start file in any case is found at once", "from mixed case" in out)

        # Twins: the first in bytewise order claims the name, kept or listed.
        write(os.path.join(root, "bin", "AUTOEXEC.VLB"), "@echo from upper case\r\n")
        time.sleep(SETTLE)
        first = run(torvel, root)
        check("of twins the upper-case one runs", "from upper case" in first and "from mixed case" not in first)
        check("the claimant is kept", "AUTOEXEC.VLB " + b"AUTOEXEC.VLB".hex() in kept(root))
        second = run(torvel, root)
        check("the kept claimant runs again", "from upper case" in second and "from mixed case" not in second)

        # Removing the claimant changes the times again: the twin is found.
        os.unlink(os.path.join(root, "bin", "AUTOEXEC.VLB"))
        out = run(torvel, root)
        check("after the claimant goes its twin runs", "from mixed case" in out)
        # Times that show parts of a second tick finely: a listing a moment
        # after the change is kept, as within one run.
        st = os.stat(os.path.join(root, "bin"))
        if st.st_mtime_ns % 10**9 and st.st_ctime_ns % 10**9:
            time.sleep(0.2)
            run(torvel, root)
            check("a fine clock: a listing soon after the change is kept",
                  "AUTOEXEC.VLB " + b"AutoExec.VLB".hex() in kept(root))

        # A damaged or foreign file counts as empty.
        time.sleep(SETTLE)
        write(os.path.join(root, "win", ".velbrin-names"), "velbrin kept names 1\n1 2 3 4 AUTOEXEC.VLB zz\ngarbage\n")
        out = run(torvel, root)
        check("a damaged file is passed over", "from mixed case" in out)
        write(os.path.join(root, "win", ".velbrin-names"), "something else\n")
        out = run(torvel, root)
        check("a file of another kind is passed over", "from mixed case" in out)

    if failures:
        print("%d failed" % len(failures))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
