# SPDX-License-Identifier: MIT
"""One measured start of a program under an X server: the time from exec to
its window's first frame, and its memory once shown and once idle.

"First frame" is the moment the window's whole area has been drawn once
after the window was mapped. The watcher listens on the root window for
CreateNotify and MapNotify of new top-level windows and puts a DAMAGE
object (bounding-box level) on every top-level the program creates as soon
as its CreateNotify arrives; the program maps and paints that window only
tens of milliseconds later, after its own set-up. Damage events from the
server then report the program's drawing into the window; the frame counts
as shown when the accumulated damage of the mapped window covers its full
size. Qt creates its windows without a background, so mapping alone draws
nothing and the first damage is the program's own first paint. Moving or
resizing a window gives damage events with an empty area; those are no
drawing and are passed over."""

import os
import select
import signal
import subprocess
import tempfile
import time
from dataclasses import dataclass

from Xlib import X, display
from Xlib.ext import damage
from Xlib.protocol import event as xevent


@dataclass
class LaunchResult:
    mapped: float        # seconds from exec to MapNotify of the window
    first_damage: float  # seconds from exec to the first damage after mapping
    first_frame: float   # seconds from exec to the whole window drawn
    hwm_shown: int       # VmHWM in KiB right at the first frame
    hwm_idle: int        # VmHWM in KiB after the idle wait
    rss_idle: int        # VmRSS in KiB after the idle wait
    maxrss: int          # ru_maxrss in KiB over the whole life of the process
    cpu: float           # user + system seconds over the whole life
    exit_code: int


class LaunchError(RuntimeError):
    pass


def proc_status(pid):
    """The KiB figures of /proc/PID/status by field name."""
    figures = {}
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            name, _, value = line.partition(":")
            parts = value.split()
            if len(parts) == 2 and parts[1] == "kB":
                figures[name] = int(parts[0])
    return figures


class Watcher:
    def __init__(self, display_name):
        self.display = display.Display(display_name)
        # Windows may be gone before their damage object is made; such
        # errors are expected and carry no meaning here.
        self.display.set_error_handler(lambda error, request: None)
        if not self.display.has_extension(damage.extname):
            raise LaunchError("the X server has no DAMAGE extension")
        self.display.damage_query_version()
        self.damage_event = self.display.extension_event.DamageNotify
        self.root = self.display.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.wm_protocols = self.display.intern_atom("WM_PROTOCOLS")
        self.wm_delete_window = self.display.intern_atom("WM_DELETE_WINDOW")
        self.display.sync()

    def _drain(self):
        while self.display.pending_events():
            self.display.next_event()

    def _events(self, deadline):
        """Yields (arrival time, event) until the deadline passes."""
        while True:
            while self.display.pending_events():
                yield time.monotonic(), self.display.next_event()
            left = deadline - time.monotonic()
            if left <= 0:
                return
            select.select([self.display], [], [], min(left, 0.05))

    def launch(self, argv, env, idle_seconds=0.3, timeout=20.0):
        self._drain()
        created = {}
        target = None
        mapped = first_damage = first_frame = None
        covered = None
        hwm_shown = None

        start = time.monotonic()
        errors = tempfile.TemporaryFile()
        process = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=errors)
        try:
            for now, ev in self._events(start + timeout):
                if ev.type == X.CreateNotify and ev.parent == self.root:
                    created[ev.window.id] = ev.window.damage_create(
                        damage.DamageReportBoundingBox)
                    self.display.flush()
                elif (ev.type == X.MapNotify and target is None
                      and ev.window.id in created and not ev.override):
                    target = ev.window.id
                    mapped = now
                elif ((ev.type & 0x7F) == self.damage_event and ev.drawable.id == target
                      and ev.area.width > 0 and ev.area.height > 0):
                    if first_damage is None:
                        first_damage = now
                    covered = _union(covered, ev.area)
                    geometry = ev.drawable_geometry
                    if _covers(covered, geometry.width, geometry.height):
                        first_frame = now
                        hwm_shown = proc_status(process.pid)["VmHWM"]
                        break
                if process.poll() is not None:
                    break
            if first_frame is None:
                raise LaunchError(_failure(process, errors, target, first_damage))

            for _ in self._events(time.monotonic() + idle_seconds):
                pass
            idle = proc_status(process.pid)

            self._close(target)
            exit_code, usage = _reap(process)
        except BaseException:
            _kill(process)
            raise
        finally:
            errors.close()
            self._drain()
            for damage_id in created.values():
                self.display.display.free_resource_id(damage_id)

        return LaunchResult(
            mapped=mapped - start, first_damage=first_damage - start,
            first_frame=first_frame - start, hwm_shown=hwm_shown,
            hwm_idle=idle["VmHWM"], rss_idle=idle["VmRSS"], maxrss=usage.ru_maxrss,
            cpu=usage.ru_utime + usage.ru_stime, exit_code=exit_code)

    def _close(self, window_id):
        # What a window manager sends for the close button; Qt answers it
        # with a close event, and the last window closed ends the program.
        window = self.display.create_resource_object("window", window_id)
        message = xevent.ClientMessage(
            window=window, client_type=self.wm_protocols,
            data=(32, [self.wm_delete_window, X.CurrentTime, 0, 0, 0]))
        window.send_event(message, event_mask=X.NoEventMask)
        self.display.flush()


def _union(box, area):
    if box is None:
        return (area.x, area.y, area.x + area.width, area.y + area.height)
    return (min(box[0], area.x), min(box[1], area.y),
            max(box[2], area.x + area.width), max(box[3], area.y + area.height))


def _covers(box, width, height):
    return box[0] <= 0 and box[1] <= 0 and box[2] >= width and box[3] >= height


def _reap(process, timeout=10.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        pid, status, usage = os.wait4(process.pid, os.WNOHANG)
        if pid == process.pid:
            process.returncode = os.waitstatus_to_exitcode(status)
            return process.returncode, usage
        time.sleep(0.005)
    _kill(process)
    raise LaunchError("the program did not end after WM_DELETE_WINDOW")


def _kill(process):
    if process.returncode is None and process.poll() is None:
        process.send_signal(signal.SIGKILL)
        process.wait()


def _failure(process, errors, target, first_damage):
    if process.poll() is not None:
        errors.seek(0)
        text = errors.read().decode(errors="replace").strip()
        return f"the program ended with code {process.returncode} before its first frame" + (
            f":\n{text}" if text else "")
    if target is None:
        return "no top-level window was mapped in time"
    if first_damage is None:
        return "the window was mapped but never drawn"
    return "the window was never drawn in full"
