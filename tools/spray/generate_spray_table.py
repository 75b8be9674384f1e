#!/usr/bin/env python3
"""Generates the spray table of the fielder choice: sim/engine/spray_table_data.cpp.

    python3 tools/spray/generate_spray_table.py

For each batter side (0 hitting from the right, 1 from the left) and batted-ball type (0 ground
ball, 1 line drive, 2 fly ball, 3 pop-up) the table lists some locations, each giving a fixed
position or a draw among up to five. The rows the game's observed plays settle (SETTLED below)
are written exactly as they are; every other entry is derived from the geometry of the
location codes: the spot of each location on the default ballpark (the polar spots of
tools/ballparks/draw_default_ballparks.py) and the fielders' normal positions there.

Method (see data/SOURCES.md):
  weight of fielder f = PREFERENCE[type][f] x exp(-distance(f, spot) / REACH_FEET[type]),
  times OWNER_BONUS for the location's own (default) fielder;
  fielders farther than MAX_FEET[type] take no share; shares below MIN_SHARE are dropped and
  the rest renormalised to a draw of 1..100. A share of FIXED_SHARE or more is a fixed entry.
The batter's side moves the spot before the distances are taken: balls in the air drift
SLICE_DEGREES toward the batter's opposite field, grounders HOOK_DEGREES toward his pull side.
Which locations a block lists: every location the block must hold (all outfield spots for fly
balls, all infield spots for pop-ups) and then, by rank, those where the derived choice differs
from the location's default fielder or is most contested, until the block holds its count.
"""
import importlib.util
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
OUT = os.path.join(REPO, "sim", "engine", "spray_table_data.cpp")

_spec = importlib.util.spec_from_file_location(
    "ballparks", os.path.join(REPO, "tools", "ballparks", "draw_default_ballparks.py"))
ballparks = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(ballparks)

# Positions 1 P .. 9 RF. Preferences by type: who calls for a ball he can reach.
PREFERENCE = {
    0: {1: 0.6, 2: 0.5, 3: 1.0, 4: 1.0, 5: 1.0, 6: 1.0, 7: 0.0, 8: 0.0, 9: 0.0},
    1: {1: 0.8, 2: 0.2, 3: 1.0, 4: 1.0, 5: 1.0, 6: 1.0, 7: 1.0, 8: 1.0, 9: 1.0},
    2: {1: 0.05, 2: 0.0, 3: 0.5, 4: 0.6, 5: 0.5, 6: 0.6, 7: 1.0, 8: 1.3, 9: 1.0},
    3: {1: 0.15, 2: 0.9, 3: 1.0, 4: 1.1, 5: 1.0, 6: 1.2, 7: 0.7, 8: 0.8, 9: 0.7},
}
REACH_FEET = {0: 25.0, 1: 30.0, 2: 45.0, 3: 35.0}
MAX_FEET = {0: 90.0, 1: 110.0, 2: 160.0, 3: 130.0}
# The fielder whose area the location code names takes the ball more readily than the
# distance alone says: he is the one set up for it.
OWNER_BONUS = 2.0
MIN_SHARE = 0.03
FIXED_SHARE = 0.95
SLICE_DEGREES = 3.0
HOOK_DEGREES = 2.0
DRAW_RANGE = 100

# Entries per (side, type) and the locations a block holds whatever their rank.
COUNTS = {(0, 0): 34, (1, 0): 35, (0, 1): 59, (1, 1): 52, (0, 2): 50, (1, 2): 46, (0, 3): 62, (1, 3): 61}
REQUIRED = {
    2: {0: list(range(44, 78)), 1: list(range(44, 77))},
    3: {0: list(range(0, 44)), 1: list(range(0, 44))},
}
CANDIDATES = {0: range(0, 44), 1: range(0, 77), 2: range(0, 78), 3: range(0, 78)}

