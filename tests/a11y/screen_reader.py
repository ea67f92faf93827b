#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 TALUVE online Academy
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a screen reader hears: the real program, read and driven from outside through AT-SPI only.

Usage: screen_reader.py PROGRAM BANK SHOW_CORRECT

PROGRAM is the build that reads questions.csv beside itself, BANK the question file given to it
and SHOW_CORRECT the build's setting ("yes" or "no"). The script starts its own virtual X
server, session bus, accessibility bus, AT-SPI registry and window manager, switches the bus's
screen-reader flag on as a screen reader does, and then uses only the accessibility interfaces
of the program: it reads each screen in tree order, sets the mastery level through the slider's
value, presses buttons through their actions, hears each answer's outcome as an event, takes
the popup after 25 answers, reads the results and starts a new session. It closes the window
through the window manager and checks the exit status. Everything it started is stopped by its
process id. Exits 0 when all checks pass, 1 on a failure, 77 when a tool or module is missing
(1 when QUORVIA_A11Y_REQUIRED is 1).
"""

import csv
import importlib.util
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
TIME_LIMIT_S = 280  # the whole run, including start-up and teardown
STEP_TIMEOUT_S = 20  # one thing to appear on screen or to be heard
START_TIMEOUT_S = 30  # the program's first appearance; a sanitizer build starts slowly
LEVEL = 2
POPUP_EVERY = 25
WINDOW_TITLE = "TALUVE Quorvia"
POPUP_TITLE = "TALUVE online Academy"
FIRST_FACT = ("More than 3,500 students use the free and openly accessible courses of the "
              "TALUVE online Academy.")
LETTERS = "ABC"
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
REGISTRY = "/usr/libexec/at-spi2-registryd"


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def skip_when_missing():
    missing = [tool for tool in ("Xvfb", "dbus-daemon", "openbox", "wmctrl")
               if shutil.which(tool) is None]
    missing += [path for path in (BUS_LAUNCHER, REGISTRY) if not os.access(path, os.X_OK)]
    missing += [module for module in ("gi", "pyatspi") if importlib.util.find_spec(module) is None]
    if missing:
        # Where the set-up script has run, a missing tool is a fault of the set-up, not a skip.
        required = os.environ.get("QUORVIA_A11Y_REQUIRED") == "1"
        print("%s: missing %s (scripts/setup-deps.sh installs xvfb, dbus-daemon, openbox, "
              "wmctrl, at-spi2-core and python3-pyatspi)" %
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
# The screen reader's side.

class Reader:
    def __init__(self):
        import pyatspi
        from gi.repository import Atspi, GLib
        self.pyatspi = pyatspi
        self.GLib = GLib
        self.desktop = pyatspi.Registry.getDesktop(0)
        # Every read goes to the program, as the tree stands now.
        self.desktop.set_cache_mask(Atspi.Cache.NONE)
        self.heard = []  # (source, name) of each name change, as it arrived
        pyatspi.Registry.registerEventListener(self.on_name_changed,
                                               "object:property-change:accessible-name")

    def on_name_changed(self, event):
        try:
            self.heard.append((event.source, event.source.name))
        except self.GLib.Error:
            pass  # the object was gone before its name could be read

    def pump(self, seconds=0.02):
        context = self.GLib.MainContext.default()
        deadline = time.monotonic() + seconds
        while True:
            while context.iteration(False):
                pass
            if time.monotonic() >= deadline:
                return
            time.sleep(0.01)

    def wait_for(self, what, probe, timeout=STEP_TIMEOUT_S, describe=None):
        """Polls `probe` until it gives something; objects that vanish mid-read are retried.
        On a time-out the failure says what `describe` gives, if given."""
        deadline = time.monotonic() + timeout
        last_error = None
        while time.monotonic() < deadline:
            self.pump()
            try:
                found = probe()
            except (self.GLib.Error, NotImplementedError, LookupError) as error:
                found, last_error = None, error
            if found:
                return found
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

    def press(self, node):
        actions = node.queryAction()
        names = [actions.getName(i).lower() for i in range(actions.nActions)]
        check("press" in names, "%r has no press action, only %s" % (node.name, names))
        actions.doAction(names.index("press"))


class Item:
    """One object a screen reader reads: a named object without children."""

    def __init__(self, reader, node):
        self.node = node
        self.role = node.getRoleName()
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
        return ["Score: %d" % self.score, "Streak: %d" % self.streak,
                "Correct: %d" % self.correct, "Wrong: %d" % self.wrong,
                "Quote: %d%%" % round(self.quote())]

    def slots(self, question):
        return "This question: %d of %d correct answers" % (min(self.counts[question], LEVEL),
                                                            LEVEL)

    def answer(self, question, choice):
        """Scores an answer; returns the outcome the program should announce."""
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
            return "CORRECT   +%d pts" % (10 + bonus) + (
                "   (streak bonus +%d)" % bonus if bonus else "")
        self.wrong += 1
        self.streak = 0
        if self.show_correct:
            return "WRONG   Correct answer: " + LETTERS[correct]
        return "WRONG"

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
        return rating, ["Final score: %d" % self.score,
                        "Total Questions: %d" % len(self.bank),
                        "Total Answered: %d" % self.answered,
                        "Rounds Played: %d" % (self.rounds - 1),
                        "Correct Answers: %d" % self.correct,
                        "Wrong Answers: %d" % self.wrong,
                        "Success Rate: %.1f%%" % quote,
                        "Best Streak: %d" % self.best_streak]


# ---------------------------------------------------------------------------------------------
# The run.

def welcome(reader, frame, level=None):
    """Reads the welcome screen; the slider and its value label agree, on `level` if given."""
    def ready():
        items = read_screen(reader, frame)
        return items if find(items, "START TRAINING", "push button") else None
    items = reader.wait_for("the welcome screen", ready)
    check_reading_order("welcome", items)
    slider = next((item for item in items if item.role == "slider"), None)
    check(slider and slider.name == "Mastery level", "no mastery slider in %s" % names(items))
    check(level is None or slider.value == level,
          "the slider reads %s, not level %s" % (slider.value, level))
    check(find(items, "Mastery level: %d" % slider.value),
          "the slider reads %s, its label %s" % (slider.value, names(items)))
    check(find(items, "Open the academy website", "link"), "no website link")
    return items, slider


def question_screen(reader, frame, expected):
    def ready():
        items = read_screen(reader, frame)
        answers = [item for item in items if item.role == "push button"
                   and item.name.startswith("Answer ")]
        return items if len(answers) == 3 and all(item.enabled for item in answers) else None
    items = reader.wait_for("a question waiting for its answer", ready)
    check_reading_order("question", items)
    questions = [item.name for item in items if item.name in expected.bank]
    check(len(questions) == 1, "no single bank question among %s" % names(items))
    question = questions[0]
    texts, _ = expected.bank[question]
    answers = [item for item in items if item.name.startswith("Answer ")]
    check(names(answers) == ["Answer %s: %s" % pair for pair in zip(LETTERS, texts)],
          "answers read as %s" % names(answers))

    # The header reads its statistics from the left, each once, caption and value together.
    badges = expected.badges()
    first = names(items).index(badges[0]) if badges[0] in names(items) else 0
    check(names(items)[first:first + 5] == badges,
          "the header reads %s, not %s" % (names(items)[:8], badges))
    for caption in ("SCORE", "STREAK", "CORRECT", "WRONG", "QUOTE"):
        check(caption not in names(items), "%s is read alone" % caption)
    learned = "Learned: %d of %d questions" % (expected.learned(), len(expected.bank))
    check(find(items, learned), "no %r in %s" % (learned, names(items)))
    banner = "ROUND %d   \u00b7   QUESTION %d OF %d" % (expected.rounds, expected.position + 1,
                                                       expected.round_size)
    check(find(items, banner), "no %r in %s" % (banner, names(items)))
    check(find(items, expected.slots(question)), "no %r" % expected.slots(question))
    hint = find(items, "Click an answer or press  A   B   C")
    check(hint and items[-1] is hint, "the feedback line does not close the screen")
    return items, question, answers, hint


def answer(reader, frame, expected, number, wrong):
    """Answers the question on screen; returns it as read before and, for the first two answers,
    after the answer (the pause leaves time for no more than the direct checks on later ones)."""
    items, question, answers, feedback = question_screen(reader, frame, expected)
    correct = expected.bank[question][1]
    choice = (correct + 1) % 3 if wrong else correct
    announced = expected.answer(question, choice)
    slots = next(item for item in items if item.name.startswith("This question: "))
    reader.heard.clear()
    reader.press(answers[choice].node)

    # The program sends an alert from the feedback line with the outcome as its name. Qt 6.4's
    # AT-SPI bridge passes alerts on as nothing (and knows no announcement events), so what
    # reaches a screen reader is the line's name change: it must come once, with the outcome.
    def heard():
        return [name for source, name in reader.heard if source == feedback.node]
    reader.wait_for("the outcome to be heard", heard)
    check(feedback.node.name == announced,
          "the feedback line reads %r, not %r" % (feedback.node.name, announced))
    state = reader.pyatspi.STATE_ENABLED
    check(not any(item.node.getState().contains(state) for item in answers),
          "an answer button still takes answers")
    check(slots.node.name == expected.slots(question),
          "the slots read %r, not %r" % (slots.node.name, expected.slots(question)))
    after = None
    if number <= 2:
        after = read_screen(reader, frame)
        check(after[-1].name == announced, "the answered question reads %s" % names(after))
        check_reading_order("answered question", after)
    reader.pump(0.2)
    check(heard() == [announced], "heard %s after answer %d, not %r" % (heard(), number, announced))
    return items, after


def popup(reader, app):
    dialog = reader.wait_for("the popup", lambda: reader.child(app, "dialog"))
    check(dialog.name == POPUP_TITLE and dialog.description == FIRST_FACT,
          "the popup is %r: %r" % (dialog.name, dialog.description))
    check(dialog.getState().contains(reader.pyatspi.STATE_MODAL), "the popup is not modal")
    items = reader.wait_for("the popup's contents", lambda: read_screen(reader, dialog))
    check_reading_order("popup", items)
    check(names(items)[:2] == [POPUP_TITLE, FIRST_FACT],
          "the popup reads %s first" % names(items)[:2])
    check(names(items)[-2:] == ["OPEN WEBSITE", "CONTINUE"],
          "the popup's buttons read %s" % names(items)[-2:])
    show("popup (dialog %r, %s)" % (dialog.name, dialog.description), items)
    reader.press(find(items, "CONTINUE").node)
    reader.wait_for("the popup to close", lambda: reader.child(app, "dialog") is None)


def results(reader, frame, expected):
    def ready():
        items = read_screen(reader, frame)
        return items if find(items, "START NEW SESSION", "push button") else None
    items = reader.wait_for("the results screen", ready)
    check_reading_order("results", items)
    rating, statistics = expected.results()
    check(names(items)[1:3] == ["TRAINING COMPLETE", rating],
          "the results open with %s" % names(items)[:3])
    check(names(items)[3:11] == statistics,
          "the results read %s, not %s" % (names(items)[3:11], statistics))
    for caption in ("FINAL SCORE", "Total Questions", "Success Rate", "Best Streak"):
        check(caption not in names(items), "%s is read alone" % caption)
    return items


def run(program, bank_path, show_correct, scratch):
    bank = read_bank(bank_path)
    check(len(bank) * LEVEL >= POPUP_EVERY,
          "the bank must need %d answers at level %d for the popup" % (POPUP_EVERY, LEVEL))
    app_dir = os.path.join(scratch, "program")
    os.mkdir(app_dir)
    shutil.copy(program, app_dir)
    shutil.copy(bank_path, os.path.join(app_dir, "questions.csv"))

    session = Session(scratch)
    quorvia = None
    try:
        session.start_x_server()
        session.start_session_bus()
        start_accessibility(session)
        start_window_manager(session)
        os.environ.update({key: session.env[key] for key in
                           ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR")})
        reader = Reader()

        session.env["QT_QPA_PLATFORM"] = "xcb"
        quorvia = session.start("quorvia", [os.path.join(app_dir, os.path.basename(program))],
                                cwd=scratch)
        app = reader.wait_for("the program on the accessibility bus",
                              lambda: reader.application(quorvia.pid), START_TIMEOUT_S,
                              reader.applications)
        frame = reader.wait_for("its window", lambda: next(
            (node for node in app if node is not None and node.getRoleName() == "frame"
             and node.name == WINDOW_TITLE), None), START_TIMEOUT_S)

        items, slider = welcome(reader, frame, 3)
        show("welcome", items)
        value = slider.node.queryValue()
        check((value.minimumValue, value.maximumValue) == (1, 5),
              "the slider runs from %g to %g" % (value.minimumValue, value.maximumValue))
        value.currentValue = LEVEL
        reader.wait_for("the level to read %d" % LEVEL, lambda: find(
            read_screen(reader, frame), "Mastery level: %d" % LEVEL))
        reader.press(find(read_screen(reader, frame), "START TRAINING").node)

        expected = Expected(bank, show_correct)
        number = 0
        while True:
            number += 1
            before, after = answer(reader, frame, expected, number, wrong=number == 1)
            if number == 1:
                show("question, waiting for the answer", before)
                show("question, after a wrong answer", after)
            elif number == 2:
                show("question, after a correct answer", after)
            if expected.answered % POPUP_EVERY == 0:
                popup(reader, app)
            if expected.after_answer() == "results":
                break
        check(expected.answered > POPUP_EVERY, "the session ended before the popup")

        items = results(reader, frame, expected)
        show("results", items)
        reader.press(find(items, "START NEW SESSION").node)
        items, _ = welcome(reader, frame)
        show("welcome, after START NEW SESSION", items)

        # Closing is the window manager's business; the program must end with success.
        subprocess.run(["wmctrl", "-F", "-c", WINDOW_TITLE], env=session.env, check=True)
        try:
            status = quorvia.wait(STEP_TIMEOUT_S)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end after its window was closed")
        check(status == 0, "the program ended with status %d" % status)
        print("\nPASS: %d answers (%d wrong), popup, results %s, new session, exit status 0" %
              (expected.answered, expected.wrong, expected.results()[1][0]))
    except Failure:
        if quorvia is not None and quorvia.poll() is None:
            print("(the program was still running)")
        with open(session.log_path("quorvia"), errors="replace") as log:
            output = log.read()[-4000:]
        if output:
            print("--- program output:\n" + output)
        raise
    finally:
        session.stop()


def main():
    if len(sys.argv) != 4:
        print(__doc__)
        return 2
    skip_when_missing()
    # The program's own reading of the setting: trimmed, any case.
    program, bank_path, show_correct = sys.argv[1], sys.argv[2], \
        sys.argv[3].strip().lower() == "yes"

    def out_of_time(signum, frame):
        raise Failure("the whole run took longer than %d s" % TIME_LIMIT_S)
    signal.signal(signal.SIGALRM, out_of_time)
    signal.alarm(TIME_LIMIT_S)
    scratch = tempfile.mkdtemp(prefix="quorvia-a11y-")
    try:
        run(program, bank_path, show_correct, scratch)
        return 0
    except Failure as failure:
        print("FAIL: %s" % failure)
        return 1
    finally:
        signal.alarm(0)
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
