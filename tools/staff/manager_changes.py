#!/usr/bin/env python3
"""In-season manager changes of the real major leagues, season by season.

Reads Managers.csv of the Baseball Databank and prints, for each season of a range, how many
clubs changed their manager during the season (a club with more than one manager listed for the
year), then the smallest, largest and mean count. The staff checks of the season audit quote
these lines.

    python3 tools/staff/manager_changes.py /work/shared/data/baseballdatabank [FIRST LAST]
"""
import csv
import sys
from collections import defaultdict


def main() -> int:
    if len(sys.argv) not in (2, 4):
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    folder = sys.argv[1]
    first, last = (int(sys.argv[2]), int(sys.argv[3])) if len(sys.argv) == 4 else (1995, 2016)
    managers = defaultdict(set)
    with open(f"{folder}/Managers.csv", newline="", encoding="utf-8") as handle:
        for row in csv.DictReader(handle):
            year = int(row["yearID"])
            if first <= year <= last and row["lgID"] in ("AL", "NL"):
                managers[(year, row["teamID"])].add(int(row["inseason"]))
    counts = {year: 0 for year in range(first, last + 1)}
    for (year, _team), stints in managers.items():
        if len(stints) > 1:
            counts[year] += 1
    for year, count in counts.items():
        print(f"{year} {count}")
    values = list(counts.values())
    print(f"min {min(values)} max {max(values)} mean {sum(values) / len(values):.1f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
