#!/usr/bin/env python3
"""Lays out the default schedule files of the major-league structure (two sub-leagues of three
divisions of five clubs, 162 games, inter-league play, unbalanced) for the seasons 2013 to 2019,
one file per year, in the format the game reads (".lsdl").

No real schedule is at hand, so each year is built to the published format of those seasons:
19 games against each division rival, 7 against six and 6 against four of the sub-league's other
clubs, 20 inter-league games against the five clubs of one division of the other sub-league
(rotating by year), 81 home games, series of 2 to 4 games, off days mostly on Mondays and
Thursdays, never more than 20 game days in a row, and the all-star break round the year's real
all-star game. Each year's opening day, last day and all-star date come from the Baseball
Databank files HomeGames.csv and AllstarFull.csv.

Clubs are numbered as the game numbers them: sub-league by sub-league, division by division,
five to a division (1-5, 6-10, 11-15 in the first sub-league, 16-30 in the second).

Usage: build_default_schedules.py DATABANK_FOLDER OUTPUT_FOLDER
"""
import collections
import csv
import datetime
import os
import random
import sys

CODE = "ILY_BGN_G162_SL1D3T5T5T5SL2D3T5T5T5"
YEARS = range(2013, 2020)
MAX_RUN = 20


def team(s, d, p):
    return s * 15 + d * 5 + p + 1


def calendar(folder, year):
    """Opening day (the day most clubs opened), the last day and the all-star date."""
    first = {}
    last = None
    with open(os.path.join(folder, "HomeGames.csv"), newline="") as f:
        for row in csv.DictReader(f):
            if int(row["year.key"]) != year:
                continue
            club = row["team.key"]
            start = datetime.date.fromisoformat(row["span.first"])
            end = datetime.date.fromisoformat(row["span.last"])
            first[club] = min(first.get(club, start), start)
            last = max(last or end, end)
    # The day most clubs opened; a few opening series abroad come earlier.
    opening = collections.Counter(first.values()).most_common(1)[0][0]
    allstar = None
    with open(os.path.join(folder, "AllstarFull.csv"), newline="") as f:
        for row in csv.DictReader(f):
            if int(row["yearID"]) == year and len(row["gameID"]) >= 11:
                g = row["gameID"]
                allstar = datetime.date(int(g[3:7]), int(g[7:9]), int(g[9:11]))
                break
    return opening, last, allstar