# The settled rows: (side, type, location) -> (rule, n, cuts, positions), exactly as observed.
LOADED, INFIELD_IN, PLAIN = "SPRAY_LOADED_FIRST", "SPRAY_INFIELD_IN_FIRST", "SPRAY_PLAIN"
SETTLED = {
    (0, 0, 0): (INFIELD_IN, 3, [2], [4, 1]), (1, 0, 0): (INFIELD_IN, 3, [2], [4, 1]),
    (0, 0, 1): (PLAIN, 258, [253], [1, 2]), (1, 0, 1): (LOADED, 258, [253], [1, 2]),
    (0, 0, 3): (PLAIN, 230, [127, 227], [1, 5, 2]), (1, 0, 3): (LOADED, 230, [151, 221], [1, 5, 2]),
    (0, 0, 13): (PLAIN, 783, [393], [3, 4]), (1, 0, 13): (PLAIN, 2486, [1105], [3, 4]),
    (0, 0, 24): (PLAIN, 1152, [5, 1130], [1, 4, 6]), (1, 0, 24): (PLAIN, 50, [2], [6, 4]),
    (0, 0, 29): (PLAIN, 2753, [2207], [5, 6]), (1, 0, 29): (PLAIN, 403, [341], [5, 6]),
    (0, 0, 38): (PLAIN, 5038, [68], [5, 6]), (1, 0, 38): (PLAIN, 0, [], [6]),
    (0, 1, 13): (PLAIN, 95, [73], [3, 4]), (1, 1, 13): (PLAIN, 98, [66], [3, 4]),
    (0, 2, 44): (PLAIN, 659, [519], [7, 8]), (1, 2, 44): (PLAIN, 601, [468], [7, 8]),
    (0, 2, 57): (PLAIN, 935, [174], [8, 9]), (1, 2, 57): (PLAIN, 428, [90], [8, 9]),
    (0, 2, 72): (PLAIN, 0, [], [9]), (1, 2, 72): (PLAIN, 90, [2], [4, 9]),
    (0, 3, 0): (PLAIN, 62, [7, 49, 58, 62], [1, 3, 4, 5, 6]),
    (1, 3, 0): (PLAIN, 31, [4, 24, 27, 29], [1, 3, 4, 5, 6]),
    (0, 3, 9): (PLAIN, 0, [], [2]), (1, 3, 9): (PLAIN, 0, [], [2]),
    (0, 3, 11): (PLAIN, 0, [], [2]), (1, 3, 11): (PLAIN, 0, [], [2]),
}
for _side in (0, 1):
    for _loc in range(4):
        SETTLED[(_side, 1, _loc)] = (PLAIN, 0, [], [1])


def default_fielder(location):
    for last, position in ((3, 1), (11, 2), (21, 3), (27, 4), (37, 5), (43, 6), (56, 7), (68, 8), (77, 9)):
        if location <= last:
            return position
    return 0


def reach_lists():
    """The reach table of the engine (sim/engine/location_codes.cpp): for positions 1..9 the
    locations of reach classes 0 to 3; any other location is class 4, far from the fielder."""
    import re
    text = open(os.path.join(REPO, "sim", "engine", "location_codes.cpp")).read()
    body = text[text.index("REACH_TABLE[10] = {"):]
    body = body[: body.index("};")]
    rows = re.findall(r"\{\{(\{[^}]*\}), (\{[^}]*\}), (\{[^}]*\}), (\{[^}]*\})\}\}", body)
    assert len(rows) == 9, len(rows)
    return {position: [[int(v) for v in re.findall(r"\d+", group)] for group in row]
            for position, row in enumerate(rows, start=1)}


REACH = reach_lists()


def reach_class(position, location):
    for reach, listed in enumerate(REACH[position]):
        if location in listed:
            return reach
    return 4


def xy(angle, feet):
    a = math.radians(angle)
    return feet * math.sin(a), feet * math.cos(a)


def shares(side, kind, location, spots):
    angle, feet = spots[location]
    # A batter hitting from the right pulls to the left (negative angles).
    pull = -1.0 if side == 0 else 1.0
    if kind == 0:
        angle += pull * HOOK_DEGREES
    elif location >= 12:
        angle -= pull * SLICE_DEGREES
    bx, by = xy(angle, feet)
    weights = {}
    for position, (fa, ff) in ballparks.FIELDERS.items():
        fx, fy = xy(fa, ff)
        distance = math.hypot(bx - fx, by - fy)
        if distance > MAX_FEET[kind]:
            continue
        w = PREFERENCE[kind][position] * math.exp(-distance / REACH_FEET[kind])
        if position == default_fielder(location):
            w *= OWNER_BONUS
        if w > 0:
            weights[position] = w
    if not weights:
        return {default_fielder(location): 1.0}
    # The defence step reads a fielder far from his spot (reach class 4) as one who lets a
    # quarter of his outs fall in: where a fielder within reach can take the ball, no fielder
    # out of reach takes a share. A pop-up is within everybody's reach.
    if kind != 3:
        near = {p: w for p, w in weights.items() if reach_class(p, location) < 4}
        if near:
            weights = near
    total = sum(weights.values())
    kept = {p: w / total for p, w in weights.items() if w / total >= MIN_SHARE}
    total = sum(kept.values())
    ranked = sorted(kept.items(), key=lambda item: -item[1])[:5]
    total = sum(w for _, w in ranked)
    return {p: w / total for p, w in ranked}


