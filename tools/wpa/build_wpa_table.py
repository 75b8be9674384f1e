#!/usr/bin/env python3
"""Writes the win-probability table of the installation's "misc" folder.

    python3 tools/wpa/build_wpa_table.py [BASEBALL_DATABANK_FOLDER]

The table gives, for every half-inning start state of a game (who bats, inning 1 to 10 where 10
stands for every extra inning, outs 0 to 2, the eight ways of runners on base), the batting side's
chance of winning when it leads by -5 .. +5 runs. 480 rows of 17 columns:

    Away|Home, inning, outs, runner on first, on second, on third, eleven chances

How it is made:
1. Event chances per plate appearance are those of the major-league environment the program gives
   a new level-1 league (read from model/league/league_default_tables.cpp, so the table and the
   engine's baseline never drift apart): strikeout, walk, hit by pitch, single, double, triple,
   home run, out in play.
2. A Markov chain of the half-inning over the 24 base-out states moves runners for each event.
   How far runners go on hits, how often an out in play is a double play and how often it is a
   sacrifice fly are fitted to the 1995-2005 seasons of the Baseball Databank's Teams.csv: runs,
   double plays and sacrifice flies per plate appearance of the model equal those of the seasons.
3. From the chain comes the distribution of runs still to come in the half-inning from each state.
4. A recursion over innings and leads gives the chance of winning: the game ends after the top of
   the ninth or later when the home side leads, after a later bottom half when the score differs;
   a tie after nine goes on inning by inning, all extra innings alike.
5. The home side's edge: its batters' chances of reaching base are raised and the visitors'
   lowered by the same factor, fitted so that the home side wins .540 of games from the first
   pitch, the share the engine's games give the home team.

Only the standard library is used; the same inputs give the same bytes.
"""
import csv
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
OUTPUT = os.path.join(REPO, "data", "misc", "wpa_table.txt")
DEFAULT_TABLES = os.path.join(REPO, "model", "league", "league_default_tables.cpp")
DEFAULT_DATABANK = "/work/shared/data/baseballdatabank"

FIRST_SEASON, LAST_SEASON = 1995, 2005
HOME_WIN_SHARE = 0.54
MAX_RUNS = 30  # runs of one half-inning beyond this are counted as this many
MAX_LEAD = 40  # leads the recursion carries; beyond this the game is decided
INNINGS = 9
LAST_ROW_INNING = 10

# Runner advancement before fitting, as shares of the opportunities: a runner on second scoring on a
# single, a runner on first reaching third on a single, a runner on first scoring on a double, and a
# runner on second reaching third on an out in play that is neither a double play nor the third out.
# One factor scales all four so that the model's runs per plate appearance meet the seasons'.
BASE_ADVANCE = {"second_scores_on_single": 0.60, "first_to_third_on_single": 0.28,
                "first_scores_on_double": 0.42, "second_to_third_on_out": 0.25}


def level_one_baseline():
    """The level-1 row of the league totals table: the row of level 0 (every level without its own)."""
    with open(DEFAULT_TABLES, encoding="utf-8") as f:
        text = f.read()
    m = re.search(r"\{0,\s*([0-9.]+),\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)\}", text)
    if not m:
        sys.exit("league totals row of level 0 not found in " + DEFAULT_TABLES)
    _babip, ab, h, d, t, hr, bb, hp, k = (float(x) for x in m.groups())
    pa = ab + bb + hp
    single = h - d - t - hr
    return {"K": k / pa, "BB": bb / pa, "HBP": hp / pa, "1B": single / pa, "2B": d / pa,
            "3B": t / pa, "HR": hr / pa, "OUT": (ab - h - k) / pa}


def season_targets(folder):
    """Runs, double plays and sacrifice flies per plate appearance of the 1995-2005 seasons."""
    sums = {"R": 0, "AB": 0, "BB": 0, "HBP": 0, "SF": 0, "DP": 0}
    with open(os.path.join(folder, "Teams.csv"), newline="", encoding="utf-8") as f:
        for row in csv.DictReader(f):
            if FIRST_SEASON <= int(row["yearID"]) <= LAST_SEASON:
                for key in sums:
                    sums[key] += int(row[key] or 0)
    pa = sums["AB"] + sums["BB"] + sums["HBP"] + sums["SF"]
    return {"R": sums["R"] / pa, "DP": sums["DP"] / pa, "SF": sums["SF"] / pa}


def state_index(outs, bases):
    return outs * 8 + bases


