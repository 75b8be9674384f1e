#!/usr/bin/env python3
"""Joins the catalogue sources data/text/source/NNN-area.xml, in the order of their numbers
(the first category id of each area), into data/text/english.xml, the one file the program
reads. Each source is a TEXT_FILE fragment; its categories are copied as written.

Usage: tools/text/build_catalogue.py [--check]   (--check: exit 1 when english.xml differs)
"""
import pathlib
import re
import sys

FILE_VERSION = "zanthe 1.0"
ROOT = pathlib.Path(__file__).resolve().parents[2]
SOURCE = ROOT / "data" / "text" / "source"
TARGET = ROOT / "data" / "text" / "english.xml"


def body_of(path):
    text = path.read_text(encoding="utf-8")
    match = re.search(r"<TEXT_FILE[^>]*>(.*)</TEXT_FILE>", text, re.S)
    if not match:
        sys.exit(f"{path}: no TEXT_FILE element")
    return match.group(1).strip("\n")


def build():
    parts = ['<?xml version="1.0" encoding="UTF-8"?>',
             "<!-- Made by tools/text/build_catalogue.py from data/text/source; edit the sources. -->",
             f'<TEXT_FILE fileversion="{FILE_VERSION}">']
    for path in sorted(SOURCE.glob("[0-9][0-9][0-9]-*.xml")):
        parts.append(f"  <!-- {path.name} -->")
        parts.append(body_of(path))
    parts.append("</TEXT_FILE>")
    return "\n".join(parts) + "\n"


def main():
    text = build()
    if "--check" in sys.argv[1:]:
        current = TARGET.read_text(encoding="utf-8") if TARGET.exists() else ""
        if current != text:
            print(f"{TARGET} differs from its sources; run tools/text/build_catalogue.py", file=sys.stderr)
            return 1
        return 0
    TARGET.write_text(text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