def entry_from_shares(share):
    ranked = sorted(share.items(), key=lambda item: -item[1])
    if ranked[0][1] >= FIXED_SHARE:
        return (PLAIN, 0, [], [ranked[0][0]])
    cuts, positions, upto = [], [], 0.0
    for position, s in ranked:
        positions.append(position)
        upto += s
        cuts.append(min(DRAW_RANGE, max(len(cuts) + 2, round(1 + upto * DRAW_RANGE))))
    # A draw below cuts[i] gives positions[i]; the last position takes the rest.
    cuts = cuts[:-1]
    for i in range(1, len(cuts)):
        cuts[i] = max(cuts[i], cuts[i - 1] + 1)
    return (PLAIN, DRAW_RANGE, cuts, positions)


def block(side, kind, spots):
    derived = {loc: shares(side, kind, loc, spots) for loc in CANDIDATES[kind]}
    chosen = [loc for loc in REQUIRED.get(kind, {}).get(side, [])]
    chosen += [loc for (s, k, loc) in SETTLED if s == side and k == kind and loc not in chosen]

    def rank(loc):
        share = derived[loc]
        top = max(share, key=share.get)
        return (top != default_fielder(loc)) + (1.0 - share[top]), -loc

    # Beyond the spots it must hold, a fly-ball block adds infield spots, a pop-up block
    # outfield ones.
    extra = [loc for loc in derived if loc not in chosen and not (kind == 2 and loc >= 44)]
    rest = sorted(extra, key=rank, reverse=True)
    chosen += rest[: COUNTS[(side, kind)] - len(chosen)]
    assert len(chosen) == COUNTS[(side, kind)], (side, kind, len(chosen))
    rows = []
    for loc in sorted(chosen):
        rows.append((side, kind, loc, SETTLED.get((side, kind, loc)) or entry_from_shares(derived[loc])))
    return rows


def render(rows):
    lines = [
        "// Generated by tools/spray/generate_spray_table.py; edit the generator, not this file.",
        '#include "spray_table.h"',
        "",
        "// clang-format off",
        "const SPRAY_ENTRY SPRAY_TABLE[] = {",
        "    // side, type, location, rule, n, cuts, positions",
    ]
    for side, kind, loc, (rule, n, cuts, positions) in rows:
        c = ", ".join(map(str, cuts))
        p = ", ".join(map(str, positions))
        lines.append(f"    {{{side}, {kind}, {loc}, {rule}, {n}, {{{c}}}, {{{p}}}}},")
    lines += ["};", "// clang-format on", "",
              "const int32_t SPRAY_TABLE_SIZE = int32_t(sizeof SPRAY_TABLE / sizeof SPRAY_TABLE[0]);", ""]
    return "\n".join(lines)


def fielder_shares(rows):
    """Shares by position of the fielder chosen for ground-ball and fly-ball outs, from the
    engine's location tables and these entries (no shift, no range modifiers; a batter hits
    from the right RIGHT_SHARE of the time)."""
    import re
    text = open(os.path.join(REPO, "sim", "engine", "location_tables.cpp")).read()
    table = {(side, kind, loc): entry for side, kind, loc, entry in rows}
    result = {}
    for outcome in (4, 5):
        by_position = [0.0] * 10
        for m in re.finditer(r"\{(\d), (\d), (\d), \{(.*?)\}\},", text):
            if int(m.group(1)) != outcome:
                continue
            side, kind = int(m.group(2)), int(m.group(3))
            weight_side = RIGHT_SHARE if side == 0 else 1 - RIGHT_SHARE
            weight_type = {4: {0: 1.0}, 5: {2: 0.5845, 1: 0.163, 3: 0.2525}}[outcome].get(kind, 0)
            for loc, w in re.findall(r"\{(\d+), (\d+)\}", m.group(4)):
                loc, p = int(loc), int(w) / 100000 * weight_side * weight_type
                entry = table.get((side, kind, loc))
                if not entry:
                    by_position[default_fielder(loc)] += p
                    continue
                _, n, cuts, positions = entry
                if n == 0:
                    by_position[positions[0]] += p
                    continue
                bounds = [1] + cuts + [n + 1]
                for i, position in enumerate(positions):
                    by_position[position] += p * (bounds[i + 1] - bounds[i]) / n
        result[outcome] = by_position
    return result


RIGHT_SHARE = 0.58


def main():
    spots = ballparks.ball_locations()
    rows = []
    for side in (0, 1):
        for kind in range(4):
            rows += block(side, kind, spots)
    assert len(rows) == 399, len(rows)
    with open(OUT, "w") as f:
        f.write(render(rows))
    print(f"{OUT}: {len(rows)} entries")
    for outcome, by_position in fielder_shares(rows).items():
        total = sum(by_position)
        print(("ground-ball outs" if outcome == 4 else "fly-ball outs") + " by fielder:",
              " ".join(f"{p}:{100 * by_position[p] / total:.1f}" for p in range(1, 10)))


if __name__ == "__main__":
    main()