def transitions(events, params, outs, bases):
    """[(chance, new outs, new bases, runs, double play, sacrifice fly)] from one base-out state;
    bases is a bit set: 1 first, 2 second, 4 third."""
    on1, on2, on3 = bases & 1, bases >> 1 & 1, bases >> 2 & 1
    k = params["advance"]
    a2 = min(1.0, BASE_ADVANCE["second_scores_on_single"] * k)
    a1 = min(1.0, BASE_ADVANCE["first_to_third_on_single"] * k)
    b1 = min(1.0, BASE_ADVANCE["first_scores_on_double"] * k)
    q2 = min(1.0, BASE_ADVANCE["second_to_third_on_out"] * k)
    out = []

    def add(p, o, b, r, dp=0, sf=0):
        if p > 0:
            out.append((p, o, b, r, dp, sf))

    add(events["K"], outs + 1, bases, 0)
    # Walks and hit batsmen force runners along.
    for key in ("BB", "HBP"):
        nb, r = bases, 0
        if on1:
            if on2:
                if on3:
                    r = 1
                nb = 7
            else:
                nb = bases | 2
        nb |= 1
        add(events[key], outs, nb, r)
    # Single: third scores; second scores or stops at third; first goes to third only when it is free.
    p = events["1B"]
    for s2, p2 in ((1, a2), (0, 1 - a2)) if on2 else ((0, 1.0),):
        third_taken = on2 and not s2
        for s1, p1 in ((1, a1), (0, 1 - a1)) if on1 and not third_taken else ((0, 1.0),):
            r = on3 + (on2 and s2)
            nb = 1
            if third_taken:
                nb |= 4
            if on1:
                nb |= 4 if s1 else 2
            add(p * p2 * p1, outs, nb, r)
    # Double: second and third score, first scores or stops at third.
    p = events["2B"]
    for s1, p1 in ((1, b1), (0, 1 - b1)) if on1 else ((0, 1.0),):
        add(p * p1, outs, 2 | (4 if on1 and not s1 else 0), on2 + on3 + (on1 and s1))
    add(events["3B"], outs, 4, on1 + on2 + on3)
    add(events["HR"], outs, 0, on1 + on2 + on3 + 1)
    # Outs in play.
    p = events["OUT"]
    if outs == 2:
        add(p, 3, bases, 0)
        return out
    pd = params["dp"] if on1 else 0.0
    if pd > 0:
        # Batter and the runner from first out; the others move up a base.
        o = outs + 2
        r = on3 if o < 3 else 0
        nb = (4 if on2 else 0) if o < 3 else 0
        add(p * pd, o, nb, r, dp=1)
    rest = p * (1 - pd)
    ps = params["sf"] if on3 else 0.0
    # A sacrifice fly scores the runner from third; the others hold.
    add(rest * ps, outs + 1, bases & 3, 1, sf=1)
    rest *= 1 - ps
    for m2, pm in ((1, q2), (0, 1 - q2)) if on2 and not on3 else ((0, 1.0),):
        nb = bases
        if m2:
            nb = (bases & ~2) | 4
        add(rest * pm, outs + 1, nb, 0)
    return out


def build_chain(events, params):
    return {(o, b): transitions(events, params, o, b) for o in range(3) for b in range(8)}


def runs_to_come(chain):
    """For each state, the chances of 0..MAX_RUNS more runs in the half-inning."""
    dist = {s: [0.0] * (MAX_RUNS + 1) for s in chain}
    for _ in range(400):
        change = 0.0
        new = {}
        for s, moves in chain.items():
            d = [0.0] * (MAX_RUNS + 1)
            for p, o, b, r, _dp, _sf in moves:
                if o >= 3:
                    d[min(r, MAX_RUNS)] += p
                    continue
                nxt = dist[(o, b)]
                for runs, q in enumerate(nxt):
                    if q:
                        d[min(runs + r, MAX_RUNS)] += p * q
            change = max(change, max(abs(x - y) for x, y in zip(d, dist[s])))
            new[s] = d
        dist = new
        if change < 1e-15:
            break
    return dist


def rates_per_pa(chain):
    """Runs, double plays and sacrifice flies per plate appearance of an average half-inning."""
    visits = {s: 0.0 for s in chain}
    visits[(0, 0)] = 1.0
    order = sorted(chain)  # outs never fall, so visits can be summed outs by outs
    total = {s: 0.0 for s in chain}
    frontier = dict(visits)
    for _ in range(400):
        nxt = {s: 0.0 for s in chain}
        for s in order:
            v = frontier[s]
            if not v:
                continue
            total[s] += v
            for p, o, b, _r, _dp, _sf in chain[s]:
                if o < 3:
                    nxt[(o, b)] += v * p
        frontier = nxt
        if sum(frontier.values()) < 1e-14:
            break
    pa = sum(total.values())
    runs = dp = sf = 0.0
    for s, v in total.items():
        for p, _o, _b, r, d, f in chain[s]:
            runs += v * p * r
            dp += v * p * d
            sf += v * p * f
    return {"R": runs / pa, "DP": dp / pa, "SF": sf / pa}


def fit_parameters(events, targets):
    params = {"advance": 1.0, "dp": 0.12, "sf": 0.25}
    for _ in range(200):
        got = rates_per_pa(build_chain(events, params))
        params["dp"] = min(1.0, params["dp"] * targets["DP"] / got["DP"])
        params["sf"] = min(1.0, params["sf"] * targets["SF"] / got["SF"])
        # Runs answer the advancement factor weakly; a damped step converges without overshoot.
        params["advance"] *= (targets["R"] / got["R"]) ** 2
    return params, rates_per_pa(build_chain(events, params))


