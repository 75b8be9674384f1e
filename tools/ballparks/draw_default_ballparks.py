#!/usr/bin/env python3
"""Draws the default ballpark pictures and lists the picture coordinates that go with them.

    python3 tools/ballparks/draw_default_ballparks.py

Writes data/ballparks/default_grass.jpg and default_turf.jpg (640 x 480, the day and night field
picture of a park without its own), data/ballparks/default_diagram.png (600 x 600, the diagram of
the live game view) and tools/ballparks/default_layout.txt: for both picture kinds the batter
spots, the runners on the bases, the nine fielders and the 87 ball locations, in pixels from the
picture's upper left corner. The program's built-in default coordinates are to be those values.

Both pictures show the field from above with home plate at the bottom centre and second base
straight up; the field picture is scaled so that the outfield fills it, the diagram shows the
whole park. Distances follow the program's default park (lines 320/315 ft, centre 405 ft).
Needs ImageMagick's "convert".
"""
import math
import os
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
OUT = os.path.join(REPO, "data", "ballparks")

# Default fence distances (ft) by direction: angle from the centre line, negative toward left.
FENCE = [(-45, 320), (-30, 340), (-15, 385), (0, 405), (15, 370), (30, 330), (45, 315)]
ZONE_ANGLE = [-44, -30, -15, 0, 15, 30, 44]  # the seven direction zones, left line to right line
MARKER = 12  # ball-location squares: coordinates are their upper left corner

# Ball locations 0..86: (angle in degrees, distance in feet), or "fence" fractions for outfield.
INFIELD_ANGLE = {1: -44, 2: -35, 3: -24, 4: -14, 5: 0, 6: 14, 7: 24, 8: 35, 9: 44}
INFIELD_DEPTH = {0: 18, 1: 62, 2: 108, 3: 138, 4: 162}
# (index, infield area, depth, foul) for 0..43, as the engine's location table has them.
INFIELD = [
    (0, 7, 1, 0), (1, 7, 0, 0), (2, 3, 1, 0), (3, 3, 0, 0), (4, 8, 1, 0), (5, 9, 1, 1),
    (6, 2, 1, 0), (7, 1, 1, 1), (8, 2, 0, 0), (9, 1, 0, 1), (10, 8, 0, 0), (11, 9, 0, 1),
    (12, 8, 2, 0), (13, 7, 3, 0), (14, 7, 4, 0), (15, 7, 1, 0), (16, 8, 3, 0), (17, 8, 3, 1),
    (18, 9, 2, 1), (19, 9, 2, 0), (20, 8, 1, 0), (21, 9, 1, 1), (22, 6, 2, 0), (23, 6, 3, 0),
    (24, 5, 3, 0), (25, 5, 4, 0), (26, 5, 1, 0), (27, 6, 1, 0), (28, 2, 2, 0), (29, 3, 3, 0),
    (30, 3, 4, 0), (31, 3, 1, 0), (32, 2, 3, 0), (33, 1, 3, 1), (34, 1, 2, 1), (35, 1, 2, 0),
    (36, 2, 1, 0), (37, 1, 1, 1), (38, 4, 2, 0), (39, 4, 3, 0), (40, 5, 3, 0), (41, 5, 4, 0),
    (42, 5, 1, 0), (43, 4, 1, 0),
]
# Middle of the diamond: the second baseman's and shortstop's "M" spots lean to their side.
MIDDLE_SIDE = {24: 5, 25: 5, 26: 5, 40: -5, 41: -5, 42: -5}
OUTFIELD_DEPTH = {1: 0.55, 2: 0.72, 3: 0.85, 4: 0.94}
FOUL_ANGLE = 50  # infield foul spots, 5 degrees beyond the line
# (index, angle, depth class, foul) for 44..77.
OUTFIELD = [
    (44, -15, 3, 0), (45, -15, 2, 0), (46, -15, 1, 0), (47, -15, 4, 0), (48, -28, 3, 0),
    (49, -40, 3, 0), (50, -48, 3, 1), (51, -40, 2, 0), (52, -48, 2, 1), (53, -40, 1, 0),
    (54, -48, 1, 1), (55, -28, 2, 0), (56, -28, 1, 0), (57, 15, 3, 0), (58, 15, 2, 0),
    (59, 15, 1, 0), (60, 15, 4, 0), (61, -6, 3, 0), (62, -6, 2, 0), (63, -6, 1, 0),
    (64, -6, 4, 0), (65, 6, 3, 0), (66, 6, 2, 0), (67, 6, 1, 0), (68, 6, 4, 0), (69, 28, 3, 0),
    (70, 40, 3, 0), (71, 48, 3, 1), (72, 40, 2, 0), (73, 48, 2, 1), (74, 40, 1, 0),
    (75, 48, 1, 1), (76, 28, 2, 0), (77, 28, 1, 0),
]


