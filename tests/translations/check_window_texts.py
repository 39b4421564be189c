#!/usr/bin/env python3
"""Lists window texts that reach the user without a translation function.

   check_window_texts.py SOURCE_DIR

Looks at app/ and dialog/ for string literals with letters that go straight
into a control, a box or a QString, or into a k... constant that reads like a
sentence, outside tr(), translate() and the QT_*_NOOP marks. Fails when it
finds one. Simple on purpose: it reads tokens, not C++.
"""
import glob
import os
import re
import sys

# Calls whose literal arguments are already marked for the template.
MARKED = {"tr", "translate", "QT_TR_NOOP", "QT_TR_N_NOOP", "QT_TRANSLATE_NOOP", "QT_TRANSLATE_N_NOOP",
          "QUILL_TRANSLATE_NOOP"}

# Where a literal becomes something the user reads.
SHOWN = {"fromLatin1", "fromUtf8", "fromStdString", "QStringLiteral", "QString", "QLatin1String",
         "setText", "setWindowTitle", "setToolTip", "setStatusTip", "setWhatsThis", "setPlaceholderText",
         "setLabelText", "setTitle", "addAction", "addMenu", "addItem", "addRow", "addTab", "setTabText",
         "showMessage", "showMessageBox", "showFileError", "showDetailBox", "askYesDefaultNo", "QLabel",
         "QPushButton", "QCheckBox", "QAction", "QMenu", "QGroupBox", "QRadioButton", "setCancelButtonText",
         "setHorizontalHeaderLabels", "setInformativeText", "setDetailedText", "arg"}

# Literals that are no words for the user, each with why.
ALLOWED = [
    r"^[A-Z][A-Za-z0-9]*$",             # object names and style names: "ProgressWindow", "Fusion"
    r"^[A-Z][A-Za-z0-9]*%\d$",          # numbered object names: "SerialPorts%1", one per menu
    r"^[a-z][A-Za-z0-9]*$",             # property and settings keys
    r"^[a-z][a-z0-9_]*(/[a-z0-9_]+)*$",  # settings paths
    r"\*\.",                            # file name patterns: "*.lst", "Lists (*.lst)"
    r"^[^A-Za-z]*%\d[^A-Za-z]*$",      # format-only strings: "%1 %2", "(%1)"
    r"^&?\w$",                          # single letters and mnemonics
    r"^(https?|file):",                 # addresses
    r"^[\w.-]+\.(ini|lst|csv|bin|hex|xml|txt|png|svg|desktop)$",  # file names
    r"^[./][\w./%-]*$",                # paths and their parts: "/apps/", ".png", "/dev/ttyS%1"
    r"^(%\d/)?COM%\d$",                # the meter's port names: "COM%1", "%1/COM%2"
]
ALLOWED_RE = [re.compile(a) for a in ALLOWED]

LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
CONSTANT = re.compile(r'\bk[A-Z]\w*(\[\])?\s*=\s*$')


def code_only(text):
    """The text with comments blanked and include lines dropped, offsets kept."""
    out = list(text)
    i, n = 0, len(text)
    while i < n:
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out[i:j] = " " * (j - i)
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out[i:j] = [c if c == "\n" else " " for c in text[i:j]]
            i = j
        elif text[i] == '"':
            m = LITERAL.match(text, i)
            i = m.end() if m else i + 1
        elif text[i] == "'":
            j = i + 1
            while j < n and text[j] != "'":
                j += 2 if text[j] == "\\" else 1
            i = j + 1
        else:
            i += 1
    code = "".join(out)
    return re.sub(r"^\s*#\s*include[^\n]*", lambda m: " " * len(m.group(0)), code, flags=re.M)


def enclosing_call(code, at):
    """The name before the innermost '(' still open at `at`, or None."""
    depth = 0
    i = at - 1
    while i >= 0:
        c = code[i]
        if c == '"':  # skip back over a literal
            i = code.rfind('"', 0, i) - 1
            continue
        if c == ")":
            depth += 1
        elif c == "(":
            if depth == 0:
                m = re.search(r"(\w+)\s*$", code[:i])
                return m.group(1) if m else None
            depth -= 1
        elif c in ";{}" and depth == 0:
            return None
        i -= 1
    return None


def findings(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        code = code_only(f.read())
    for m in LITERAL.finditer(code):
        words = m.group(1)
        if not re.search(r"[A-Za-z]{2}", words) or any(a.search(words) for a in ALLOWED_RE):
            continue
        call = enclosing_call(code, m.start())
        line_start = code.rfind("\n", 0, m.start()) + 1
        before = code[line_start:m.start()]
        if call in MARKED:
            continue
        sentence = CONSTANT.search(before) and " " in words
        if call in SHOWN or sentence:
            yield code.count("\n", 0, m.start()) + 1, words


def main():
    source = sys.argv[1]
    files = sorted(f for folder in ("app", "dialog") for ext in ("cpp", "h")
                   for f in glob.glob(os.path.join(source, folder, "*." + ext)))
    count = 0
    for path in files:
        for line, words in findings(path):
            print(f"{os.path.relpath(path, source)}:{line}: \"{words}\"")
            count += 1
    if count:
        print(f"{count} window texts outside the translation functions")
        return 1
    print("every window text goes through a translation function")
    return 0


if __name__ == "__main__":
    sys.exit(main())
