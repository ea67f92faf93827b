#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a blind student hears: the real program played by keys only, with the real screen reader.

Usage: screen_reader.py PROGRAM BANK SHOW_CORRECT [VOICE]

PROGRAM is the build that reads questions.csv beside itself, BANK the question file given to it
and SHOW_CORRECT the build's setting ("yes" or "no"). VOICE is "dummy" (the default) or "real".
The script starts its own virtual X server, session bus, accessibility bus, AT-SPI registry,
window manager, a speech server and Orca with a preferences folder and a debug log of its own.
With the dummy voice the speech server speaks only to its dummy output. With the real voice it
speaks with espeak-ng, in real time, into a sound server of its own whose only output is a null
sink (nothing reaches a sound card), and its log tells when each message starts playing, ends
or is cancelled: the run then also checks the timing a listening student lives with (each
outcome over before the next question plays, each question playing within half a second of
being shown, none cancelled before it played) and the outcome's exact words. It then plays a whole session with key presses only
(xdotool), as a blind student would: the level set on the slider, START TRAINING, a wrong and a
right answer, a key that ends the pause, the popup after 25 answers, the results and START NEW
SESSION. After each step it waits for what Orca says (the log's "SPEECH OUTPUT:" lines) and fails
when Orca does not say what the step must make it say, or says what it must not. The AT-SPI tree
is read alongside to check the reading order of each screen and the values on it. The whole
transcript is printed at the end. Everything it started is stopped by its process id; no screen
reader, speech server or bus of the user is touched. Exits 0 when all checks pass, 1 on a
failure, 77 when a tool or module is missing (1 when QUORVIA_A11Y_REQUIRED is 1).
"""

import csv
import html
import importlib.util
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
TIME_LIMIT_S = 300  # the whole run, including start-up and teardown
STEP_TIMEOUT_S = 20  # one thing to appear on screen or to be heard
START_TIMEOUT_S = 40  # the program's or Orca's first appearance; a sanitizer build starts slowly
QUIET_S = 0.8  # how long a key that must do nothing is given to do something
LEVEL = 1
POPUP_EVERY = 25
WINDOW_TITLE = "TALUVE Quorvia"
POPUP_TITLE = "TALUVE online Academy"
FIRST_FACT = ("More than 3,500 students use the free and openly accessible courses of the "
              "TALUVE online Academy.")
LETTERS = "ABC"
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
REGISTRY = "/usr/libexec/at-spi2-registryd"
ORCA = "/usr/bin/orca"
SPEECH_MODULES = "/usr/lib/speech-dispatcher-modules"
FEEDBACK_PAUSE_S = 1.8
QUESTION_START_S = 0.5  # a shown question starts playing within this
REAL_TIME_LIMIT_S = 480  # with the real voice every word takes its time


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def skip_when_missing(real_voice):
    missing = [tool for tool in ("Xvfb", "dbus-daemon", "openbox", "wmctrl", "xdotool",
                                 "speech-dispatcher") + (("pulseaudio",) if real_voice else ())
               if shutil.which(tool) is None]
    module = "sd_espeak-ng" if real_voice else "sd_dummy"
    missing += [path for path in (BUS_LAUNCHER, REGISTRY, ORCA,
                                  os.path.join(SPEECH_MODULES, module))
                if not os.access(path, os.X_OK)]
    missing += [module for module in ("gi", "pyatspi", "speechd")
                if importlib.util.find_spec(module) is None]
    if missing:
        # Where the set-up script has run, a missing tool is a fault of the set-up, not a skip.
        required = os.environ.get("QUORVIA_A11Y_REQUIRED") == "1"
        print("%s: missing %s (scripts/setup-deps.sh installs xvfb, dbus-daemon, openbox, "
              "wmctrl, xdotool, at-spi2-core, python3-pyatspi, orca, speech-dispatcher, pulseaudio and "
              "speech-dispatcher-espeak-ng)" %
              ("FAIL" if required else "SKIP", ", ".join(missing)))
        sys.exit(1 if required else SKIPPED)


def read_bank(path):
    """Question text -> (answer texts, index of the correct one)."""
    with open(path, newline="", encoding="utf-8") as file:
        return {row["question"]: ([row["answer_a"], row["answer_b"], row["answer_c"]],
                                  LETTERS.index(row["correct"]))
                for row in csv.DictReader(file)}


# ---------------------------------------------------------------------------------------------
# The desktop session: processes started here and stopped here, each by its process id.

class Session:
    def __init__(self, scratch):
        self.scratch = scratch
        self.started = []  # (name, process), in the order started
        self.env = {key: value for key, value in os.environ.items()
                    if key not in ("QT_QPA_PLATFORM", "AT_SPI_BUS_ADDRESS",
                                   "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "DBUS_SESSION_BUS_ADDRESS",
                                   "DISPLAY", "WAYLAND_DISPLAY")}
        # A home of its own: nothing started here writes settings or caches into the user's.
        for name, folder in (("HOME", "home"), ("XDG_CONFIG_HOME", "config"),
                             ("XDG_CACHE_HOME", "cache"), ("XDG_DATA_HOME", "data"),
                             ("XDG_RUNTIME_DIR", "run")):
            path = os.path.join(scratch, folder)
            os.mkdir(path, 0o700)
            self.env[name] = path
        self.env["GSETTINGS_BACKEND"] = "memory"

    def log_path(self, name):
        return os.path.join(self.scratch, name + ".log")

    def start(self, name, arguments, **options):
        options.setdefault("stdout", open(self.log_path(name), "wb"))
        options.setdefault("stderr", subprocess.STDOUT)
        process = subprocess.Popen(arguments, env=self.env, stdin=subprocess.DEVNULL, **options)
        self.started.append((name, process))
        return process

    def start_x_server(self):
        ready, tell = os.pipe()
        self.start("xvfb", ["Xvfb", "-displayfd", str(tell), "-screen", "0", "1280x1024x24",
                            "-nolisten", "tcp", "-noreset"], pass_fds=[tell])
        os.close(tell)
        display = read_line(ready, "the X server's display number")
        os.close(ready)
        self.env["DISPLAY"] = ":" + display

    def start_session_bus(self):
        bus = self.start("session-bus", ["dbus-daemon", "--session", "--nofork", "--nosyslog",
                                         "--address=unix:dir=" + self.scratch,
                                         "--print-address=1"], stdout=subprocess.PIPE,
                         stderr=open(self.log_path("session-bus"), "wb"))
        self.env["DBUS_SESSION_BUS_ADDRESS"] = read_line(bus.stdout.fileno(),
                                                         "the session bus address")

    def stop(self):
        # What these started in turn (the accessibility bus, services started on demand) ends
        # with them; each is checked on, by its process id.
        leftovers = []
        for _, process in reversed(self.started):
            leftovers += children_of(process.pid)
            stop_process(process)
        for pid in leftovers:
            stop_pid(pid)


def read_line(fd, what):
    """The first line the process writes; whatever follows it in the same read is not part of
    it (a daemon's warning arriving with its address would make the address unusable)."""
    text = b""
    deadline = time.monotonic() + STEP_TIMEOUT_S
    while b"\n" not in text:
        remaining = deadline - time.monotonic()
        check(remaining > 0 and select.select([fd], [], [], remaining)[0],
              "timed out waiting for " + what)
        chunk = os.read(fd, 256)
        check(chunk, "no " + what + ": the process ended")
        text += chunk
    return text.split(b"\n", 1)[0].decode().strip()


def children_of(pid):
    children = []
    for task in os.listdir("/proc/%d/task" % pid) if os.path.isdir("/proc/%d" % pid) else []:
        try:
            with open("/proc/%d/task/%s/children" % (pid, task)) as file:
                children += [int(child) for child in file.read().split()]
        except OSError:
            pass
    return children


def stop_process(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def stop_pid(pid):
    deadline = time.monotonic() + 5
    while time.monotonic() < deadline:
        try:
            os.kill(pid, 0)
        except ProcessLookupError:
            return
        time.sleep(0.05)
    try:
        os.kill(pid, signal.SIGKILL)
    except ProcessLookupError:
        pass


# ---------------------------------------------------------------------------------------------
# D-Bus set-up: the accessibility bus and the screen-reader flag, as a screen reader's session.

def bus_call(Gio, GLib, connection, name, path, interface, method, parameters, reply):
    return connection.call_sync(name, path, interface, method, parameters,
                                GLib.VariantType(reply) if reply else None,
                                Gio.DBusCallFlags.NONE, 5000, None)


def connect(Gio, address):
    flags = (Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
             Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
    return Gio.DBusConnection.new_for_address_sync(address, flags, None, None)


def wait_for_name(Gio, GLib, connection, name):
    def owned():
        return bus_call(Gio, GLib, connection, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                        "org.freedesktop.DBus", "NameHasOwner", GLib.Variant("(s)", (name,)),
                        "(b)").unpack()[0]
    deadline = time.monotonic() + STEP_TIMEOUT_S
    while not owned():
        check(time.monotonic() < deadline, "timed out waiting for " + name + " on its bus")
        time.sleep(0.05)


def start_accessibility(session):
    from gi.repository import Gio, GLib
    session_bus = connect(Gio, session.env["DBUS_SESSION_BUS_ADDRESS"])
    session.start("bus-launcher", [BUS_LAUNCHER, "--launch-immediately"])
    wait_for_name(Gio, GLib, session_bus, "org.a11y.Bus")
    address = bus_call(Gio, GLib, session_bus, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                       "GetAddress", None, "(s)").unpack()[0]
    # Started here rather than by activation, so that it has a process id to stop.
    session.start("registry", [REGISTRY])
    wait_for_name(Gio, GLib, connect(Gio, address), "org.a11y.atspi.Registry")
    # What a screen reader does on start: programs switch their accessibility on when they see it.
    bus_call(Gio, GLib, session_bus, "org.a11y.Bus", "/org/a11y/bus",
             "org.freedesktop.DBus.Properties", "Set",
             GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))),
             None)


def start_window_manager(session):
    session.start("openbox", ["openbox"])
    deadline = time.monotonic() + STEP_TIMEOUT_S
    while subprocess.run(["wmctrl", "-m"], env=session.env, capture_output=True).returncode:
        check(time.monotonic() < deadline, "timed out waiting for the window manager")
        time.sleep(0.05)


# ---------------------------------------------------------------------------------------------
# The speech server and the screen reader, both private to this run.

# Orca, with the one file it logs to opened line-buffered, so that each utterance can be read the
# moment it is spoken. Its refusal to start beside another Orca of the same user is skipped: this
# one has a display, buses and speech server of its own and reaches nobody else's session, and
# it takes a process name of its own, so that it stays out of every other Orca's way as well.
ORCA_LAUNCHER = r"""
import builtins, runpy, sys
log, real_open = sys.argv[1], builtins.open
def line_buffered(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        return real_open(file, mode, 1, *args[1:], **kwargs)
    return real_open(file, mode, *args, **kwargs)
builtins.open = line_buffered
launcher = runpy.run_path(sys.argv[2], run_name="orca_launcher")
launcher["main"].__globals__["otherOrcas"] = lambda: []
launcher["main"].__globals__["setProcessName"] = lambda name: None
sys.argv = [sys.argv[2]] + sys.argv[3:]
sys.exit(launcher["main"]())
"""


def wait_for_path(path, what, timeout=STEP_TIMEOUT_S):
    deadline = time.monotonic() + timeout
    while not os.path.exists(path):
        check(time.monotonic() < deadline, "timed out waiting for " + what)
        time.sleep(0.05)


def start_sound_server(session):
    """A PulseAudio server of this run's own whose only output is a null sink: speech plays in
    real time and reaches no sound card. No client may start another one (autospawn)."""
    socket = os.path.join(session.env["XDG_RUNTIME_DIR"], "pulse-native")
    client_config = os.path.join(session.scratch, "pulse-client.conf")
    with open(client_config, "w") as file:
        file.write("autospawn = no\n")
    session.env["PULSE_CLIENTCONFIG"] = client_config
    session.env["PULSE_SERVER"] = "unix:" + socket
    session.start("pulseaudio", ["pulseaudio", "--daemonize=no", "-n", "--use-pid-file=no",
                                 "--exit-idle-time=-1", "--disallow-module-loading",
                                 "--log-target=stderr",
                                 "--load=module-null-sink sink_name=quiet",
                                 "--load=module-native-protocol-unix auth-anonymous=1 socket=" +
                                 socket])
    wait_for_path(socket, "the sound server's socket")


def start_speech_server(session, real_voice):
    """speech-dispatcher on the socket Orca looks for: with the dummy output module, or with
    espeak-ng playing into the private sound server and a log that shows when each message
    starts, ends or is cancelled (SpeechLog)."""
    config = os.path.join(session.scratch, "speechd")
    os.mkdir(config)
    with open(os.path.join(config, "speechd.conf"), "w") as file:
        if real_voice:
            file.write('AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                       'DefaultModule espeak-ng\nAudioOutputMethod "pulse"\nLogLevel 5\n')
        else:
            file.write('AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n'
                       'AudioOutputMethod "libao"\nLogLevel 1\n')
    if real_voice:
        os.mkdir(os.path.join(config, "modules"))
        shutil.copy("/etc/speech-dispatcher/modules/espeak-ng.conf",
                    os.path.join(config, "modules"))
    # The dummy module plays a fixed sound through libao; the null driver swallows it.
    with open(os.path.join(session.env["HOME"], ".libao"), "w") as file:
        file.write("default_driver=null\n")
    folder = os.path.join(session.env["XDG_RUNTIME_DIR"], "speech-dispatcher")
    arguments = ["speech-dispatcher", "-s", "-t", "0", "-C", config, "-m", SPEECH_MODULES]
    # Given no log folder, the server writes its log, unbuffered, into its runtime folder.
    session.start("speech-dispatcher", arguments + ([] if real_voice else ["-L", session.scratch]))
    # The real voice lists its voices first, which takes seconds.
    wait_for_path(os.path.join(folder, "speechd.sock"), "the speech server's socket",
                  START_TIMEOUT_S)
    return os.path.join(folder, "log", "speech-dispatcher.log")


class SpeechLog:
    """What the real voice played: each message Orca sent, with the moments (seconds since the
    epoch) it was queued, started playing, and ended or was cancelled, read from the speech
    server's log. The log's time stamps are wall-clock seconds and microseconds read apart, so
    the seconds can lag behind the microseconds: a stamp that falls behind the one before it
    belongs to the next second."""

    ENTRY = re.compile(r"^\[\w+ (\w+ +\d+ [\d:]+ \d+) : (\d+)\] speechd: +", re.M)

    def __init__(self, path):
        self.path = path
        self.file = None
        self.pending = ""  # text not yet read as whole entries
        self.all = []
        self.by_id = {}
        self.queued_text = None
        self.last = None

    def messages(self):
        """Every message so far; the log is read on from where the last call stopped."""
        if self.file is None:
            if not os.path.exists(self.path):
                return self.all
            self.file = open(self.path, errors="replace")
        self.pending += self.file.read()
        starts = list(self.ENTRY.finditer(self.pending))
        # The last entry may still be being written: it waits for the next one.
        for entry, following in zip(starts, starts[1:]):
            self.read_entry(entry, self.pending[entry.end():following.start()])
        if starts:
            self.pending = self.pending[starts[-1].start():]
        return self.all

    def read_entry(self, entry, body):
        stamp = time.mktime(time.strptime(entry.group(1), "%b %d %H:%M:%S %Y")) + \
            int(entry.group(2)) / 1e6
        if self.last is not None and stamp < self.last:
            stamp += 1
        self.last = stamp
        if body.startswith("Queueing message |"):
            # Orca sends SSML: the words between index marks.
            ssml = body[len("Queueing message |"):body.rfind("|")]
            self.queued_text = (stamp, html.unescape(re.sub(r"<[^>]*>", "", ssml)).strip())
            return
        reply = re.match(r"\d+:REPLY:\|(\d{3})-(\d+)", body)
        if not reply:
            return
        code, message_id = reply.group(1), reply.group(2)
        if code == "225" and self.queued_text:
            message = {"id": message_id, "text": self.queued_text[1],
                       "queued": self.queued_text[0], "begin": None, "end": None, "cancel": None}
            self.by_id[message_id] = message
            self.all.append(message)
            self.queued_text = None
        elif message_id in self.by_id and code in ("701", "702", "703"):
            self.by_id[message_id][{"701": "begin", "702": "end", "703": "cancel"}[code]] = stamp

    def find(self, pattern, after):
        """The first message queued after `after` whose text matches `pattern`."""
        for message in self.messages():
            if message["queued"] >= after and re.search(pattern, message["text"], re.IGNORECASE):
                return message
        return None

    def wait(self, what, pattern, after, event, timeout=STEP_TIMEOUT_S):
        """Waits until the first message after `after` matching `pattern` has reached `event`
        ("begin" or "end"; a cancel ends it too); returns it."""
        deadline = time.monotonic() + timeout
        while True:
            message = self.find(pattern, after)
            if message and (message[event] or message["cancel"]):
                return message
            if time.monotonic() > deadline:
                raise Failure("the voice did not %s %s within %d s%s" % (
                    "start" if event == "begin" else "finish", what, timeout,
                    "" if message else " (never queued)"))
            time.sleep(0.05)


class Transcript:
    """What Orca says: the utterances of its debug log, read as they are written."""

    START = "SPEECH OUTPUT: '"
    # The end of an utterance: its closing quote, then the voice's settings in braces, or nothing.
    END = re.compile(r"'\s*(?:\{.*)?$")

    def __init__(self, path):
        self.path = path
        self.file = None
        self.partial = ""
        self.open_utterance = None  # the lines so far of an utterance that spans several
        self.said = []

    def poll(self):
        if self.file is None:
            if not os.path.exists(self.path):
                return
            self.file = open(self.path, errors="replace")
        self.partial += self.file.read()
        *lines, self.partial = self.partial.split("\n")
        for line in lines:
            if self.open_utterance is None:
                at = line.find(self.START)
                if at < 0:
                    continue
                self.open_utterance, line = [], line[at + len(self.START):]
            else:
                line = line.strip()  # a continuation, indented in the log
            end = self.END.search(line)
            self.open_utterance.append(line[:end.start()] if end else line)
            if end:
                text = " ".join(self.open_utterance).strip()
                self.open_utterance = None
                if text:
                    self.said.append(text)

    def mark(self):
        self.poll()
        return len(self.said)

    def since(self, mark):
        self.poll()
        return self.said[mark:]

    def wait_for(self, what, mark, patterns, timeout=STEP_TIMEOUT_S):
        """Waits until everything said since `mark`, taken together, matches each pattern
        (regular expressions, case-insensitive); returns the utterances."""
        deadline = time.monotonic() + timeout
        while True:
            heard = " | ".join(self.since(mark))
            missing = [p for p in patterns if not re.search(p, heard, re.IGNORECASE)]
            if not missing:
                return self.since(mark)
            if time.monotonic() > deadline:
                raise Failure("Orca did not say %s (%s) within %d s; it said: %s" %
                              (what, ", ".join(repr(p) for p in missing), timeout,
                               heard or "nothing"))
            time.sleep(0.05)

    def print(self):
        self.poll()
        print("\n== What Orca said, utterance by utterance (%d)" % len(self.said))
        for number, text in enumerate(self.said, 1):
            print("%4d  %s" % (number, text))
        sys.stdout.flush()


class VoiceTranscript(Transcript):
    """What Orca says, as the speech server received it. With the real voice Orca keeps no
    debug log: writing it slows Orca down by tenths of a second per screen, which a student's
    Orca does not spend."""

    def __init__(self, voice):
        super().__init__(None)
        self.voice = voice

    def poll(self):
        self.said = [message["text"] for message in self.voice.messages() if message["text"]]


def start_orca(session, voice=None):
    prefs = os.path.join(session.scratch, "orca-prefs")
    os.mkdir(prefs)
    log = os.path.join(session.scratch, "orca-debug.log")
    session.start("orca", ["/usr/bin/python3", "-c", ORCA_LAUNCHER, log, ORCA, "-u", prefs] +
                  ([] if voice else ["--debug-file", log]))
    transcript = VoiceTranscript(voice) if voice else Transcript(log)
    transcript.wait_for("that it is on", 0, ["screen reader on"], START_TIMEOUT_S)
    return transcript


def press(session, *keys):
    """Key presses as the keyboard gives them, to whichever window has the focus. Returns the
    moment before the first key went out."""
    pressed = time.time()
    KEYS_PRESSED.append((pressed, "+".join(keys)))
    subprocess.run(["xdotool", "key", "--delay", "80"] + list(keys), env=session.env,
                   check=True)
    return pressed


def quietly(text):
    """A pattern for `text` as Orca may speak it: any run of spaces and punctuation between
    its words, '+' read as 'plus' and 'pts' as 'points'."""
    words = re.findall(r"\+|[^\W_]+", text)
    spoken = [r"(?:\+|plus)" if word == "+" else
              r"(?:pts|points)" if word == "pts" else re.escape(word) for word in words]
    return r"\W*".join(spoken)


# ---------------------------------------------------------------------------------------------
# The accessibility tree as Orca reads it, to check each screen's order and values.

class Reader:
    def __init__(self):
        import pyatspi
        from gi.repository import Atspi, GLib
        self.pyatspi = pyatspi
        self.GLib = GLib
        self.desktop = pyatspi.Registry.getDesktop(0)
        # Every read goes to the program, as the tree stands now.
        self.desktop.set_cache_mask(Atspi.Cache.NONE)

    def wait_for(self, what, probe, timeout=STEP_TIMEOUT_S, describe=None):
        """Polls `probe` until it gives something; objects that vanish mid-read are retried.
        On a time-out the failure says what `describe` gives, if given."""
        deadline = time.monotonic() + timeout
        last_error = None
        while time.monotonic() < deadline:
            try:
                found = probe()
            except (self.GLib.Error, NotImplementedError, LookupError) as error:
                found, last_error = None, error
            if found:
                return found
            time.sleep(0.05)
        seen = ""
        if describe:
            try:
                seen = "; found " + describe()
            except (self.GLib.Error, NotImplementedError, LookupError) as error:
                seen = "; reading what is there failed: %s" % error
        raise Failure("timed out after %d s waiting for %s%s%s" %
                      (timeout, what, " (last error: %s)" % last_error if last_error else "",
                       seen))

    def application(self, pid):
        for app in self.desktop:
            if app is not None and app.get_process_id() == pid:
                return app
        return None

    def applications(self):
        return ", ".join("%r (process %d)" % (app.name, app.get_process_id())
                         for app in self.desktop if app is not None) or "no program"

    def child(self, parent, role):
        for node in parent:
            if node is not None and node.getRoleName() == role:
                return node
        return None


# at-spi2-core 2.56 (Debian 13) names the push-button role "button"; 2.46 (Debian 12) says
# "push button", and so do the Orca versions that read it.
ROLE_NAMES = {"push button": "button"}
BUTTON_SAID = r"(?:push )?button"


class Item:
    """One object a screen reader reads: a named object without children."""

    def __init__(self, reader, node):
        self.node = node
        self.role = ROLE_NAMES.get(node.getRoleName(), node.getRoleName())
        self.name = node.name
        self.description = node.description
        extents = node.queryComponent().getExtents(reader.pyatspi.DESKTOP_COORDS)
        self.x, self.y, self.width, self.height = (extents.x, extents.y, extents.width,
                                                   extents.height)
        self.enabled = node.getState().contains(reader.pyatspi.STATE_ENABLED)
        self.value = None
        if self.role == "slider":
            self.value = node.queryValue().currentValue

    def __str__(self):
        text = "%-12s %r" % (self.role, self.name)
        if self.value is not None:
            text += "  value %g" % self.value
        if self.description:
            text += "  (%s)" % self.description
        if not self.enabled:
            text += "  [disabled]"
        return text


def read_screen(reader, root):
    """The items under `root` in the order a screen reader goes through them."""
    items = []

    def walk(node):
        count = node.childCount
        if count == 0:
            if node.name.strip():
                items.append(Item(reader, node))
            return
        for index in range(count):
            child = node.getChildAtIndex(index)
            if child is not None:
                walk(child)

    walk(root)
    return items


def names(items):
    return [item.name for item in items]


def find(items, name, role=None):
    for item in items:
        if item.name == name and (role is None or item.role == role):
            return item
    return None


def show(title, items):
    print("\n== %s" % title)
    for item in items:
        print("   " + str(item))
    sys.stdout.flush()


def check_reading_order(screen, items):
    """Top to bottom, and within a row left to right, as on the screen."""
    for before, after in zip(items, items[1:]):
        below = after.y + after.height / 2 > before.y + before.height
        same_row = after.y < before.y + before.height and before.y < after.y + after.height
        right_of = after.x >= before.x + before.width
        check(below or (same_row and right_of),
              "%s: %r at (%d, %d) is read after %r at (%d, %d)" %
              (screen, after.name, after.x, after.y, before.name, before.x, before.y))


# ---------------------------------------------------------------------------------------------
# The session as the program should play it: what each screen should read.

class Expected:
    def __init__(self, bank, show_correct):
        self.bank = bank
        self.show_correct = show_correct
        self.counts = {question: 0 for question in bank}
        self.score = self.streak = self.best_streak = self.correct = self.wrong = 0
        self.bonuses = 0  # right answers that carried a streak bonus
        self.rounds = 0
        self.round_size = self.position = 0
        self.start_round()

    def start_round(self):
        self.rounds += 1
        self.round_size = sum(count < LEVEL for count in self.counts.values())
        self.position = 0

    @property
    def answered(self):
        return self.correct + self.wrong

    def quote(self):
        return self.correct / self.answered * 100 if self.answered else 0.0

    def learned(self):
        return sum(count >= LEVEL for count in self.counts.values())

    def badges(self):
        return ["Score, %d" % self.score, "Streak, %d" % self.streak,
                "Correct, %d" % self.correct, "Wrong, %d" % self.wrong,
                "Quote, %d percent" % round(self.quote())]

    def slots(self, question):
        return "This question, %d of %d correct answers" % (min(self.counts[question], LEVEL),
                                                            LEVEL)

    def answer(self, question, choice):
        """Scores an answer; returns the outcome's words, as the program should say them: a
        breath, with no points and no symbols."""
        correct = self.bank[question][1]
        self.position += 1
        if choice == correct:
            self.correct += 1
            self.streak += 1
            self.best_streak = max(self.best_streak, self.streak)
            self.counts[question] += 1
            bonus = 30 if self.streak >= 10 else 15 if self.streak >= 5 else \
                5 if self.streak >= 3 else 0
            self.score += 10 + bonus
            self.bonuses += bonus > 0
            return "Correct."
        self.wrong += 1
        self.streak = 0
        if self.show_correct:
            return "Wrong, it's %s." % LETTERS[correct]
        return "Wrong."

    def after_answer(self):
        """What follows the pause (after the popup, when one is due): "question" or "results"."""
        if self.position >= self.round_size:
            self.start_round()
        if self.round_size == 0:
            return "results"
        return "question"

    def results(self):
        quote = self.quote()
        rating = ("EXCELLENT" if quote >= 90 else "GREAT JOB" if quote >= 75 else
                  "WELL DONE" if quote >= 60 else "KEEP PRACTICING")
        return rating, ["Final score, %d" % self.score,
                        "Total questions, %d" % len(self.bank),
                        "Total answered, %d" % self.answered,
                        "Rounds played, %d" % (self.rounds - 1),
                        "Correct answers, %d" % self.correct,
                        "Wrong answers, %d" % self.wrong,
                        "Success rate, %.1f percent" % quote,
                        "Best streak, %d" % self.best_streak]


# ---------------------------------------------------------------------------------------------
# The run: a whole session by keys, and what Orca says at each step.

class Player:
    def __init__(self, session, transcript, reader, frame, expected, voice):
        self.session = session
        self.transcript = transcript
        self.reader = reader
        self.frame = frame
        self.expected = expected
        self.voice = voice  # a SpeechLog with the real voice, else None
        self.questions = []  # (question, the earliest moment it can have been shown, by a key)
        self.outcomes = []  # (the outcome's words, the moment its answer key went out)

    def step(self, keys, what, patterns, timeout=STEP_TIMEOUT_S):
        """Presses `keys` and waits for Orca to say what `patterns` match."""
        mark = self.transcript.mark()
        press(self.session, *keys)
        return self.transcript.wait_for(what, mark, patterns, timeout)

    def nothing_happens(self, keys, what, screen_probe):
        """Presses `keys`, which must do nothing: Orca stays silent about the game and
        `screen_probe` still finds the screen as it was."""
        mark = self.transcript.mark()
        press(self.session, *keys)
        time.sleep(QUIET_S)
        said = " | ".join(self.transcript.since(mark))
        check(not re.search(r"\b(?:CORRECT|WRONG|TRAINING COMPLETE|Quorvia|dialog|button)\b",
                            said, re.IGNORECASE),
              "%s: Orca said %r" % (what, said))
        check(screen_probe(), "%s changed the screen" % what)

    def screen(self):
        return read_screen(self.reader, self.frame)

    def heard_question(self, mark, shown, by_key, listen=True, timeout=STEP_TIMEOUT_S):
        """Waits until Orca has read a question of the bank with its three answers, with no key
        pressed; returns the question. `shown` is the earliest moment the question can have
        appeared: the key that moved on, or the answer's key plus the pause. With the real voice
        it then waits until the voice has started the question and, when `listen`, finished
        it, as a student listening to it would. `by_key` tells that a key moved on."""
        def said_question():
            heard = " | ".join(self.transcript.since(mark))
            for question in self.expected.bank:
                if re.search(quietly(question), heard, re.IGNORECASE):
                    return question
            return None
        deadline = time.monotonic() + timeout
        while not said_question():
            check(time.monotonic() < deadline, "Orca did not read a new question within %d s; "
                  "it said: %s" % (timeout, " | ".join(self.transcript.since(mark)) or "nothing"))
            time.sleep(0.05)
        question = said_question()
        answers = self.expected.bank[question][0]
        self.transcript.wait_for("the answers of %r" % question, mark,
                                 [quietly("Answer %s: %s" % pair)
                                  for pair in zip(LETTERS, answers)])
        self.questions.append((question, shown, by_key))
        if self.voice:
            self.voice.wait("the question %r" % question, quietly(question), shown - 0.2,
                            "end" if listen else "begin", 60 if listen else STEP_TIMEOUT_S)
        return question

    def answer(self, question, right, key_kind="letter"):
        """Answers by key; waits for Orca to say the outcome."""
        correct = self.expected.bank[question][1]
        choice = correct if right else (correct + 1) % 3
        announced = self.expected.answer(question, choice)
        key = LETTERS[choice].lower() if key_kind == "letter" else str(choice + 1)
        mark = self.transcript.mark()
        pressed = press(self.session, key)
        self.transcript.wait_for("the outcome %r" % announced, mark, [quietly(announced)])
        self.outcomes.append((announced, pressed))
        return pressed

    def outcome_heard(self):
        """With the real voice, waits until the last outcome has finished playing."""
        if self.voice:
            announced, pressed = self.outcomes[-1]
            self.voice.wait("the outcome %r" % announced, quietly(announced), pressed, "end")


def run(program, bank_path, show_correct, real_voice, scratch):
    bank = read_bank(bank_path)
    check(len(bank) * LEVEL > POPUP_EVERY,
          "the bank must need more than %d answers at level %d, for a question after the popup"
          % (POPUP_EVERY, LEVEL))
    app_dir = os.path.join(scratch, "program")
    os.mkdir(app_dir)
    shutil.copy(program, app_dir)
    shutil.copy(bank_path, os.path.join(app_dir, "questions.csv"))

    session = Session(scratch)
    quorvia = None
    transcript = None
    speech_log = None
    voice = None
    started = time.monotonic()
    try:
        session.start_x_server()
        session.start_session_bus()
        start_accessibility(session)
        start_window_manager(session)
        if real_voice:
            start_sound_server(session)
        speech_log = start_speech_server(session, real_voice)
        os.environ.update({key: session.env[key] for key in
                           ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR")})
        voice = SpeechLog(speech_log) if real_voice else None
        transcript = start_orca(session, voice)
        reader = Reader()

        # Arrival: the window and the welcome screen are read with no key pressed.
        mark = transcript.mark()
        session.env["QT_QPA_PLATFORM"] = "xcb"
        allow_bridge_key_leak(session.env, scratch)
        quorvia = session.start("quorvia", [os.path.join(app_dir, os.path.basename(program))],
                                cwd=scratch)
        app = reader.wait_for("the program on the accessibility bus",
                              lambda: reader.application(quorvia.pid), START_TIMEOUT_S,
                              reader.applications)
        frame = reader.wait_for("its window", lambda: next(
            (node for node in app if node is not None and node.getRoleName() == "frame"
             and node.name == WINDOW_TITLE), None), START_TIMEOUT_S)
        transcript.wait_for("the welcome screen", mark,
                            [r"\bQuorvia\b", "Interactive Exam Training"], START_TIMEOUT_S)
        expected = Expected(bank, show_correct)
        player = Player(session, transcript, reader, frame, expected, voice)
        items = player.screen()
        check_reading_order("welcome", items)
        show("welcome", items)
        on_welcome = lambda: find(player.screen(), "START TRAINING", "button")

        # Return and Space land on the screen itself, not on START TRAINING.
        player.nothing_happens(["Return", "space", "a"], "Return, Space or A on arrival",
                               on_welcome)
        # Tab goes through the link, the slider and the button; the slider says its level.
        player.step(["Tab"], "the website link", [quietly("Open the academy website"), "link"])
        player.step(["Tab"], "the slider and its level", [r"Mastery level\W+(?:slider\W+)?3\b"])
        player.step(["Left"], "level 2", [r"\b2\b"])
        player.step(["Left"], "level 1", [r"\b1\b"])
        items = player.screen()
        slider = next(item for item in items if item.role == "slider")
        check(slider.value == LEVEL and find(items, "Mastery level, %d" % LEVEL),
              "the slider reads %s after two Left keys: %s" % (slider.value, names(items)))
        player.step(["Tab"], "START TRAINING", [r"START TRAINING\W+" + BUTTON_SAID])

        # The first question is read as it appears. With the real voice the student listens
        # to each question to its end, but answers every third one as soon as it starts, and
        # hears each outcome out before moving on by a key; otherwise keys follow at once.
        mark = transcript.mark()
        shown, by_key = press(session, "space"), True
        number = 0
        while True:
            number += 1
            question = player.heard_question(mark, shown, by_key, listen=number % 3 != 0)
            if number == 1:
                items = player.screen()
                check_reading_order("question", items)
                show("question, waiting for the answer", items)
                # A wrong answer by letter; the pause runs out by itself.
                pressed = player.answer(question, right=False)
                shown, by_key = pressed + FEEDBACK_PAUSE_S, False
                mark = transcript.mark()
                continue
            if number == 2:
                # Space and Return never answer; Tab goes through the answers to hear them.
                player.nothing_happens(["Return", "space"], "Return or Space on a question",
                                       lambda: all(item.enabled for item in player.screen()
                                                   if item.name.startswith("Answer ")))
                answers = expected.bank[question][0]
                player.step(["Tab"], "the first answer", [quietly("Answer A: " + answers[0])])
                player.step(["Tab"], "the second answer", [quietly("Answer B: " + answers[1])])
                player.answer(question, right=True, key_kind="digit")
                player.outcome_heard()
                # Tab during the pause only ends it.
                mark = transcript.mark()
                shown, by_key = press(session, "Tab"), True
            else:
                pressed = player.answer(question, right=True)
                shown, by_key = pressed + FEEDBACK_PAUSE_S, False
                mark = transcript.mark()
                # Every other pause is ended by a key (at once, or once the outcome is heard
                # with the real voice); the others run out.
                if expected.answered % POPUP_EVERY != 0 and expected.answered != len(bank) and \
                        (not voice or number % 2 == 0):
                    player.outcome_heard()
                    mark = transcript.mark()
                    shown, by_key = press(session, "space"), True  # ends the pause at once
            if expected.answered % POPUP_EVERY == 0:
                popup(player, app, mark)
                mark = transcript.mark()
                # CONTINUE has the focus; with the real voice the popup goes with Escape.
                shown, by_key = press(session, "Escape" if voice else "Return"), True
                reader.wait_for("the popup to close", lambda: reader.child(app, "dialog") is None)
            if expected.after_answer() == "results":
                break
        check(expected.answered > POPUP_EVERY, "the session ended before the popup")

        results(player, mark)
        # START NEW SESSION, reached by Tab, leads to the welcome screen, which is read.
        player.step(["Tab"], "START NEW SESSION", [r"START NEW SESSION\W+" + BUTTON_SAID])
        player.step(["Return"], "the welcome screen again", [r"\bQuorvia\b"])
        reader.wait_for("the welcome screen", on_welcome)

        # Closing is the window manager's business; the program must end with success.
        subprocess.run(["wmctrl", "-F", "-c", WINDOW_TITLE], env=session.env, check=True)
        try:
            status = quorvia.wait(STEP_TIMEOUT_S)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end after its window was closed")
        check(status == 0, "the program ended with status %d" % status)
        transcript.print()
        if voice:
            check_voice(player)
        print("\nPASS: %d answers (%d wrong) by keys, popup, results %s, new session, exit "
              "status 0, in %.0f s" % (expected.answered, expected.wrong,
                                      expected.results()[1][0], time.monotonic() - started))
    except Failure:
        if transcript is not None:
            transcript.print()
        if voice is not None:
            print_timeline(voice.messages())
        if quorvia is not None and quorvia.poll() is None:
            print("(the program was still running)")
        with open(session.log_path("quorvia"), errors="replace") as log:
            output = log.read()[-4000:]
        if output:
            print("--- program output:\n" + output)
        raise
    finally:
        session.stop()


KEYS_PRESSED = []  # (moment, keys), every press of the run


def print_timeline(messages):
    """Each message the voice was given: when it was queued, started and ended or was
    cancelled, in milliseconds after the last key pressed before it was queued."""
    print("\n== What the voice played (ms after the key before it)")
    for message in messages:
        keys = [key for key in KEYS_PRESSED if key[0] <= message["queued"]]
        moment, names_ = keys[-1] if keys else (message["queued"], "(none)")

        def after(stamp):
            return "%6d" % round((stamp - moment) * 1000) if stamp else "     -"
        print("%-14s queued %s  start %s  %s %s  %s" % (
            names_, after(message["queued"]), after(message["begin"]),
            "cancel" if message["cancel"] and not message["end"] else "end   ",
            after(message["end"] or message["cancel"]), message["text"][:90]))
    sys.stdout.flush()


def check_voice(player):
    """What the real voice played over the session: each outcome in its exact words and over
    before the next question started; each question started within QUESTION_START_S of being
    shown, none cancelled before it started."""
    messages = player.voice.messages()
    print_timeline(messages)
    check(player.expected.bonuses > 0 and player.expected.wrong > 0,
          "the session needs right answers with a streak bonus and a wrong one")

    def first_after(pattern, moment):
        return next((m for m in messages if m["queued"] >= moment and
                     re.search(pattern, m["text"], re.IGNORECASE)), None)

    # A question that a key brought starts after Orca has echoed the key; one that followed the
    # pause must start within QUESTION_START_S of being shown. The pause starts when the program
    # takes the answer, which Orca's key handling delays after the key went out: the outcome,
    # queued once the program has taken the answer, marks that moment.
    answer_taken = {pressed: first_after(quietly(announced), pressed)
                    for announced, pressed in player.outcomes}
    started = {}
    for question, shown, by_key in player.questions:
        if not by_key:
            pressed = shown - FEEDBACK_PAUSE_S
            outcome = answer_taken.get(pressed)
            check(outcome, "no outcome was queued for the answer before %r" % question)
            shown = outcome["queued"] + FEEDBACK_PAUSE_S
        message = first_after(quietly(question), shown - 0.2)
        check(message, "the voice was never given the question %r" % question)
        check(message["begin"], "the question %r was cancelled before it played" % question)
        delay = message["begin"] - shown
        check(by_key or delay <= QUESTION_START_S,
              "the question %r started playing %.2f s after it was shown" % (question, delay))
        started[shown] = message
    longest = 0.0
    for announced, pressed in player.outcomes:
        message = first_after(quietly(announced), pressed)
        check(message, "the voice was never given the outcome %r" % announced)
        check(message["text"].strip() == announced,
              "the outcome is spoken as %r, not %r" % (message["text"], announced))
        check(message["end"], "the outcome %r did not play to its end" % announced)
        longest = max(longest, message["end"] - message["begin"])
        following = [started[shown] for shown in sorted(started) if shown > pressed]
        if following:
            check(message["end"] <= following[0]["begin"],
                  "the outcome %r ended %.2f s after the next question started" %
                  (announced, message["end"] - following[0]["begin"]))
    print("\nThe real voice: %d questions, each started within %.1f s of being shown; %d "
          "outcomes, the longest played %.2f s" % (len(player.questions), QUESTION_START_S,
                                                   len(player.outcomes), longest))


def popup(player, app, mark):
    """The popup after the 25th answer: its title and message read once each; a hasty key does
    nothing; Tab reaches its two buttons. Leaves the focus on CONTINUE."""
    transcript, reader = player.transcript, player.reader
    dialog = reader.wait_for("the popup", lambda: reader.child(app, "dialog"))
    heard = transcript.wait_for("the popup", mark, [quietly(POPUP_TITLE), quietly(FIRST_FACT)])
    time.sleep(QUIET_S)  # anything said twice would follow at once
    heard = " | ".join(transcript.since(mark))
    check(len(re.findall(quietly(FIRST_FACT), heard, re.IGNORECASE)) == 1,
          "the popup's message is not read exactly once: %s" % heard)
    # The message names the academy too: the title is counted in what is said besides it.
    besides = re.sub(quietly(FIRST_FACT), "", heard, flags=re.IGNORECASE)
    check(len(re.findall(quietly(POPUP_TITLE), besides, re.IGNORECASE)) == 1,
          "the popup's title is not read exactly once: %s" % heard)
    check(dialog.getState().contains(reader.pyatspi.STATE_MODAL), "the popup is not modal")
    items = reader.wait_for("the popup's contents", lambda: read_screen(reader, dialog))
    check_reading_order("popup", items)
    show("popup (dialog %r)" % dialog.name, items)
    player.nothing_happens(["Return", "space"], "Return or Space as the popup opens",
                           lambda: reader.child(app, "dialog") is not None)
    player.step(["Tab"], "OPEN WEBSITE", [r"OPEN WEBSITE\W+" + BUTTON_SAID])
    player.step(["Tab"], "CONTINUE", [r"CONTINUE\W+" + BUTTON_SAID])


def results(player, mark):
    """The results as they arrive: heading, rating and final score, and every statistic."""
    rating, statistics = player.expected.results()
    player.transcript.wait_for("the results", mark, [r"TRAINING COMPLETE", quietly(rating)] +
                               [quietly(statistic) for statistic in statistics])
    items = player.reader.wait_for("the results screen", lambda: (
        lambda items: items if find(items, "START NEW SESSION", "button") else None)(
            player.screen()))
    check_reading_order("results", items)
    check(names(items)[1:3] == ["TRAINING COMPLETE", rating],
          "the results open with %s" % names(items)[:3])
    check(names(items)[3:11] == statistics,
          "the results read %s, not %s" % (names(items)[3:11], statistics))
    show("results", items)
    player.nothing_happens(["Return", "space"], "Return or Space on the results",
                           lambda: find(player.screen(), "TRAINING COMPLETE"))


def allow_bridge_key_leak(env, scratch):
    """In a sanitizer build, lets the program's leak check pass over Qt's AT-SPI bridge.

    While a screen reader listens for keys, the bridge holds a copy of each key event until the
    reader answers, then delivers it to the widget that had the focus; when that widget is gone
    by then (a screen left on the key press, its release still waiting), the copy is never
    freed. The allocation lies in Qt's GUI library, whose frames without frame pointers end the
    stack there, so only the whole library can be named, and only for this program: every other
    test keeps the full leak check on the same screens and keys."""
    options = env.get("LSAN_OPTIONS", "")
    match = re.search(r"suppressions=([^:]+)", options)
    if "ASAN_OPTIONS" not in env or not match:
        return
    combined = os.path.join(scratch, "lsan-with-bridge.supp")
    with open(match.group(1)) as base, open(combined, "w") as out:
        out.write(base.read())
        out.write("\n# Key event copies of the AT-SPI bridge, see allow_bridge_key_leak().\n")
        out.write("leak:libQt6Gui.so\n")
    env["LSAN_OPTIONS"] = options.replace(match.group(0), "suppressions=" + combined)


def main():
    if len(sys.argv) not in (4, 5) or sys.argv[4:] not in ([], ["dummy"], ["real"]):
        print(__doc__)
        return 2
    real_voice = sys.argv[4:] == ["real"]
    skip_when_missing(real_voice)
    # The program's own reading of the setting: trimmed, any case.
    program, bank_path, show_correct = sys.argv[1], sys.argv[2], \
        sys.argv[3].strip().lower() == "yes"
    limit = REAL_TIME_LIMIT_S if real_voice else TIME_LIMIT_S

    def out_of_time(signum, frame):
        raise Failure("the whole run took longer than %d s" % limit)
    signal.signal(signal.SIGALRM, out_of_time)
    signal.alarm(limit)
    scratch = tempfile.mkdtemp(prefix="quorvia-a11y-")
    try:
        run(program, bank_path, show_correct, real_voice, scratch)
        return 0
    except Failure as failure:
        print("FAIL: %s" % failure)
        return 1
    finally:
        signal.alarm(0)
        # QUORVIA_A11Y_KEEP names a folder that receives the logs (Orca's debug log among them).
        keep = os.environ.get("QUORVIA_A11Y_KEEP")
        if keep:
            os.makedirs(keep, exist_ok=True)
            speech = os.path.join(scratch, "run", "speech-dispatcher", "log")
            for folder in (scratch, speech) if os.path.isdir(speech) else (scratch,):
                for name in os.listdir(folder):
                    if name.endswith(".log"):
                        shutil.copy(os.path.join(folder, name), keep)
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
