#!/usr/bin/env python3
"""Checks that write_expectations prints one JSON document that holds the 70 default results."""
import json
import subprocess
import sys

printed = subprocess.run([sys.argv[1]], check=True, capture_output=True).stdout
tables = json.loads(printed.decode("utf-8"))

defaults = [(spell[column + "Field"], spell["default" + column.capitalize()])
            for spell in tables["spellRows"] for column in ("minimum", "maximum")]
fields = {field for field, _ in defaults}
if len(defaults) != 70 or len(fields) != 70:
    sys.exit(f"expected 70 default results in 70 fields, got {len(defaults)} in {len(fields)}")
for field, text in defaults:
    if not text.isdigit():
        sys.exit(f"{field}: the default result {text!r} is not a number")
if "Division par zéro en virgule flottante." not in (f["message"] for f in tables["runFailures"]):
    sys.exit("the failure messages lost their accents")
print(f"{len(tables)} tables, {len(defaults)} default results")