def fence_distance(angle):
    a = max(-45.0, min(45.0, angle))
    for (a0, d0), (a1, d1) in zip(FENCE, FENCE[1:]):
        if a0 <= a <= a1:
            return d0 + (d1 - d0) * (a - a0) / (a1 - a0)
    return FENCE[-1][1]


def ball_locations():
    """Polar position (angle, feet) of every ball location 0..86."""
    spots = {}
    for index, area, depth, foul in INFIELD:
        angle = INFIELD_ANGLE[area] + MIDDLE_SIDE.get(index, 0)
        if foul:
            # Beyond its foul line whatever the area: "3DF" lies in the first baseman's area
            # (35 degrees), where the old 6-degree step left it in fair ground.
            angle = FOUL_ANGLE if angle > 0 else -FOUL_ANGLE
        feet = INFIELD_DEPTH[depth]
        if area in (3, 4, 5, 6, 7) and depth >= 2:
            feet += 22  # middle infielders play deeper than the corners
        spots[index] = (angle, feet)
    for index, angle, depth, foul in OUTFIELD:
        feet = fence_distance(angle) * OUTFIELD_DEPTH[depth]
        if foul:
            feet = min(feet, 300.0)
        spots[index] = (angle, feet)
    spots[78] = (0, 0)  # home plate
    for i, angle in enumerate(ZONE_ANGLE):
        spots[79 + i] = (angle, fence_distance(angle) - 6)  # on the wall
    spots[86] = (150, 22)  # foul pop behind the plate, first-base side
    return spots


def check_against_codes(spots):
    """The spots agree with the engine's location codes: foul spots outside the lines and fair
    ones inside, mirrored spots at mirrored angles, outfield spots and wall points in their
    direction zones. Returns the list of disagreements."""
    import re
    table = os.path.join(REPO, "sim", "engine", "location_codes.cpp")
    row = re.compile(r'\s+\{"([^"]*)", (?:nullptr|"[^"]*"), (\d+), (\d+), (\d+), (\d+), (\d+), '
                     r'(-?\d+), (\d+), (-?\d+), (\d+)\}')
    codes = [m.groups() for m in map(row.match, open(table)) if m]
    problems = []

    def zone_of(angle):
        a = max(-45.0, min(45.0, angle))
        return min(range(7), key=lambda z: abs(ZONE_ANGLE[z] - a))

    for index, (text, _, zone, _, _, _, mirror, foul, _, _) in enumerate(codes[:78]):
        angle = spots[index][0]
        if (abs(angle) > 45) != (foul == "1"):
            problems.append(f"{index} {text}: {'foul' if foul == '1' else 'fair'} spot at {angle} degrees")
        if index >= 12 and spots[int(mirror)][0] != -angle:
            problems.append(f"{index} {text}: mirror {mirror} not at the mirrored angle")
        if index >= 44 and zone_of(angle) != int(zone):
            problems.append(f"{index} {text}: angle {angle} outside zone {zone}")
    for zone in range(7):
        if zone_of(spots[79 + zone][0]) != zone:
            problems.append(f"wall point {79 + zone} outside zone {zone}")
    if abs(spots[86][0]) <= 90:
        problems.append("86 is not behind the plate")
    return problems


