#!/usr/bin/env python3
"""The CUPS printer against a real print server: a cupsd of this test's own
(its configuration, spool, state and logs in a scratch directory, listening on
a socket there and on no port), ended by the test. Its queues are raw queues
on a backend of the test's own (in the server's private ServerBin beside the
system's filters) that keeps each job's document unchanged in a file, so what
arrives is what Velbrin sent.

Cases: print of a file makes one job named after the document that arrives as
a PDF whose text is the file's; without a device= in WIN.INI the server's
default queue is the default printer; a stopped queue and a missing one give
"Printer initialization failed" and send nothing.

    cups.py TORVEL
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

CUPSD = shutil.which("cupsd") or "/usr/sbin/cupsd"
SKIPPED = 77  # ctest's SKIP_RETURN_CODE


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


class Server:
    def __init__(self, root):
        self.root = root
        self.socket = os.path.join(root, "cups.sock")
        self.out = os.path.join(root, "out")
        for d in ("conf", "spool/tmp", "cache", "state", "log", "out", "bin/backend"):
            os.makedirs(os.path.join(root, d), exist_ok=True)
        # The server writes the jobs out as its own user.
        os.chmod(os.path.dirname(root), 0o755)
        os.chmod(root, 0o755)
        os.chmod(self.out, 0o1777)
        write(os.path.join(root, "conf/cupsd.conf"), """Listen %s
LogLevel info
WebInterface No
Browsing No
BrowseLocalProtocols none
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
""" % self.socket)
        # The system's programs, and a backend that keeps the document.
        for part in ("filter", "daemon", "notifier", "monitor", "cgi-bin"):
            if os.path.exists("/usr/lib/cups/" + part):
                os.symlink("/usr/lib/cups/" + part, os.path.join(root, "bin", part))
        backend = os.path.join(root, "bin/backend/keep")
        write(backend, """#!/bin/sh
