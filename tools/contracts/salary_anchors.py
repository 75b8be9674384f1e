#!/usr/bin/env python3
"""Prints the salary anchors of real seasons that the contract checks hold the game against.

    python3 tools/contracts/salary_anchors.py [DATABANK_FOLDER] [--year 2016] [--minimum 507500]

From Salaries.csv of the Baseball Databank, for each season asked (all seasons with
--all-years): the number of salaries, mean, median, median/mean, the league minimum (the lowest
salary of the season unless --minimum gives it), the share of salaries at most 1.2 times that
minimum, the largest salary and largest/mean, and the deciles. Nothing is written; the contract
tests and the free-agency tuning quote these figures.
"""
import argparse
import csv
import os
import statistics
import sys

DEFAULT_FOLDER = "/work/shared/data/baseballdatabank"


def season_salaries(folder):
    by_year = {}
    with open(os.path.join(folder, "Salaries.csv"), newline="", encoding="latin-1") as f:
        for row in csv.DictReader(f):
            try:
                year, salary = int(row["yearID"]), int(row["salary"])
            except (KeyError, ValueError):
                continue
            if salary > 0:
                by_year.setdefault(year, []).append(salary)
    return by_year


def anchors(salaries, minimum=None):
    salaries = sorted(salaries)
    mean = statistics.fmean(salaries)
    median = statistics.median(salaries)
    low = minimum or salaries[0]
    near_minimum = sum(1 for s in salaries if s <= 1.2 * low) / len(salaries)
    deciles = [salaries[min(len(salaries) - 1, int(len(salaries) * k / 10))] for k in range(1, 10)]
    return {
        "count": len(salaries),
        "mean": mean,
        "median": median,
        "median_over_mean": median / mean,
        "minimum": low,
        "share_at_most_1.2_minimum": near_minimum,
        "largest": salaries[-1],
        "largest_over_mean": salaries[-1] / mean,
        "deciles": deciles,
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder", nargs="?", default=DEFAULT_FOLDER)
    parser.add_argument("--year", type=int, default=2016)
    parser.add_argument("--minimum", type=int, default=None)
    parser.add_argument("--all-years", action="store_true")
    args = parser.parse_args()
    by_year = season_salaries(args.folder)
    if not by_year:
        print("no salaries found", file=sys.stderr)
        return 1
    years = sorted(by_year) if args.all_years else [args.year]
    for year in years:
        if year not in by_year:
            print(f"no salaries for {year}", file=sys.stderr)
            return 1
        a = anchors(by_year[year], args.minimum if not args.all_years else None)
        print(
            f"{year} count {a['count']} mean {a['mean']:.0f} median {a['median']:.0f} "
            f"median/mean {a['median_over_mean']:.3f} minimum {a['minimum']} "
            f"at-most-1.2-minimum {100 * a['share_at_most_1.2_minimum']:.1f}% "
            f"largest {a['largest']} largest/mean {a['largest_over_mean']:.2f}"
        )
        print(f"{year} deciles " + " ".join(str(d) for d in a["deciles"]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
