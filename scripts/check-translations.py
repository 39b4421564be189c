#!/usr/bin/env python3
"""Checks translation files before they are released:
    check-translations.py [--template TEMPLATE.ts] TS...
Fails (status 1, one line per finding) on a message still unfinished or
empty, on one left vanished or obsolete by lupdate, on a placeholder (%1 ...
%9, %n) that a translation loses or doubles, and, given the template, on a
file whose source texts are not the template's: lupdate was not run after
the program's texts changed. Status 2: a file that cannot be read.
"""
import argparse
import collections
import re
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%L?([1-9]|n)")
GONE = ("vanished", "obsolete")


def one_line(text):
    return text.replace("\n", "\\n")


def placeholders(text):
    return collections.Counter(PLACEHOLDER.findall(text or ""))


def messages(root):
    """(context, source, comment, message element) of every message."""
    for context in root.iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            yield name, message.findtext("source") or "", message.findtext("comment") or "", message


def forms(message):
    translation = message.find("translation")
    if translation is None:
        return []
    if message.get("numerus") == "yes":
        return [form.text or "" for form in translation.findall("numerusform")]
    return [translation.text or ""]


def placeholder_findings(source, text):
    wanted, found = placeholders(source), placeholders(text)
    findings = []
    for mark in sorted(set(wanted) | set(found)):
        if found[mark] < wanted[mark]:
            findings.append(f"%{mark} lost")
        elif found[mark] > wanted[mark]:
            findings.append(f"%{mark} doubled")
    return findings


def check_file(path, root, template_keys):
    findings = []
    keys = set()

    def say(context, source, what):
        findings.append(f"{path}: {context}: \"{one_line(source)}\": {what}")

    for context, source, comment, message in messages(root):
        translation = message.find("translation")
        kind = translation.get("type") if translation is not None else None
        if kind in GONE:
            say(context, source, f"{kind}: the program no longer has this text")
            continue
        keys.add((context, source, comment))
        texts = forms(message)
        if kind == "unfinished":
            say(context, source, "unfinished")
            continue
        if not texts or any(not text for text in texts):
            say(context, source, "empty translation")
            continue
        for text in texts:
            for finding in placeholder_findings(source, text):
                say(context, source, f"{finding} in \"{one_line(text)}\"")
    if template_keys is not None:
        for context, source, _ in sorted(template_keys - keys):
            say(context, source, "missing: the template has it, the file not (run lupdate)")
        for context, source, _ in sorted(keys - template_keys):
            say(context, source, "not in the template: the file and the program's texts disagree")
    return findings


def read(path):
    try:
        return ET.parse(path).getroot()
    except (OSError, ET.ParseError) as error:
        sys.stderr.write(f"check-translations: {path}: {error}\n")
        return None


def main(argv):
    parser = argparse.ArgumentParser(description="Checks translation files.")
    parser.add_argument("--template", help="the texts' template the files were made from")
    parser.add_argument("files", nargs="+", metavar="TS")
    args = parser.parse_args(argv[1:])
    template_keys = None
    if args.template:
        template = read(args.template)
        if template is None:
            return 2
        template_keys = {(c, s, m) for c, s, m, message in messages(template)
                         if (message.find("translation") is None
                             or message.find("translation").get("type") not in GONE)}
    findings = []
    for path in args.files:
        root = read(path)
        if root is None:
            return 2
        findings += check_file(path, root, template_keys)
    for finding in findings:
        print(finding)
    if findings:
        print(f"check-translations: {len(findings)} finding(s) in {len(args.files)} file(s)")
        return 1
    print(f"check-translations: {len(args.files)} file(s) ok")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