FIELDERS = {1: (0, 60.5), 2: (180, 8), 3: (37, 105), 4: (14, 150), 5: (-37, 105),
            6: (-14, 150), 7: (-28, 285), 8: (0, 320), 9: (28, 285)}
RUNNERS = {1: (42, 95), 2: (4, 127.3), 3: (-42, 95)}  # just off first, second and third base
BATTERS = {"left": (90, 6), "right": (-90, 6)}  # left-handers stand on the first-base side


class View:
    def __init__(self, width, height, home_x, home_y, scale):
        self.w, self.h, self.hx, self.hy, self.s = width, height, home_x, home_y, scale

    def xy(self, angle, feet):
        a = math.radians(angle)
        return (self.hx + self.s * feet * math.sin(a), self.hy - self.s * feet * math.cos(a))

    def pt(self, angle, feet):
        x, y = self.xy(angle, feet)
        return f"{x:.1f},{y:.1f}"


def field_mvg(v, turf, diagram):
    """ImageMagick drawing commands for one picture."""
    grass = "#4f9a3c" if not turf else "#3f9d4e"
    dirt = "#b98a55" if not turf else "#8a6a4a"
    cmds = []
    stands = "#6f7378" if not diagram else "#e8e8e8"
    cmds.append(f"fill {stands} rectangle 0,0 {v.w},{v.h}")
    fence = [v.pt(a, fence_distance(a)) for a in range(-45, 46, 3)]
    # Everything inside the fence and the foul ground down the lines.
    foul_l, foul_r = v.pt(-52, fence_distance(-45) * 0.98), v.pt(52, fence_distance(45) * 0.98)
    ground = [v.pt(-135, 40), foul_l, *fence, foul_r, v.pt(135, 40)]
    cmds.append(f"fill {grass} stroke none polygon {' '.join(ground)}")
    if not turf and not diagram:
        for k in range(-9, 9, 2):  # mowing stripes
            stripe = [v.pt(-45 + 5 * (k + 9), 140), v.pt(-40 + 5 * (k + 9), 140),
                      v.pt(-40 + 5 * (k + 9), fence_distance(-40 + 5 * (k + 9))),
                      v.pt(-45 + 5 * (k + 9), fence_distance(-45 + 5 * (k + 9)))]
            cmds.append(f"fill #5aa845 polygon {' '.join(stripe)}")
    # Warning track and wall.
    track = [v.pt(a, fence_distance(a) - 14) for a in range(45, -46, -3)]
    cmds.append(f"fill {dirt} polygon {' '.join(fence + track)}")
    wall = [v.pt(a, fence_distance(a) + 5) for a in range(45, -46, -3)]
    cmds.append(f"fill #1f3d2a polygon {' '.join(fence + wall)}")
    # Infield dirt: an arc of 95 ft around the mound, plus the home-plate circle.
    mx, my = v.xy(0, 60.5)
    r = 95 * v.s
    if not turf:
        cmds.append(f"stroke none fill {dirt} circle {mx:.1f},{my:.1f} {mx:.1f},{my - r:.1f}")
        # Grass of the infield, a square inside the base paths.
        inner = [v.pt(0, 10), v.pt(45, 80), v.pt(0, 117), v.pt(-45, 80)]
        cmds.append(f"fill {grass} polygon {' '.join(inner)}")
    else:
        for a, f in ((45, 90), (0, 127.3), (-45, 90)):  # cut-outs at the bases
            bx, by = v.xy(a, f)
            cmds.append(f"stroke none fill {dirt} circle {bx:.1f},{by:.1f} {bx + 9 * v.s:.1f},{by:.1f}")
    hx, hy = v.xy(0, 0)
    cmds.append(f"stroke none fill {dirt} circle {hx:.1f},{hy:.1f} {hx + 13 * v.s:.1f},{hy:.1f}")
    cmds.append(f"fill {dirt} circle {mx:.1f},{my:.1f} {mx + 9 * v.s:.1f},{my:.1f}")
    # Foul lines and base paths.
    line_w = max(1.5, v.s * 1.2)
    for a in (-45, 45):
        end = v.pt(a, fence_distance(a))
        cmds.append(f"fill none stroke white stroke-width {line_w:.1f} line {hx:.1f},{hy:.1f} {end}")
    # Bases, rubber and plate.
    for a, f in ((45, 90), (0, 127.3), (-45, 90)):
        bx, by = v.xy(a, f)
        d = max(2.5, 1.5 * v.s)
        cmds.append(f"stroke none fill white rectangle {bx - d:.1f},{by - d:.1f} {bx + d:.1f},{by + d:.1f}")
    cmds.append(f"fill white rectangle {mx - 3:.1f},{my - 1:.1f} {mx + 3:.1f},{my + 1:.1f}")
    p = max(2.5, 1.4 * v.s)
    cmds.append(f"fill white polygon {hx - p:.1f},{hy - p:.1f} {hx + p:.1f},{hy - p:.1f} "
                f"{hx + p:.1f},{hy:.1f} {hx:.1f},{hy + p:.1f} {hx - p:.1f},{hy:.1f}")
    if diagram:  # outlines for the flat drawing
        cmds.append(f"fill none stroke #2d2d2d stroke-width 1 polygon {' '.join(ground)}")
    return "\n".join(cmds)


