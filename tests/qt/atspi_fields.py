"""Reads the running program's fields as a screen reader does, over the AT-SPI bus, and checks
that each says what it is and whether it can be edited. Run by check_atspi.sh."""
import sys
import time

import pyatspi


def find_application(name):
    for _ in range(100):
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.name == name:
                return application
        time.sleep(0.1)
    sys.exit(f"no application {name} on the accessibility bus")


def fields_of(node):
    for child in node:
        if child is None:
            continue
        if child.getRoleName() == "text":
            yield child
        yield from fields_of(child)


def main():
    fields = list(fields_of(find_application("Thaumix")))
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
    expectations = [
        (len(fields), 145, "fields"),
        (len(editable), 15, "editable fields"),
        (len(set(editable)), 15, "distinct names of editable fields"),
        # Only the Fire row heading is called "Feu", not the 32 fields of its group.
        (len(by_name.get("Feu", [])), 1, "fields named Feu"),
        (len(by_name.get("Stats", [])), 0, "fields named Stats"),
        (len(by_name.get("Fire dart Degat min", [])), 1, "fields named Fire dart Degat min"),
        ("Feu Vous" in editable, True, "an editable field named Feu Vous"),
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
