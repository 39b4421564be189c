#!/usr/bin/env python3
"""Makes a pseudo translation from the texts' template:
    pseudo-translate.py TEMPLATE.ts OUT.ts
Every message gets its source text with accented letters, about 40 % longer
and in brackets, so a text that misses tr() stays plain, a cut text loses its
closing bracket, and a control too narrow for a longer language shows it.
Placeholders (%1 ... %9, %L1, %n), accelerators (&F, &&), entities, tags
and line breaks are kept as they are.
"""
import re
import sys
import xml.etree.ElementTree as ET

LANGUAGE = "en_XA"
ACCENTED = str.maketrans(
    "aceinosuyzACEINOSUYZ",
    "áçéíñóšúýžÁÇÉÍÑÓŠÚÝŽ")
# What must reach the program unchanged: placeholders, the accelerator and the
# letter it marks, a doubled ampersand, an entity, a tag.
KEPT = re.compile(r"%L?[1-9]|%n|&&|&#?\w+;|&.|<[^>]*>", re.S)
PAD = "·~"
GROWTH = 0.4


def pseudo_text(source):
    if not source:
        return source
    parts = []
    last = 0
    for match in KEPT.finditer(source):
        parts.append(source[last:match.start()].translate(ACCENTED))
        parts.append(match.group(0))
        last = match.end()
    parts.append(source[last:].translate(ACCENTED))
    # The brackets count towards the growth; at least one pad mark shows.
    visible = len(re.sub(KEPT, "x", source))
    padding = max(1, round(visible * GROWTH) - 2)
    pad = (PAD * padding)[:padding]
    return "[" + "".join(parts) + " " + pad + "]"


def translate_tree(root):
    root.set("language", LANGUAGE)
    root.attrib.pop("sourcelanguage", None)
    for message in root.iter("message"):
        source = message.findtext("source") or ""
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        if translation.get("type") in ("vanished", "obsolete"):
            continue
        translation.attrib.pop("type", None)
        text = pseudo_text(source)
        forms = translation.findall("numerusform")
        if message.get("numerus") == "yes":
            for form in forms:
                translation.remove(form)
            translation.text = None
            # English has two forms; the pseudo-language keeps them.
            for _ in range(2):
                ET.SubElement(translation, "numerusform").text = text
        else:
            translation.text = text


def main(argv):
    if len(argv) != 3:
        sys.stderr.write("usage: pseudo-translate.py TEMPLATE.ts OUT.ts\n")
        return 64
    try:
        tree = ET.parse(argv[1])
    except (OSError, ET.ParseError) as error:
        sys.stderr.write(f"pseudo-translate: {argv[1]}: {error}\n")
        return 1
    translate_tree(tree.getroot())
    ET.indent(tree, space="    ")
    body = ET.tostring(tree.getroot(), encoding="unicode")
    with open(argv[2], "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
