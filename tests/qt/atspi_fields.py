"""Reads the running program's fields as a screen reader does, over the AT-SPI bus, and checks
that each says what it is and whether it can be edited. Run by check_atspi.sh, which gives the
program's process id (the wait for its window ends at once if it exits) and the patience of
tools/lib/patience.sh, in milliseconds.
    atspi_fields.py PID PATIENCE_MS"""
import sys
import time

import pyatspi


def is_running(pid):
    try:
        with open(f"/proc/{pid}/stat", encoding="ascii") as stat:
            # The state follows the command's name in parentheses; Z is a process that ended.
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except FileNotFoundError:
        return False


def wait_for(what, find, pid, patience_ms):
    """Returns what find() returns once it is not None; fails after the patience, or at once when
    the program has ended."""
    deadline = time.monotonic() + patience_ms / 1000
    while True:
        try:
            found = find()
        except Exception:  # the bus or the program's tree is still being set up
            found = None
        if found is not None:
            return found
        if not is_running(pid):
            sys.exit(f"the program ended while waiting for {what}")
        if time.monotonic() >= deadline:
            sys.exit(f"gave up waiting for {what} after {patience_ms} ms"
                     " (VREL_TEST_PATIENCE_MS raises the patience)")
        # The interval between two looks at the bus, not a wait for anything.
        time.sleep(0.05)


def shown_application(name, window):
    """The application called name once its window called window shows: the program makes every
    field before it shows the window, so all of them are on the bus by then."""
    for application in pyatspi.Registry.getDesktop(0):
        if application is None or application.name != name:
            continue
        for child in application:
            if (child is not None and child.name == window
                    and pyatspi.STATE_SHOWING in child.getState().getStates()):
                return application
    return None


def descendants_of(node, role):
    for child in node:
        if child is None:
            continue
        if child.getRoleName() == role:
            yield child
        yield from descendants_of(child, role)


def main():
    pid, patience_ms = int(sys.argv[1]), int(sys.argv[2])
    application = wait_for("the window \"Vrel Thaumix\" of Thaumix on the accessibility bus",
                           lambda: shown_application("Thaumix", "Vrel Thaumix"), pid, patience_ms)
    fields = list(descendants_of(application, "text"))
    state_faults = []
    editable = []
    for field in fields:
        states = field.getState().getStates()
        is_editable = pyatspi.STATE_EDITABLE in states
        is_read_only = pyatspi.STATE_READ_ONLY in states
        if is_editable == is_read_only:
            state_faults.append(f"{field.name!r}: editable {is_editable}, read-only {is_read_only}")
        if is_editable:
            editable.append(field.name)
    by_name = {}
    for field in fields:
        by_name.setdefault(field.name, []).append(field)
    buttons = {button.name: button.getState().getStates()
               for button in descendants_of(application, "push button")}
    showing_buttons = sorted(name for name, states in buttons.items()
                             if pyatspi.STATE_SHOWING in states)
    menu_bars = [bar.name for bar in descendants_of(application, "menu bar")]
    expectations = [
        (len(fields), 145, "fields"),
        (len(editable), 15, "editable fields"),
        (len(by_name), 145, "distinct names of fields"),
        # No field is called by its group's caption, and each group's headings by its own.
        (len(by_name.get("Feu", [])), 0, "fields named Feu"),
        (len(by_name.get("Stats", [])), 0, "fields named Stats"),
        (len(by_name.get("Feu, Degat min", [])), 1, "fields named Feu, Degat min"),
        (len(by_name.get("Eau, Degat min", [])), 1, "fields named Eau, Degat min"),
        (len(by_name.get("Stats, Intelligence", [])), 1, "fields named Stats, Intelligence"),
        ("Intelligence" in editable, True, "an editable field named Intelligence"),
        (len(by_name.get("Fire dart, Degat min", [])), 1, "fields named Fire dart, Degat min"),
        ("Feu, Vous" in editable, True, "an editable field named Feu, Vous"),
        (showing_buttons, ["Aide sur les couleurs des sorts",
                           "Aide sur les puissances et les résistances", "Degat"],
         "the names of the buttons shown"),
        (menu_bars, ["Menu principal"], "the names of the menu bars"),
        ([f.description for f in by_name.get("Fire dart", [])], ["Dard de feu, ne passe pas la CA"],
         "the description of Fire dart"),
        ([f.description for f in by_name.get("Flare", [])], ["Flamme, passe la CA"],
         "the description of Flare"),
    ]
    faults = [
        f"{what}: {got!r}, expected {expected!r}"
        for got, expected, what in expectations
        if got != expected
    ]
    for fault in state_faults[:5]:
        print(fault)
    if len(state_faults) > 5:
        print(f"... and {len(state_faults) - 5} more fields in both states")
    for fault in faults:
        print(fault)
    faults += state_faults
    print(f"{len(fields)} fields read over AT-SPI, {len(editable)} editable, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
