#!/usr/bin/env python3
"""Writes the beard frequency files of the installation's database folder.

    python3 tools/beards/build_beard_frequency.py

"beard_frequency_default.txt" serves when no file for the world's year exists; the year files
("beard_frequency_<year>.txt") serve from their year on, until a later one takes over. Each file:
the header line the program itself writes, "0,<share of faces without a beard, per cent>", then
"<beard style id>,<frequency>" for every beard picture of the face kit (facegen/facial_hair,
"beard_<id>_<colour>_<name>.png"). With no beard pictures in the data the style lines are left
out and the program keeps its even default frequencies; the no-beard share still applies.
"""
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
DATABASE = os.path.join(REPO, "data", "database")
BEARDS = os.path.join(REPO, "data", "facegen", "facial_hair")
HEADER = "ID, Frequency (first line contains the no-beard frequency with ID = 0, for example: 0,7500)"

# Share of clean-shaven players by era: whiskers of the 1870s and 1880s, the clean-shaven game from
# about 1910, the moustaches of the early 1970s, and the beards of the modern game.
ERAS = {None: 30, 1871: 75, 1910: 97, 1972: 85, 1990: 70, 2005: 45, 2015: 30}


def beard_ids():
    ids = set()
    if os.path.isdir(BEARDS):
        for name in os.listdir(BEARDS):
            m = re.match(r"beard_(\d+)_([1-5])_", name)
            if m and int(m.group(1)) > 0:
                ids.add(int(m.group(1)))
    return sorted(ids)


def main():
    ids = beard_ids()
    os.makedirs(DATABASE, exist_ok=True)
    for year, no_beard in ERAS.items():
        name = "beard_frequency_default.txt" if year is None else f"beard_frequency_{year}.txt"
        lines = [HEADER, f"0,{no_beard}"]
        if ids:
            each = max(1, (100 - no_beard) * 10000 // 100 // len(ids))
            lines += [f"{i},{each}" for i in ids]
        with open(os.path.join(DATABASE, name), "w", newline="\r\n") as f:
            f.write("\n".join(lines) + "\n")
    print(f"{DATABASE}: {len(ERAS)} beard frequency files, {len(ids)} beard styles")


if __name__ == "__main__":
    main()
