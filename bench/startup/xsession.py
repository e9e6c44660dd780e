# SPDX-License-Identifier: MIT
"""A private Xvfb for the benchmark: the server picks a free display number
itself (-displayfd), so several of these can run side by side. It does not
reset when its last client goes (-noreset), so that the next start of the
program measured never meets a server in the middle of its reset."""

import os
import shutil
import subprocess
import tempfile
import time


class PrivateXvfb:
    def __init__(self, screen="1280x1024x24"):
        self.screen = screen
        self.process = None
        self.display = None
        self.directory = None

    def __enter__(self):
        self.directory = tempfile.mkdtemp(prefix="bench-startup-")
        runtime = os.path.join(self.directory, "runtime")
        os.mkdir(runtime, 0o700)
        self.runtime_dir = runtime
        read_end, write_end = os.pipe()
        log = open(os.path.join(self.directory, "xvfb.log"), "wb")
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.screen,
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=log, stderr=log)
        os.close(write_end)
        log.close()
        number = self._read_display_number(read_end)
        os.close(read_end)
        if number is None:
            self.__exit__(None, None, None)
            raise RuntimeError("Xvfb did not start; see its log")
        self.display = ":" + number
        return self

    def _read_display_number(self, fd, timeout=10.0):
        # Xvfb writes the number followed by a newline once it accepts
        # connections.
        deadline = time.monotonic() + timeout
        text = b""
        while time.monotonic() < deadline and not text.endswith(b"\n"):
            chunk = os.read(fd, 16)
            if not chunk:
                break
            text += chunk
        text = text.strip()
        return text.decode() if text else None

    def environment(self):
        """The caller's environment pointed at this server only."""
        env = dict(os.environ)
        for name in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
            env.pop(name, None)
        env["DISPLAY"] = self.display
        env["XDG_RUNTIME_DIR"] = self.runtime_dir
        return env

    def __exit__(self, *exc):
        if self.process is not None:
            self.process.terminate()
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        if self.directory:
            shutil.rmtree(self.directory, ignore_errors=True)
        return False
