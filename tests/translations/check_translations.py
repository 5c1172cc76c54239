#!/usr/bin/env python3
"""Fails when a user-visible text of the sources lacks a finished Japanese
translation.

    check_translations.py LUPDATE SOURCE_DIR TS_FILE

Texts marked for translation (tr(), QCoreApplication::translate()) are
collected by running lupdate over the sources into a scratch copy of the
translation file; the keyed texts read through Platform::LocalizedString
("Module.kName") are found in the sources directly, since lupdate cannot see
them. Every one must have a translation that is not marked unfinished.
"""
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

LOCALIZED_KEY = re.compile(r'LocalizedString\(\s*"((\w+)\.k\w+)"')


def translations(ts_file):
    """Maps (context, source) to the translated text, or None if unfinished."""
    found = {}
    for context in ElementTree.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type", "")
            if kind in ("vanished", "obsolete"):
                continue
            forms = [translation.text or ""] + [f.text or "" for f in translation.iter("numerusform")]
            done = kind != "unfinished" and any(form.strip() for form in forms)
            found[(name, message.findtext("source"))] = "".join(forms) if done else None
    return found


def keyed_texts(source_dir):
    keys = set()
    for path in pathlib.Path(source_dir).rglob("*.cpp"):
        for match in LOCALIZED_KEY.finditer(path.read_text(encoding="utf-8")):
            keys.add((match.group(2), match.group(1)))
    return keys


def main(lupdate, source_dir, ts_file):
    with tempfile.TemporaryDirectory() as scratch:
        copy = pathlib.Path(scratch) / "check_ja.ts"
        shutil.copyfile(ts_file, copy)
        subprocess.run([lupdate, "-silent", "-locations", "none", "-extensions", "cpp,h",
                        source_dir, "-ts", str(copy)], check=True)
        marked = translations(copy)
    stored = translations(ts_file)

    missing = sorted(key for key, text in marked.items() if text is None)
    missing += sorted(key for key in keyed_texts(source_dir) if stored.get(key) is None)
    for context, source in missing:
        print(f"untranslated: [{context}] {source!r}")
    if missing:
        print(f"{len(missing)} text(s) need a Japanese translation in {ts_file}")
        return 1
    print(f"every text has a Japanese translation ({len(marked)} marked, "
          f"{len(keyed_texts(source_dir))} keyed)")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
