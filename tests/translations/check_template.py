#!/usr/bin/env python3
"""Fails when translations/quill-editor.ts no longer holds what the sources mark.

   check_template.py SOURCE_DIR

Runs scripts/update-translations.sh into a temporary file and compares the
messages (context, source text, comment, plural), not their line numbers.
"""
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def messages(path):
    found = set()
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            found.add((name, message.findtext("source"), message.findtext("comment") or "",
                       message.get("numerus") == "yes"))
    return found


def main():
    source = sys.argv[1]
    committed = os.path.join(source, "translations", "quill-editor.ts")
    with tempfile.TemporaryDirectory() as scratch:
        fresh = os.path.join(scratch, "quill-editor.ts")
        subprocess.run(["bash", os.path.join(source, "scripts", "update-translations.sh"), fresh,
                        "-locations", "none"], check=True)
        want = messages(fresh)
    have = messages(committed)
    for context, text, comment, _ in sorted(want - have):
        print(f"not in the template: {context}: {text!r} {comment}")
    for context, text, comment, _ in sorted(have - want):
        print(f"no longer in the sources: {context}: {text!r} {comment}")
    if want != have:
        print("run scripts/update-translations.sh and commit translations/quill-editor.ts")
        return 1
    print(f"{len(want)} texts, the template is up to date")
    return 0


if __name__ == "__main__":
    sys.exit(main())
