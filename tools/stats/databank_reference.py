#!/usr/bin/env python3
"""Reference leader lists from the Baseball Databank, for the leader-list tests.

Computes, straight from the CSV files and independently of the program, the lists the tests
quote: the 2018 pitching leaders of each league (ERA with a whole inning per game of the
pitcher's last club, strikeouts, saves, wins with their places), the 2018 club ERA and home
runs, the best postseason home-run seasons of 1995-2018 and the career wins and strikeouts of
1901-2018 in the American and National leagues; and it checks that every 2018 pitcher stint's
ERA is 9 x ER / (IPouts / 3) within 0.005 of the file's.

    python3 tools/stats/databank_reference.py /work/shared/data/baseballdatabank
"""
import csv
import sys
from collections import defaultdict

LEAGUES = ("AL", "NL")


def rows(folder, name):
    with open(f"{folder}/{name}", newline="", encoding="utf-8") as f:
        yield from csv.DictReader(f)


def number(text):
    return int(text) if text else 0


def places(values):
    """1, 2, 2, 4 ...: a value equal to the one before takes its place."""
    out, place = [], 0
    for i, value in enumerate(values):
        if i == 0 or value != values[i - 1]:
            place = i + 1
        out.append(place)
    return out


def main(folder):
    teams = {(r["yearID"], r["teamID"]): r for r in rows(folder, "Teams.csv")}
    people = {r["playerID"]: r for r in rows(folder, "People.csv")}
    pitching = [r for r in rows(folder, "Pitching.csv")]

    season = [r for r in pitching if r["yearID"] == "2018" and r["lgID"] in LEAGUES]
    stints = [r for r in season if number(r["IPouts"]) > 0]
    off = [r for r in stints if abs(27 * number(r["ER"]) / number(r["IPouts"]) - float(r["ERA"])) > 0.005 + 1e-9]
    print(f"2018 stints with innings {len(stints)}, ERA off by more than 0.005 (the file rounds halves up): {len(off)}")

    for league in LEAGUES:
        totals = defaultdict(lambda: defaultdict(int))
        last_club = {}
        for r in season:
            if r["lgID"] != league:
                continue
            t = totals[r["playerID"]]
            for field in ("W", "SO", "SV", "ER", "IPouts"):
                t[field] += number(r[field])
            last_club[r["playerID"]] = (number(r["stint"]), r["teamID"])
        qualified = []
        for player, t in totals.items():
            games = number(teams[("2018", last_club[player][1])]["G"])
            if t["IPouts"] // 3 >= games:
                qualified.append((27 * t["ER"] / t["IPouts"], player))
        qualified.sort()
        print(f"{league} ERA qualified {len(qualified)}, leader {qualified[0][1]} {qualified[0][0]:.2f}")
        for field, label in (("SO", "strikeouts"), ("SV", "saves")):
            best = max(totals.items(), key=lambda item: item[1][field])
            print(f"{league} {label} leader {best[0]} {best[1][field]}")

        def name_key(player):
            p = people[player]
            return (p["nameLast"].lower(), p["nameFirst"].lower())

        wins = sorted(totals, key=lambda p: (-totals[p]["W"], name_key(p)))[:12]
        print(f"{league} wins " + ", ".join(f"{p} {totals[p]['W']}" for p in wins))
        print(f"{league} wins places " + ", ".join(str(x) for x in places([totals[p]["W"] for p in wins])))

    clubs = [r for (year, _), r in teams.items() if year == "2018"]
    era = sorted(clubs, key=lambda r: 27 * number(r["ER"]) / number(r["IPouts"]))[:2]
    print("club ERA " + ", ".join(f"{r['teamID']} {27 * number(r['ER']) / number(r['IPouts']):.2f}" for r in era))
    hr = sorted(clubs, key=lambda r: -number(r["HR"]))[:3]
    print("club home runs " + ", ".join(f"{r['teamID']} {r['HR']}" for r in hr))

    post = defaultdict(int)
    for r in rows(folder, "BattingPost.csv"):
        if 1995 <= number(r["yearID"]) <= 2018 and r["lgID"] in LEAGUES:
            post[(r["playerID"], number(r["yearID"]))] += number(r["HR"])
    top = max(post.values())
    print(f"postseason home runs {top}: " + ", ".join(
        f"{p} {y}" for (p, y), v in sorted(post.items(), key=lambda item: item[0][1]) if v == top))

    for field, label in (("W", "wins"), ("SO", "strikeouts")):
        career = defaultdict(int)
        for r in pitching:
            if 1901 <= number(r["yearID"]) <= 2018 and r["lgID"] in LEAGUES:
                career[r["playerID"]] += number(r[field])
        ranked = sorted(career.items(), key=lambda item: -item[1])
        print(f"career {label}: place 1 {ranked[0][0]} {ranked[0][1]}, place 25 value {ranked[24][1]}")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "../shared/data/baseballdatabank")