def with_edge(events, edge):
    """Chances of reaching base raised by the factor (1 + edge), outs in play taking up the rest."""
    e = dict(events)
    on_base = 0.0
    for key in ("BB", "HBP", "1B", "2B", "3B", "HR"):
        e[key] = events[key] * (1 + edge)
        on_base += e[key]
    e["OUT"] = 1 - on_base - e["K"]
    return e


class Game:
    """Chances of the home side winning, by state, for given run distributions of both sides."""

    def __init__(self, away_runs, home_runs):
        self.away = away_runs
        self.home = home_runs
        start_a, start_h = away_runs[(0, 0)], home_runs[(0, 0)]
        # A tie after nine: each extra inning decides with chance P(home > away) and repeats on a tie.
        win = tie = 0.0
        for a, pa in enumerate(start_a):
            for h, ph in enumerate(start_h):
                if h > a:
                    win += pa * ph
                elif h == a:
                    tie += pa * ph
        self.extra = win / (1 - tie)
        self.memo = {}

    def at_half_start(self, inning, home_half, lead):
        """Home side's chance at the first pitch of a half-inning, `lead` the home side's."""
        if home_half and inning >= INNINGS and lead > 0:
            return 1.0  # the bottom half is not played
        return self.from_state(inning, home_half, 0, 0, lead)

    def after_half(self, inning, home_half, lead):
        if abs(lead) > MAX_LEAD:
            return 1.0 if lead > 0 else 0.0
        if not home_half:
            if inning >= INNINGS and lead > 0:
                return 1.0
            return self.at_half_start(inning, True, lead)
        if inning >= INNINGS and lead != 0:
            return 1.0 if lead > 0 else 0.0
        if inning >= INNINGS:
            return self.extra
        return self.at_half_start(inning + 1, False, lead)

    def from_state(self, inning, home_half, outs, bases, lead):
        key = (min(inning, INNINGS + 1), home_half, outs, bases, lead)
        if key in self.memo:
            return self.memo[key]
        dist = (self.home if home_half else self.away)[(outs, bases)]
        value = 0.0
        for runs, p in enumerate(dist):
            if p:
                value += p * self.after_half(inning, home_half, lead + runs if home_half else lead - runs)
        self.memo[key] = value
        return value


def fit_edge(events, params):
    low, high = 0.0, 0.2
    for _ in range(40):
        mid = (low + high) / 2
        game = Game(runs_to_come(build_chain(with_edge(events, -mid), params)),
                    runs_to_come(build_chain(with_edge(events, mid), params)))
        if game.at_half_start(1, False, 0) < HOME_WIN_SHARE:
            low = mid
        else:
            high = mid
    edge = (low + high) / 2
    return edge, Game(runs_to_come(build_chain(with_edge(events, -edge), params)),
                      runs_to_come(build_chain(with_edge(events, edge), params)))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.environ.get("BASEBALL_DATABANK", DEFAULT_DATABANK)
    events = level_one_baseline()
    targets = season_targets(folder)
    params, got = fit_parameters(events, targets)
    edge, game = fit_edge(events, params)
    lines = [
        "// Win probability of the batting side by situation: half (Away/Home), inning (10 = 10 and later),",
        "// outs, runners on first, second, third, then the chance for a lead of -5 .. +5 runs.",
        "// Made by tools/wpa/build_wpa_table.py: level-1 event chances, runner advancement, double plays",
        "// and sacrifice flies fitted to the %d-%d seasons (runs %.4f, double plays %.4f, sacrifice flies"
        % (FIRST_SEASON, LAST_SEASON, got["R"], got["DP"]),
        "// %.4f per plate appearance), home edge %.4f for a home winning share of %.3f."
        % (got["SF"], edge, game.at_half_start(1, False, 0)),
    ]
    for home_half in (False, True):
        for inning in range(1, LAST_ROW_INNING + 1):
            for outs in range(3):
                for bases in range(8):
                    cells = ["Home" if home_half else "Away", str(inning), str(outs),
                             str(bases & 1), str(bases >> 1 & 1), str(bases >> 2 & 1)]
                    for lead in range(-5, 6):
                        home_lead = lead if home_half else -lead
                        if home_half and inning >= INNINGS and home_lead > 0:
                            home = 1.0  # the game is over
                        else:
                            home = game.from_state(inning, home_half, outs, bases, home_lead)
                        chance = home if home_half else 1 - home
                        cells.append("%.6f" % chance)
                    lines.append(",".join(cells))
    os.makedirs(os.path.dirname(OUTPUT), exist_ok=True)
    with open(OUTPUT, "w", encoding="ascii", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    print("wrote %s: %d rows; fitted %s; home edge %.4f" % (OUTPUT, len(lines) - 5, params, edge))


if __name__ == "__main__":
    main()