def render(v, target, turf=False, diagram=False):
    extra = ["-quality", "90"] if target.endswith(".jpg") else [
        "-depth", "8", "-define", "png:exclude-chunks=date,time"]
    subprocess.run(["convert", "-size", f"{v.w}x{v.h}", "xc:white", "-draw",
                    field_mvg(v, turf, diagram), "-strip", *extra, target], check=True)


def layout(v, name):
    def at(angle, feet):
        x, y = v.xy(angle, feet)
        return round(x), round(y)

    out = [f"[{name}]", f"dimensions {v.w} {v.h}"]
    for hand in ("left", "right"):
        out.append("batter_%s %d %d" % (hand, *at(*BATTERS[hand])))
    for base, spot in RUNNERS.items():
        out.append("base %d %d %d" % (base, *at(*spot)))
    for pos, spot in FIELDERS.items():
        out.append("position %d %d %d" % (pos, *at(*spot)))
    for index, spot in sorted(ball_locations().items()):
        x, y = at(*spot)
        out.append("ball_location %d %d %d" % (index, x - MARKER // 2, y - MARKER // 2))
    return out


def main():
    problems = check_against_codes(ball_locations())
    if problems:
        raise SystemExit("ball locations disagree with the location codes:\n" + "\n".join(problems))
    os.makedirs(OUT, exist_ok=True)
    field = View(640, 480, 320, 446, 1.03)
    diagram = View(600, 600, 300, 560, 1.2)
    render(field, os.path.join(OUT, "default_grass.jpg"))
    render(field, os.path.join(OUT, "default_turf.jpg"), turf=True)
    render(diagram, os.path.join(OUT, "default_diagram.png"), diagram=True)
    lines = [
        "# Picture coordinates of the default ballpark pictures (generated by",
        "# draw_default_ballparks.py). Batter, base and position values are the centre of the",
        "# figure; ball locations the upper left corner of their %d-pixel square." % MARKER,
        "# [field] goes with default_grass.jpg and default_turf.jpg (day and night),",
        "# [diagram] with default_diagram.png.",
        *layout(field, "field"), "", *layout(diagram, "diagram"),
    ]
    with open(os.path.join(HERE, "default_layout.txt"), "w") as f:
        f.write("\n".join(lines) + "\n")
    print(f"{OUT}: default_grass.jpg, default_turf.jpg, default_diagram.png; "
          f"{os.path.join(HERE, 'default_layout.txt')}")


if __name__ == "__main__":
    main()
