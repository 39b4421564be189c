"""The pseudo-language generator and the translation checker on small .ts files.
Run: python3 translation_scripts_test.py [LRELEASE]"""
import os
import re
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

SCRIPTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts")
PSEUDO = os.path.join(SCRIPTS, "pseudo-translate.py")
CHECK = os.path.join(SCRIPTS, "check-translations.py")
LRELEASE = None


def ts(*contexts, language="de_DE"):
    """A .ts file from (context, [(source, translation, kind), ...]); a
    translation given as a list is a numerus message's forms."""
    body = []
    for name, messages in contexts:
        body.append(f"<context><name>{name}</name>")
        for source, translation, kind in messages:
            numerus = isinstance(translation, list)
            kind_attribute = f' type="{kind}"' if kind else ""
            if numerus:
                inner = "".join(f"<numerusform>{esc(form)}</numerusform>" for form in translation)
            else:
                inner = esc(translation)
            numerus_attribute = ' numerus="yes"' if numerus else ""
            body.append(f"<message{numerus_attribute}>"
                        f"<source>{esc(source)}</source>"
                        f"<translation{kind_attribute}>{inner}</translation></message>")
        body.append("</context>")
    return ('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
            f'<TS version="2.1" language="{language}">{"".join(body)}</TS>\n')


def esc(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


TEMPLATE_MESSAGES = [
    ("&Open…", "", "unfinished"),
    ("Entry %1 of %2", "", "unfinished"),
    ("%n entries", ["", ""], "unfinished"),
]
TEMPLATE = ts(("TForm1", TEMPLATE_MESSAGES), language="en")
GOOD = [
    ("&Open…", "Ö&ffnen…", None),
    ("Entry %1 of %2", "Eintrag %1 von %2", None),
    ("%n entries", ["%n Eintrag", "%n Einträge"], None),
]


class Files(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)

    def write(self, name, text):
        path = os.path.join(self.folder.name, name)
        with open(path, "w", encoding="utf-8") as out:
            out.write(text)
        return path

    def run_script(self, *args):
        return subprocess.run([sys.executable, *args], capture_output=True, text=True)


class CheckTranslations(Files):
    def check(self, messages, template=TEMPLATE):
        path = self.write("quill-editor_de.ts", ts(("TForm1", messages)))
        args = [CHECK, path]
        if template:
            args = [CHECK, "--template", self.write("quill-editor.ts", template), path]
        return self.run_script(*args)

    def test_a_complete_file_passes(self):
        result = self.check(GOOD)
        self.assertEqual(result.returncode, 0, result.stdout)

    def test_each_fault_is_found_and_named(self):
        def replaced(index, message):
            return GOOD[:index] + [message] + GOOD[index + 1:]
        cases = [
            ("unfinished", replaced(0, ("&Open…", "Öffnen", "unfinished")), '"&Open…": unfinished'),
            ("empty", replaced(0, ("&Open…", "", None)), '"&Open…": empty translation'),
            ("vanished", GOOD + [("Gone", "Weg", "vanished")], '"Gone": vanished'),
            ("obsolete", GOOD + [("Old", "Alt", "obsolete")], '"Old": obsolete'),
            ("lost", replaced(1, ("Entry %1 of %2", "Eintrag %1", None)), "%2 lost"),
            ("doubled", replaced(1, ("Entry %1 of %2", "%1 %1 von %2", None)), "%1 doubled"),
            ("lost in a plural form",
             replaced(2, ("%n entries", ["%n Eintrag", "Einträge"], None)), "%n lost"),
            ("missing", GOOD[:2], '"%n entries": missing'),
            ("new source", GOOD + [("Close", "Schließen", None)], '"Close": not in the template'),
        ]
        for name, messages, finding in cases:
            with self.subTest(name):
                result = self.check(messages)
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(finding, result.stdout)
                self.assertEqual(len(result.stdout.strip().splitlines()), 2, result.stdout)

    def test_without_template_other_sources_pass(self):
        result = self.check(GOOD + [("Close", "Schließen", None)], template=None)
        self.assertEqual(result.returncode, 0, result.stdout)

    def test_an_unreadable_file_is_an_error(self):
        result = self.run_script(CHECK, self.write("broken.ts", "<TS><context>"))
        self.assertEqual(result.returncode, 2)


class PseudoTranslate(Files):
    SOURCES = [
        "&Open…",
        "Entry %1 of %2 in <b>%3</b>",
        "Load && Send to the meter",
        "No entry.\nSend anyway?",
        "Freq",
    ]

    def pseudo(self, messages):
        template = self.write("quill-editor.ts", ts(("TForm1", messages), language="en"))
        out = os.path.join(self.folder.name, "quill-editor_en_XA.ts")
        result = self.run_script(PSEUDO, template, out)
        self.assertEqual(result.returncode, 0, result.stderr)
        return template, out

    def translations(self, path):
        root = ET.parse(path).getroot()
        return {m.findtext("source"): [t for t in m.find("translation").itertext() if t.strip()]
                for m in root.iter("message")}

    def test_texts_grow_and_keep_what_the_program_needs(self):
        _, out = self.pseudo([(source, "", "unfinished") for source in self.SOURCES])
        made = self.translations(out)
        for source in self.SOURCES:
            with self.subTest(source):
                (text,) = made[source]
                self.assertTrue(text.startswith("[") and text.endswith("]"), text)
                # What the user sees grows; tags draw nothing.
                seen = lambda t: len(re.sub(r"<[^>]*>", "", t))
                self.assertGreaterEqual(seen(text), 1.35 * seen(source), text)
                self.assertNotEqual(text[1:len(source) + 1], source)
                kept = re.findall(r"%\d|&&|&\w|<[^>]*>|…|\n", source)
                self.assertEqual(re.findall(r"%\d|&&|&\w|<[^>]*>|…|\n", text), kept, text)

    def test_plural_forms_and_gone_messages(self):
        _, out = self.pseudo([("%n entries", [""], "unfinished"), ("Gone", "", "vanished")])
        made = self.translations(out)
        self.assertEqual(len(made["%n entries"]), 2)
        self.assertTrue(all("%n" in form for form in made["%n entries"]))
        root = ET.parse(out).getroot()
        gone = [m for m in root.iter("message") if m.findtext("source") == "Gone"]
        self.assertEqual(gone[0].find("translation").get("type"), "vanished")

    def test_the_pseudo_file_passes_the_checker_and_lrelease(self):
        template, out = self.pseudo(TEMPLATE_MESSAGES)
        result = self.run_script(CHECK, "--template", template, out)
        self.assertEqual(result.returncode, 0, result.stdout)
        if not LRELEASE:
            self.skipTest("no lrelease given")
        qm = os.path.join(self.folder.name, "quill-editor_en_XA.qm")
        released = subprocess.run([LRELEASE, out, "-qm", qm], capture_output=True, text=True)
        self.assertEqual(released.returncode, 0, released.stderr)
        self.assertIn("3 finished and 0 unfinished", released.stdout)


if __name__ == "__main__":
    if len(sys.argv) > 1 and not sys.argv[1].startswith("-"):
        LRELEASE = sys.argv.pop(1)
    unittest.main()