# keep:/DIR/NAME writes each job's document to DIR/NAME, its title to DIR/NAME.title.
if [ $# -eq 0 ]; then echo 'direct keep "Unknown" "Keeps documents"'; exit 0; fi
out="${DEVICE_URI#keep:}"
printf '%s' "$3" > "$out.title"
if [ -n "$6" ]; then cat "$6" > "$out"; else cat > "$out"; fi
""")
        os.chmod(backend, 0o755)
        write(os.path.join(root, "conf/cups-files.conf"), """ServerRoot {r}/conf
ServerBin {r}/bin
RequestRoot {r}/spool
TempDir {r}/spool/tmp
CacheDir {r}/cache
StateDir {r}/state
ErrorLog {r}/log/error_log
AccessLog {r}/log/access_log
PageLog {r}/log/page_log
SystemGroup root
""".format(r=root))
        self.env = dict(os.environ, CUPS_SERVER=self.socket)
        self.env.pop("LC_ALL", None)
        self.proc = None

    def start(self):
        self.proc = subprocess.Popen(
            [CUPSD, "-f", "-c", os.path.join(self.root, "conf/cupsd.conf"),
             "-s", os.path.join(self.root, "conf/cups-files.conf")],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, start_new_session=True)
        for _ in range(100):
            if self.proc.poll() is not None:
                return False
            if self.run(["lpstat", "-r"], check=False).returncode == 0:
                return True
            time.sleep(0.1)
        return False

    def stop(self):
        if self.proc and self.proc.poll() is None:
            self.proc.send_signal(signal.SIGTERM)
            try:
                self.proc.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()

    def run(self, command, check=True):
        proc = subprocess.run(command, env=self.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=30)
        if check and proc.returncode != 0:
            raise SystemExit("%s failed: %s" % (" ".join(command), proc.stderr.decode(errors="replace")))
        return proc

    def add_queue(self, name, default=False):
        # A raw queue: the job's document goes to the backend as it came.
        self.run(["lpadmin", "-p", name, "-E", "-v", "keep:" + os.path.join(self.out, name + ".out"), "-m", "raw"])
        if default:
            self.run(["lpadmin", "-d", name])

    def jobs(self, queue):
        """The completed jobs of a queue, waiting a while for the ones under way."""
        for _ in range(100):
            active = self.run(["lpstat", "-o", queue], check=False).stdout.decode().strip()
            if not active:
                break
            time.sleep(0.1)
        done = self.run(["lpstat", "-W", "completed", "-o", queue], check=False).stdout.decode()
        return [line.split()[0] for line in done.splitlines() if line.strip()]


def run_torvel(torvel, scratch, server, keys, win_ini):
    windir = os.path.join(scratch, "windows")
    write(os.path.join(windir, "win.ini"), win_ini)
    with open(os.path.join(scratch, ".keys"), "w") as f:
        f.write(keys)
    proc = subprocess.run([torvel, "--driver=headless", "--screen=82x30", "--clock=1992-03-07T14:05:00",
                           "--drive=C:" + scratch, "--windir=" + windir, "--keys=" + os.path.join(scratch, ".keys")],
                          cwd=scratch, env=server.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60)
    return proc.stdout.decode("utf-8", "replace")


def pdf_text(path):
    return subprocess.run(["pdftotext", "-layout", "-fixed", "6", path, "-"], stdout=subprocess.PIPE,
                          timeout=30).stdout.decode("utf-8", "replace")


def main():
    torvel = os.path.abspath(sys.argv[1])
    if not os.path.exists(CUPSD):
        print("SKIP: no cupsd (the cups package)")
        return SKIPPED
    root = tempfile.mkdtemp(prefix="vlcups-")
    server = Server(os.path.join(root, "server"))
    failures = []

    def check(name, ok, detail=""):
        print("%s %s%s" % ("ok  " if ok else "FAIL", name, (": " + detail) if detail and not ok else ""))
        if not ok:
            failures.append(name)

    try:
        if not server.start():
            err = server.proc.stderr.read().decode(errors="replace") if server.proc else ""
            if os.geteuid() != 0:
                print("SKIP: cupsd does not start for a user who is not root: " + err.strip())
                return SKIPPED
            raise SystemExit("cupsd did not start: " + err)
        server.add_queue("vltest", default=True)
        server.add_queue("stopped")
        server.run(["cupsdisable", "stopped"])
        scratch = os.path.join(root, "c")
        os.makedirs(scratch)
        write(os.path.join(scratch, "notes.txt"), "first line of the notes\n\tand a tab\n")

        # A queue named in WIN.INI: one job, named after the document, a PDF of the file's text.
        screen = run_torvel(torvel, scratch, server, "print notes.txt\n",
                            "[windows]\ndevice=vltest,CUPS,CUPS:\n")
        check("the print command reports the file printed", "     1 File(s) Printed" in screen, screen)
        jobs = server.jobs("vltest")
        check("one job arrived", len(jobs) == 1, repr(jobs))
        out = os.path.join(server.out, "vltest.out")
        with open(out, "rb") as f:
            data = f.read()
        check("the job is a PDF", data.startswith(b"%PDF-"), repr(data[:16]))
        check("its text is the file's",
              pdf_text(out) == "   first line of the notes\n        and a tab\n\f", repr(pdf_text(out)))
        with open(out + ".title") as f:
            title = f.read()
        check("the job is named after the document", title == "notes.txt", repr(title))

        # No device= in WIN.INI: the server's default queue prints.
        os.unlink(out)
        screen = run_torvel(torvel, scratch, server, "print notes.txt\n", "[windows]\nload=\n")
        check("the default queue is the default printer", "     1 File(s) Printed" in screen, screen)
        check("a second job arrived there", len(server.jobs("vltest")) == 2)
        check("as a PDF", os.path.exists(out) and open(out, "rb").read(5) == b"%PDF-")

        # A stopped queue and one that does not exist cannot print.
        for queue in ("stopped", "nosuchqueue"):
            screen = run_torvel(torvel, scratch, server, "print notes.txt\n",
                                "[windows]\ndevice=%s,CUPS,CUPS:\n" % queue)
            check("%s: Printer initialization failed" % queue,
                  "Printer initialization failed" in screen and "     0 File(s) Printed" in screen, screen)
        check("the stopped queue got no job", server.jobs("stopped") == []
              and not os.path.exists(os.path.join(server.out, "stopped.out")))
    finally:
        server.stop()
        shutil.rmtree(root, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
