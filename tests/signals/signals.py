#!/usr/bin/env python3
"""SIGTERM and SIGHUP in the middle of a command and at a wait for input, and
every signal that ends the program with programs running in windows.

Each case starts `torvel --driver=headless` in a scratch directory mapped as
C:, waits until the program is in the state the case wants (a copy has begun
writing its destination, or a `{snap}` before a `{hold}` in the key script
shows the program waiting for a key), sends the signal and checks that the
program ended in order: exit status 128 + the signal, the final snapshot
printed (only the orderly end prints it), no partial destination left, and
nothing reported by a sanitizer on standard error.

Usage: signals.py TORVEL
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

# A text copy of many short lines: one interrupt poll per line keeps it
# running for seconds, where a binary copy of a big file may be done inside
# the kernel before the signal comes (and one of a sparse file at once).
LINE = b"x\r\n"
LINES = 40_000_000
SOURCE_SIZE = len(LINE) * LINES
WAIT_SECONDS = 60

CASES = [
    # name, signal, key script, what to wait for, lines the last screen must show
    ("copy stops on SIGTERM", signal.SIGTERM,
     "copy /a big.dat dest.dat\n", "dest",
     ["Copying c:\\big.dat => c:\\dest.dat", "Interrupt key pressed", "c:\\>"]),
    # The signal stops a command even when the interrupt key is switched off.
    ("copy stops on SIGHUP with break off", signal.SIGHUP,
     "break off\ncopy /a big.dat dest.dat\n", "dest",
     ["Copying c:\\big.dat => c:\\dest.dat", "Interrupt key pressed", "c:\\>"]),
    ("pause ends on SIGTERM", signal.SIGTERM,
     "pause\n{snap}{hold}", "snapshot",
     ["c:\\>pause", "Press any key to continue..."]),
    ("idle prompt ends on SIGHUP", signal.SIGHUP,
     "echo ready\n{snap}{hold}", "snapshot",
     ["c:\\>echo ready", "ready"]),
]


def last_screen(output):
    screens = [s for s in output.split("\f\n") if s.strip()]
    if not screens:
        return []
    return [row[:80].rstrip() for row in screens[-1].split("\n")]


def written(scratch, dest):
    """The destination and the hidden files a copy writes beside it."""
    names = [os.path.join(scratch, n) for n in os.listdir(scratch) if n.startswith(".vlnew.")]
    return names + ([dest] if os.path.exists(dest) else [])


def size(path):
    try:
        return os.path.getsize(path)
    except FileNotFoundError:
        return 0


def run_case(torvel, name, sig, keys, wait_for, expected):
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        os.mkdir(os.path.join(scratch, "windows"))
        source = os.path.join(scratch, "big.dat")
        dest = os.path.join(scratch, "dest.dat")
        with open(source, "wb") as f:
            block = LINE * 100_000
            for _ in range(LINES // 100_000):
                f.write(block)
        with open(os.path.join(scratch, "keys"), "w") as f:
            f.write(keys)
        env = dict(os.environ)
        env.setdefault("TSAN_OPTIONS", "halt_on_error=1 exitcode=66")
        proc = subprocess.Popen(
            [torvel, "--driver=headless", "--screen=82x30", "--clock=1992-03-07T14:05:00",
             "--drive=C:" + scratch, "--windir=" + os.path.join(scratch, "windows"), "--keys=keys"],
            cwd=scratch, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        chunks, errors = [], []
        first_snapshot = threading.Event()

        def read_out():
            while True:
                data = proc.stdout.read1(65536)
                if not data:
                    break
                chunks.append(data)
                if b"\f\n" in b"".join(chunks):
                    first_snapshot.set()
            first_snapshot.set()

        readers = [threading.Thread(target=read_out),
                   threading.Thread(target=lambda: errors.append(proc.stderr.read()))]
        for r in readers:
            r.start()
        deadline = time.monotonic() + WAIT_SECONDS
        ready = False
        while time.monotonic() < deadline and proc.poll() is None:
            if wait_for == "dest":
                # The copy writes beside its destination until it is whole.
                ready = any(size(p) > 0 for p in written(scratch, dest))
            else:
                ready = first_snapshot.wait(0.01) and proc.poll() is None
            if ready:
                break
            time.sleep(0.005)
        if ready:
            proc.send_signal(sig)
        else:
            failures.append("the program never reached the state to signal"
                            f" (it ended with {proc.poll()})")
            proc.kill()
        try:
            status = proc.wait(WAIT_SECONDS)
        except subprocess.TimeoutExpired:
            proc.kill()
            status = proc.wait()
            failures.append("the program did not end after the signal")
        for r in readers:
            r.join()
        output = b"".join(chunks).decode("utf-8", "replace")
        stderr = b"".join(errors).decode("utf-8", "replace")

        if ready:
            want = 128 + int(sig)
            if status != want:
                failures.append(f"exit status {status}, expected {want}")
            for p in written(scratch, dest):
                failures.append(f"a partial destination {os.path.basename(p)} of {size(p)} bytes remains")
            if os.path.getsize(source) != SOURCE_SIZE:
                failures.append("the source changed size")
            screen = last_screen(output)
            for line in expected:
                if line not in screen:
                    failures.append(f"the last screen lacks the line {line!r}")
            if "Sanitizer" in stderr or "runtime error" in stderr:
                failures.append("a sanitizer reported:\n" + stderr[:4000])
        if failures:
            print(f"FAIL: {name}")
            for f in failures:
                print("  " + f)
            print("  last screen:\n    " + "\n    ".join(l for l in last_screen(output) if l))
            if stderr.strip():
                print("  stderr:\n" + stderr[:4000])
        else:
            print(f"ok: {name}")
    return not failures


def run_ignored(torvel):
    """Signals ignored when the program starts (nohup) stay ignored; the
    others are still taken: SIGTERM after them ends the program in order."""
    name = "ignored SIGHUP and SIGINT stay ignored"
    failures = []
    ignored = (signal.SIGHUP, signal.SIGINT)

    def ignore():
        for s in ignored:
            signal.signal(s, signal.SIG_IGN)

    with tempfile.TemporaryDirectory() as scratch:
        os.mkdir(os.path.join(scratch, "windows"))
        with open(os.path.join(scratch, "keys"), "w") as f:
            f.write("echo ready\n{snap}{hold}")
        proc = subprocess.Popen(
            [torvel, "--driver=headless", "--screen=82x30", "--clock=1992-03-07T14:05:00",
             "--drive=C:" + scratch, "--windir=" + os.path.join(scratch, "windows"), "--keys=keys"],
            cwd=scratch, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, preexec_fn=ignore)
        seen = b""
        while b"\f\n" not in seen:
            data = proc.stdout.read1(65536)
            if not data:
                break
            seen += data
        if proc.poll() is not None:
            failures.append(f"the program ended before the signals ({proc.returncode})")
        else:
            for s in ignored:
                proc.send_signal(s)
            time.sleep(0.5)
            if proc.poll() is not None:
                failures.append(f"an ignored signal ended the program ({proc.returncode})")
            else:
                proc.send_signal(signal.SIGTERM)
        try:
            proc.communicate(timeout=WAIT_SECONDS)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.communicate()
            failures.append("the program did not end after SIGTERM")
        if not failures and proc.returncode != 128 + int(signal.SIGTERM):
            failures.append(f"exit status {proc.returncode}, expected {128 + int(signal.SIGTERM)}")
    print(("ok: " if not failures else "FAIL: ") + name)
    for f in failures:
        print("  " + f)
    return not failures


def run_killed(torvel, sig):
    """A signal that ends the program at once, in the middle of a copy over
    an existing file: the old file stays whole, and what the copy had
    written is never shown and goes at the next listing of the directory."""
    name = f"a copy ended by {signal.Signals(sig).name} keeps the old destination"
    failures = []
    old = b"the old file\r\n"
    with tempfile.TemporaryDirectory() as scratch:
        os.mkdir(os.path.join(scratch, "windows"))
        source = os.path.join(scratch, "big.dat")
        dest = os.path.join(scratch, "dest.dat")
        with open(source, "wb") as f:
            block = LINE * 100_000
            for _ in range(LINES // 100_000):
                f.write(block)
        with open(dest, "wb") as f:
            f.write(old)
        command = [torvel, "--driver=headless", "--screen=82x30", "--clock=1992-03-07T14:05:00",
                   "--drive=C:" + scratch, "--windir=" + os.path.join(scratch, "windows"), "--keys=keys"]
        with open(os.path.join(scratch, "keys"), "w") as f:
            f.write("copy /a big.dat dest.dat\n")
        proc = subprocess.Popen(command, cwd=scratch, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + WAIT_SECONDS
        temps = []
        while time.monotonic() < deadline and proc.poll() is None and not temps:
            temps = [p for p in written(scratch, dest) if p != dest and size(p) > 0]
            time.sleep(0.005)
        if temps:
            proc.send_signal(sig)
        else:
            failures.append(f"the copy never began writing (it ended with {proc.poll()})")
            proc.kill()
        proc.wait(WAIT_SECONDS)
        with open(dest, "rb") as f:
            if f.read() != old:
                failures.append("the old destination was changed")
        if temps and not os.path.exists(temps[0]):
            failures.append("the copy's partial file went although the program ended at once")
        with open(os.path.join(scratch, "keys"), "w") as f:
            f.write("dir /b\n")
        out = subprocess.run(command, cwd=scratch, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                             timeout=WAIT_SECONDS).stdout.decode("utf-8", "replace")
        if "VLNE" in out.upper():
            failures.append("dir shows the copy's partial file")
        left = [os.path.basename(p) for p in written(scratch, dest) if p != dest]
        if left:
            failures.append(f"the next listing left {left}")
    print(("ok: " if not failures else "FAIL: ") + name)
    for f in failures:
        print("  " + f)
    return not failures


def programs_of(path):
    """Pids of the processes running the program at `path`."""
    pids = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            if os.readlink(f"/proc/{entry}/exe") == path:
                pids.append(int(entry))
        except OSError:
            pass
    return pids


def run_orphans(torvel, sig):
    """Whatever signal ends the program, the programs in its windows end too:
    one that ignores hang-ups, and the job it left in a process group of its
    own, also ignoring them."""
    name = f"{signal.Signals(sig).name} leaves no program behind"
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        os.mkdir(os.path.join(scratch, "windows"))
        tp = os.path.join(scratch, "tp")
        shutil.copy(os.path.join(os.path.dirname(torvel), "termprog"), tp)
        with open(os.path.join(scratch, "keys"), "w") as f:
            f.write("tp nohup orphan:hup.txt hold\n{wait:HOLD>}{snap}{hold}")
        proc = subprocess.Popen(
            [torvel, "--driver=headless", "--screen=82x30", "--clock=1992-03-07T14:05:00",
             "--drive=C:" + scratch, "--windir=" + os.path.join(scratch, "windows"), "--keys=keys"],
            cwd=scratch, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        seen = b""
        while b"\f\n" not in seen:
            data = proc.stdout.read1(65536)
            if not data:
                break
            seen += data
        started = programs_of(tp)
        if proc.poll() is not None or len(started) != 2:
            failures.append(f"the programs did not start ({len(started)} running, status {proc.poll()})")
        proc.send_signal(sig)
        try:
            proc.communicate(timeout=WAIT_SECONDS)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.communicate()
            failures.append("the program did not end after the signal")
        if proc.returncode != 128 + int(sig):
            failures.append(f"exit status {proc.returncode}, expected {128 + int(sig)}")
        left = programs_of(tp)
        for _ in range(100):
            if not left:
                break
            time.sleep(0.02)
            left = programs_of(tp)
        if left:
            failures.append(f"{len(left)} programs left running")
            for pid in left:
                os.kill(pid, signal.SIGKILL)
    print(("ok: " if not failures else "FAIL: ") + name)
    for f in failures:
        print("  " + f)
    return not failures


def main():
    torvel = os.path.realpath(sys.argv[1])
    orphans = [run_orphans(torvel, s) for s in (signal.SIGINT, signal.SIGQUIT, signal.SIGUSR1, signal.SIGUSR2,
                                                 signal.SIGTERM, signal.SIGHUP)]
    results = [run_case(torvel, *case) for case in CASES] + [run_ignored(torvel)] + orphans
    # SIGKILL and SIGPIPE end the program at once (SIGINT ends it in order).
    results += [run_killed(torvel, s) for s in (signal.SIGKILL, signal.SIGPIPE)]
    sys.exit(0 if all(results) else 1)


if __name__ == "__main__":
    main()