def circle_rounds(arrangement):
    """Circle-method rounds of an odd number of clubs: pairs and the club with the bye."""
    n = len(arrangement)
    pos = list(arrangement)
    rounds = []
    for _ in range(n):
        pairs = [(pos[q], pos[n - 2 - q]) for q in range((n - 1) // 2)]
        rounds.append((pairs, pos[n - 1]))
        pos = [pos[-1]] + pos[:-1]
    return rounds


def build_rounds(year):
    """54 rounds, each a list of series (home, away, length) that every club plays once."""
    paired = {d: (d + year) % 3 for d in range(3)}  # division of the other sub-league met
    inter_seen = collections.Counter()

    def inter(a, b):
        # A pair of clubs meets twice: the first time at the first sub-league club's park.
        key = (a, b)
        inter_seen[key] += 1
        return (a, b, 2) if inter_seen[key] == 1 else (b, a, 2)

    def host_of_rival(a, b):
        pa, pb = (a - 1) % 5, (b - 1) % 5
        return a if (pb - pa) % 5 in (1, 2) else b  # a club hosts ten against the next two

    def cross(a, b):
        """(seven games?, club hosting four when seven) of two clubs of different divisions."""
        da, db = ((a - 1) % 15) // 5, ((b - 1) % 15) // 5
        if (db - da) % 3 != 1:
            a, b, da, db = b, a, db, da
        offset = ((b - 1) % 5 - (a - 1) % 5) % 5
        return offset in (0, 1, 2), (a if offset in (0, 2) else b), a

    rounds = []
    sl1 = [team(0, d, p) for d in range(3) for p in range(5)]

    def image(club, offset):
        d, p = ((club - 1) % 15) // 5, (club - 1) % 5
        return team(1, paired[d], (p + offset) % 5)

    for cycle in range(2):
        first = circle_rounds(sl1)
        for pairs, bye in first:
            series = []
            for a, b in pairs:
                for x, y in ((a, b), (image(a, 4), image(b, 4))):
                    if (x - 1) // 5 == (y - 1) // 5:  # division rivals
                        h = host_of_rival(x, y)
                        o = y if h == x else x
                        series.append((h, o, 4) if cycle == 0 else (o, h, 3))
                    else:
                        seven, host4, lower = cross(x, y)
                        other = y if lower == x else x
                        if seven:
                            o4 = y if host4 == x else x
                            series.append((host4, o4, 4) if cycle == 0 else (o4, host4, 3))
                        else:
                            series.append((lower, other, 3) if cycle == 0 else (other, lower, 3))
            series.append(inter(bye, image(bye, 4)))
            rounds.append(series)
    for cycle in range(4):
        for r in range(5):
            series = []
            for d in range(3):
                div = [team(0, d, p) for p in range(5)]
                pairs, bye = circle_rounds(div)[r]
                for a, b in pairs:
                    for x, y in ((a, b), (image(a, cycle), image(b, cycle))):
                        h = host_of_rival(x, y)
                        o = y if h == x else x
                        series.append((h, o, 3) if cycle % 2 == 0 else (o, h, 3))
                series.append(inter(bye, image(bye, cycle)))
            rounds.append(series)
    for offset in range(4):
        rounds.append([inter(a, image(a, offset)) for a in sl1])
    return rounds


def after_round(run, series_list):
    """Each club's run of game days after the round (a club whose series is shorter than the
    round has the round's last day off) and the longest run reached within it."""
    length = max(s[2] for s in series_list)
    after = dict(run)
    peak = 0
    for home, away, n in series_list:
        for c in (home, away):
            peak = max(peak, run[c] + n)
            after[c] = run[c] + n if n == length else 0
    return after, peak


def weekday_idle(series_list, day):
    """Club days left free by the round that fall on other days than Mondays and Thursdays."""
    length = max(s[2] for s in series_list)
    count = 0
    for home, away, n in series_list:
        for k in range(n, length):
            if (day + datetime.timedelta(days=k)).isoweekday() not in (1, 4):
                count += 2
    return count


def pairs_of(series_list):
    return {frozenset(s[:2]) for s in series_list}


def lay_out(rounds, opening, last, allstar, rng):
    """Days for the rounds. Free days for the whole league go on Mondays and Thursdays, spread
    over the season; the next round is the one that best fills the days before the all-star
    break, keeps clubs that just met apart and keeps the longest run of game days shortest, then
    the one that leaves its clubs' free days on Mondays and Thursdays (ties drawn). None when the
    season's days do not fit."""
    remaining = list(rounds)
    rng.shuffle(remaining)
    needed = sum(max(s[2] for s in r) for r in remaining)
    break_start = allstar - datetime.timedelta(days=1)
    break_days = {allstar + datetime.timedelta(days=k) for k in (-1, 0, 1, 2)}
    available = (last - opening).days + 1 - len(break_days)
    spare = available - needed
    if spare < 0:
        return None
    games = []
    run = {c: 0 for c in range(1, 31)}
    day = opening
    used_spare = 0
    done = 0
    previous_pairs = set()

    def rest(days):
        nonlocal day, used_spare, run
        day += datetime.timedelta(days=days)
        used_spare += days
        run = {c: 0 for c in run}

    while remaining:
        # Free days for the whole league go on Mondays and Thursdays, spread over the season.
        behind = used_spare < spare * done / needed
        if done > 0 and used_spare < spare and day.isoweekday() in (1, 4) and behind and day not in break_days:
            rest(1)
        if day in break_days:
            day = allstar + datetime.timedelta(days=3)
            run = {c: 0 for c in run}
        gap = (break_start - day).days if day < break_start else None
        scored = []
        for k, r in enumerate(remaining):
            length = max(s[2] for s in r)
            waste = gap if gap is not None and length > gap else 0
            peak = after_round(run, r)[1]
            scored.append((waste, bool(pairs_of(r) & previous_pairs), peak, weekday_idle(r, day), rng.random(), k))
        waste, _, longest, _, _, pick = min(scored)
        series_list = remaining.pop(pick)
        length = max(s[2] for s in series_list)
        if waste:
            # The days before the break that no round fits stay free.
            used_spare += waste
            day = allstar + datetime.timedelta(days=3)
            run = {c: 0 for c in run}
            longest = after_round(run, series_list)[1]
        if longest > MAX_RUN and used_spare < spare:
            rest(1)
            longest = after_round(run, series_list)[1]
        if longest > MAX_RUN or used_spare > spare:
            return None
        if {day + datetime.timedelta(days=k) for k in range(length)} & break_days:
            return None
        for home, away, n in series_list:
            for k in range(n):
                games.append((day + datetime.timedelta(days=k), home, away, k == n - 1))
        run = after_round(run, series_list)[0]
        previous_pairs = pairs_of(series_list)
        day += datetime.timedelta(days=length)
        done += length
    if day - datetime.timedelta(days=1) > last:
        return None
    return games


def start_time(date, getaway):
    weekday = date.isoweekday()  # Monday 1 .. Sunday 7
    if weekday == 7:
        return 1310
    if weekday == 6:
        return 1610
    return 1310 if getaway and weekday in (3, 4) else 1905


def write(path, games, opening, allstar):
    weekday = opening.isoweekday() % 7 + 1  # 1 Sunday .. 7 Saturday
    lines = ['<?xml version="1.0" encoding="ISO-8859-1"?>', "",
             f'<SCHEDULE type="{CODE}" inter_league="1" balanced_games="0" games_per_team="162" '
             f'start_day_of_week="{weekday}" start_day="{opening.day}" start_month="{opening.month}" '
             f'allstar_game_day="{(allstar - opening).days + 1}">',
             "\t<GAMES>"]
    for date, home, away, getaway in sorted(games, key=lambda g: (g[0], g[1])):
        day = (date - opening).days + 1
        lines.append(f'\t\t<GAME day="{day}" time="{start_time(date, getaway)}" away="{away}" home="{home}" />')
    lines += ["\t</GAMES>", "</SCHEDULE>", ""]
    with open(path, "w", newline="\r\n") as f:
        f.write("\n".join(lines))


def main():
    databank, out = sys.argv[1], sys.argv[2]
    for year in YEARS:
        opening, last, allstar = calendar(databank, year)
        rounds = build_rounds(year)
        for seed in range(20000):
            games = lay_out(rounds, opening, last, allstar, random.Random(year * 10000 + seed))
            if games:
                break
        else:
            sys.exit(f"{year}: no layout found")
        write(os.path.join(out, f"{CODE}_c_{year}.lsdl"), games, opening, allstar)
        print(year, opening, last, allstar, "seed", seed, "games", len(games))


if __name__ == "__main__":
    main()
