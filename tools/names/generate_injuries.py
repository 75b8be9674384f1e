#!/usr/bin/env python3
"""Writes data/database/injuries.txt and data/database/off_field_injuries.txt.

    python3 tools/names/generate_injuries.py

The injury table below is the project's own work: real baseball injuries with the range of days
a player typically misses, set from published summaries of major-league injury lists (injured-
list stints by body part and their median days, as reported in the sports-medicine literature
on major-league injuries of 1998-2015 and in clubs' public injury reports). The weights are the
relative frequency of each injury among injured-list stints; the day-to-day effect is the share
(per cent) by which a player who plays through a short injury is weakened.

injuries.txt columns (after a heading line): min days, max days, day-to-day effect,
career-ending flag, the five category flags (arm, leg, back, other, illness), body part
(1 arm, 2 leg, 3 back, 4 other), name, a short description, weight.
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "data", "database"))

ARM, LEG, BACK, OTHER, ILLNESS = "arm", "leg", "back", "other", "illness"
BODY_PART = {ARM: 1, LEG: 2, BACK: 3, OTHER: 4, ILLNESS: 4}
CATEGORY_ORDER = [ARM, LEG, BACK, OTHER, ILLNESS]

# (name, min days, max days, day-to-day effect, categories, description, weight)
INJURIES = [
    # Arm: shoulder, elbow, forearm, wrist and hand
    ("sore arm", 1, 7, 15, [ARM], "general soreness of the throwing arm", 420),
    ("shoulder fatigue", 5, 20, 10, [ARM], "tired throwing shoulder", 220),
    ("shoulder inflammation", 10, 35, 0, [ARM], "inflamed rotator cuff tendons", 300),
    ("shoulder tendinitis", 15, 45, 0, [ARM], "inflamed tendons of the shoulder", 260),
    ("rotator cuff strain", 20, 60, 0, [ARM], "strained rotator cuff muscle", 240),
    ("shoulder impingement", 20, 60, 0, [ARM], "pinched tendons in the shoulder joint", 160),
    ("partially torn rotator cuff", 60, 180, 0, [ARM], "partial tear of a rotator cuff tendon", 70),
    ("torn rotator cuff", 180, 400, 0, [ARM], "full-thickness rotator cuff tear, surgery", 30),
    ("torn labrum", 150, 365, 0, [ARM], "torn shoulder labrum, surgery", 45),
    ("dislocated shoulder", 30, 120, 0, [ARM, BACK], "shoulder dislocation", 35),
    ("separated shoulder", 14, 60, 0, [ARM, BACK], "sprained AC joint", 50),
    ("elbow soreness", 1, 10, 15, [ARM], "sore throwing elbow", 300),
    ("elbow inflammation", 10, 40, 0, [ARM], "inflamed elbow", 240),
    ("elbow tendinitis", 15, 45, 0, [ARM], "inflamed tendons of the elbow", 160),
    ("bone chips in elbow", 45, 100, 0, [ARM], "loose bodies in the elbow, surgery", 60),
    ("elbow bone spurs", 60, 120, 0, [ARM], "bone spurs removed from the elbow", 40),
    ("sprained UCL", 30, 90, 0, [ARM], "sprained ulnar collateral ligament", 90),
    ("torn UCL", 330, 420, 0, [ARM], "torn ulnar collateral ligament, reconstruction", 75),
    ("ulnar neuritis", 14, 45, 0, [ARM], "irritated ulnar nerve of the elbow", 50),
    ("forearm tightness", 7, 25, 10, [ARM], "tight flexor muscles of the forearm", 180),
    ("flexor strain", 20, 60, 0, [ARM], "strained flexor-pronator muscle", 110),
    ("triceps strain", 14, 40, 0, [ARM], "strained triceps", 80),
    ("biceps tendinitis", 14, 40, 0, [ARM], "inflamed biceps tendon", 70),
    ("blister on pitching hand", 1, 15, 10, [ARM], "blister on a finger of the pitching hand", 150),
    ("torn fingernail", 1, 10, 10, [ARM], "torn nail on the pitching hand", 60),
    ("finger laceration", 3, 15, 10, [ARM, OTHER], "cut finger", 60),
    ("sprained wrist", 5, 25, 15, [ARM, BACK], "sprained wrist", 150),
    ("wrist tendinitis", 10, 40, 0, [ARM], "inflamed tendons of the wrist", 60),
    ("broken hamate bone", 30, 60, 0, [ARM], "broken hook of the hamate, surgery", 45),
    ("broken wrist", 45, 100, 0, [ARM, BACK], "fractured wrist", 30),
    ("sprained thumb", 3, 25, 15, [ARM, BACK], "sprained thumb", 110),
    ("torn thumb ligament", 35, 80, 0, [ARM, BACK], "torn thumb ligament, surgery", 25),
    ("jammed finger", 1, 7, 10, [ARM, BACK], "jammed finger", 120),
    ("broken finger", 20, 45, 0, [ARM, OTHER], "fractured finger", 70),
    ("thoracic outlet syndrome", 120, 300, 0, [ARM], "compressed nerves and vessels, surgery", 20),
    ("torn capsule in shoulder", 240, 420, 0, [ARM], "torn shoulder capsule, surgery", 8),
    # Leg: hamstring, groin, quadriceps, calf, knee, ankle and foot
    ("tight hamstring", 1, 7, 20, [LEG], "tight hamstring", 320),
    ("strained hamstring", 10, 35, 0, [LEG], "grade 1 or 2 hamstring strain", 380),
    ("torn hamstring", 40, 100, 0, [LEG], "grade 3 hamstring tear", 30),
    ("groin strain", 10, 30, 0, [LEG], "strained adductor muscle", 250),
    ("tight groin", 1, 7, 20, [LEG], "tight groin", 150),
    ("quadriceps strain", 10, 35, 0, [LEG], "strained quadriceps", 140),
    ("calf strain", 10, 35, 0, [LEG], "strained calf muscle", 160),
    ("torn calf muscle", 35, 80, 0, [LEG], "torn calf muscle", 20),
    ("hip flexor strain", 10, 30, 0, [LEG, BACK], "strained hip flexor", 150),
    ("torn hip labrum", 90, 240, 0, [LEG, BACK], "torn labrum of the hip, surgery", 15),
    ("knee soreness", 1, 8, 20, [LEG], "sore knee", 220),
    ("knee contusion", 1, 10, 20, [LEG, BACK, OTHER], "bruised knee", 160),
    ("knee tendinitis", 10, 30, 0, [LEG], "patellar tendinitis", 110),
    ("sprained knee", 14, 45, 0, [LEG, BACK], "sprained knee ligament", 90),
    ("torn meniscus", 28, 60, 0, [LEG, BACK], "torn knee cartilage, surgery", 85),
    ("torn ACL", 240, 420, 0, [LEG, BACK], "torn anterior cruciate ligament, reconstruction", 25),
    ("torn patellar tendon", 180, 365, 0, [LEG, BACK], "ruptured patellar tendon, surgery", 8),
    ("sprained ankle", 5, 30, 20, [LEG, BACK], "sprained ankle", 280),
    ("high ankle sprain", 20, 60, 0, [LEG, BACK], "sprained syndesmosis", 70),
    ("broken ankle", 60, 150, 0, [LEG, BACK], "fractured ankle", 25),
    ("torn Achilles tendon", 240, 420, 0, [LEG], "ruptured Achilles tendon, surgery", 12),
    ("Achilles tendinitis", 10, 40, 0, [LEG], "inflamed Achilles tendon", 70),
    ("plantar fasciitis", 14, 60, 0, [LEG], "inflamed plantar fascia", 80),
    ("turf toe", 5, 30, 20, [LEG], "sprained big toe joint", 50),
    ("broken foot", 40, 90, 0, [LEG, OTHER], "fractured foot", 45),
    ("foot contusion", 1, 10, 20, [LEG, OTHER], "foot bruised by a ball", 160),
    ("shin contusion", 1, 7, 15, [LEG, OTHER], "shin bruised by a foul ball", 110),
    ("stress fracture in foot", 50, 120, 0, [LEG], "stress fracture of a metatarsal", 20),
    # Back, trunk and collisions
    ("back stiffness", 1, 7, 20, [BACK], "stiff lower back", 300),
    ("back spasms", 3, 20, 20, [BACK], "muscle spasms in the lower back", 260),
    ("lower back strain", 10, 40, 0, [BACK], "strained lower back muscles", 200),
    ("herniated disc", 45, 180, 0, [BACK], "herniated disc in the lower back", 35),
    ("back surgery", 120, 300, 0, [BACK], "disc surgery in the lower back", 12),
    ("oblique strain", 15, 45, 0, [BACK, ARM], "strained oblique muscle", 230),
    ("torn oblique", 40, 90, 0, [BACK], "torn oblique muscle", 30),
    ("intercostal strain", 10, 35, 0, [BACK], "strained muscle between the ribs", 60),
    ("rib cage inflammation", 7, 25, 0, [BACK], "inflamed rib cartilage", 45),
    ("cracked rib", 20, 50, 0, [BACK, OTHER], "cracked rib", 40),
    ("abdominal strain", 10, 40, 0, [BACK], "strained abdominal muscle", 80),
    ("sports hernia", 40, 90, 0, [BACK, LEG], "core muscle injury, surgery", 25),
    ("neck stiffness", 1, 7, 15, [BACK], "stiff neck", 150),
    ("neck strain", 5, 20, 15, [BACK], "strained neck", 80),
    ("concussion", 7, 45, 0, [BACK, OTHER], "concussion", 90),
    ("broken nose", 7, 25, 0, [BACK, OTHER], "fractured nose", 20),
    ("facial fractures", 30, 90, 0, [BACK, OTHER], "broken bones of the face", 10),
    ("broken collarbone", 45, 100, 0, [BACK], "fractured clavicle", 12),
    ("broken leg", 90, 240, 0, [BACK, LEG], "fractured leg", 10),
    ("dislocated hip", 120, 300, 0, [BACK], "dislocated hip", 4),
    ("broken vertebra", 60, 180, 0, [BACK], "fractured vertebra", 4),
    # Other: hit by pitches and balls
    ("bruised hand", 1, 10, 20, [OTHER, ARM], "hand bruised by a pitch", 220),
    ("bruised elbow", 1, 8, 15, [OTHER, ARM], "elbow bruised by a pitch", 160),
    ("bruised ribs", 1, 14, 15, [OTHER, BACK], "ribs bruised by a pitch", 120),
    ("bruised forearm", 1, 8, 15, [OTHER, ARM], "forearm bruised by a pitch", 140),
    ("bruised shoulder", 1, 8, 15, [OTHER], "shoulder bruised by a pitch", 90),
    ("bruised thigh", 1, 7, 15, [OTHER, LEG], "thigh bruised by a pitch", 110),
    ("hit on the head", 1, 10, 15, [OTHER], "hit on the helmet by a pitch", 60),
    ("broken hand", 30, 75, 0, [OTHER, ARM], "hand broken by a pitch", 45),
    ("broken forearm", 45, 100, 0, [OTHER, ARM], "forearm broken by a pitch", 15),
    ("broken jaw", 30, 75, 0, [OTHER], "jaw broken by a pitch", 6),
    ("fractured orbital bone", 40, 120, 0, [OTHER], "eye socket broken by a pitch", 5),
    ("eye injury", 60, 180, 0, [OTHER], "eye damaged by a pitch", 3),
    ("severed tendon in hand", 150, 420, 0, [OTHER, ARM], "cut hand tendons, surgery", 3),
    # Illness
    ("flu", 1, 7, 25, [ILLNESS], "influenza", 300),
    ("viral infection", 2, 10, 25, [ILLNESS], "virus", 220),
    ("stomach virus", 1, 5, 25, [ILLNESS], "stomach flu", 200),
    ("food poisoning", 1, 4, 25, [ILLNESS], "food poisoning", 80),
    ("strep throat", 2, 8, 20, [ILLNESS], "strep throat", 70),
    ("migraine", 1, 3, 20, [ILLNESS], "migraine headaches", 60),
    ("bronchitis", 3, 12, 20, [ILLNESS], "bronchitis", 60),
    ("pneumonia", 7, 30, 0, [ILLNESS], "pneumonia", 30),
    ("kidney stones", 3, 14, 20, [ILLNESS], "kidney stones", 30),
    ("appendicitis", 14, 35, 0, [ILLNESS], "appendectomy", 15),
    ("mononucleosis", 14, 60, 0, [ILLNESS], "mononucleosis", 15),
    ("vertigo", 7, 40, 0, [ILLNESS], "inner-ear infection", 12),
    ("blood clot", 45, 180, 0, [ILLNESS], "blood clot", 6),
    ("valley fever", 30, 120, 0, [ILLNESS], "fungal lung infection", 4),
    ("hepatitis", 60, 200, 0, [ILLNESS], "hepatitis", 2),
    ("thyroid condition", 30, 180, 0, [ILLNESS], "thyroid condition", 3),
    ("heart condition", 90, 365, 0, [ILLNESS], "heart condition", 2),
    # Career-ending: drawn only when the game asks for a career-ending injury
    ("shattered elbow", 500, 500, 0, [ARM], "career-ending elbow injury", 5),
    ("shattered kneecap", 500, 500, 0, [LEG, BACK], "career-ending knee injury", 5),
    ("spinal injury", 500, 500, 0, [BACK], "career-ending injury to the spine", 4),
    ("severe head injury", 500, 500, 0, [OTHER, BACK], "career-ending head injury", 2),
    # Named by the off-field situations of kind 6; never drawn by category.
    ("undisclosed injury", 1, 420, 0, [], "undisclosed injury", 1),
]
CAREER_ENDING = {"shattered elbow", "shattered kneecap", "spinal injury", "severe head injury"}

# Off-field situations: kind (1..5 a category, 6 an undisclosed injury), short flag (only for
# injuries of 7 days or less), first year (0 = any), and how it happened, read after
# "... was injured ".
OFF_FIELD = [
    (1, 1, 0, "while playing catch with his son"),
    (1, 0, 0, "lifting weights"),
    (1, 0, 0, "in a fall at home"),
    (1, 1, 0, "slamming his hand in a car door"),
    (1, 1, 0, "cutting his hand while cooking"),
    (1, 0, 0, "in a fishing accident"),
    (1, 0, 0, "while moving furniture"),
    (1, 1, 0, "punching a wall in frustration"),
    (1, 0, 0, "in a bar fight"),
    (1, 1, 0, "opening a bottle"),
    (1, 0, 0, "while bowling"),
    (1, 0, 2005, "playing video games"),
    (2, 0, 0, "slipping on ice"),
    (2, 0, 0, "playing basketball"),
    (2, 1, 0, "tripping over his dog"),
    (2, 0, 0, "stepping off a curb"),
    (2, 1, 0, "falling down the stairs at the hotel"),
    (2, 0, 0, "while hunting"),
    (2, 0, 0, "in a motorcycle accident"),
    (2, 0, 0, "playing soccer with friends"),
    (2, 1, 0, "jogging"),
    (2, 0, 0, "while skiing"),
    (2, 0, 1930, "in a car accident"),
    (2, 1, 0, "celebrating a walk-off win"),
    (3, 0, 0, "in a car accident"),
    (3, 1, 0, "sneezing"),
    (3, 1, 0, "picking up his luggage"),
    (3, 0, 0, "in a fall from a ladder"),
    (3, 1, 0, "sleeping awkwardly on a team flight"),
    (3, 0, 0, "doing yard work"),
    (3, 1, 0, "bending down to tie his shoes"),
    (3, 0, 0, "carrying groceries"),
    (3, 0, 1950, "in a boating accident"),
    (4, 1, 0, "stepping on a nail"),
    (4, 1, 0, "being stung by a bee"),
    (4, 0, 0, "while breaking up a fight"),
    (4, 1, 0, "being bitten by his dog"),
    (4, 0, 0, "in a house fire"),
    (4, 1, 0, "in the batting cage"),
    (4, 1, 0, "during fielding practice"),
    (4, 0, 0, "during a workout"),
    (4, 1, 0, "during batting practice"),
    (4, 1, 0, "in a pregame stretching routine"),
    (4, 0, 1990, "in a scooter accident"),
    (5, 1, 0, "after eating at a roadside diner"),
    (5, 1, 0, "during a road trip"),
    (6, 0, 0, "in an incident the club would not discuss"),
    (6, 0, 0, "in an undisclosed way"),
    (6, 1, 0, "away from the ballpark"),
]


def main():
    os.makedirs(OUT, exist_ok=True)
    lines = ["Min Days,Max Days,DTD Effect,Career Ending,Arm,Leg,Back,Other,Illness,Body Part,"
             "Name,Description,Weight"]
    for name, low, high, effect, categories, description, weight in INJURIES:
        flags = ["1" if c in categories else "0" for c in CATEGORY_ORDER]
        body = BODY_PART[categories[0]] if categories else 4
        career = "1" if name in CAREER_ENDING else "0"
        lines.append(",".join([str(low), str(high), str(effect), career] + flags +
                              [str(body), name, description, str(weight)]))
    check_coverage()
    with open(os.path.join(OUT, "injuries.txt"), "w", encoding="utf-8", newline="\r\n") as f:
        f.write("\n".join(lines) + "\n")
    with open(os.path.join(OUT, "off_field_injuries.txt"), "w", encoding="utf-8",
              newline="\r\n") as f:
        f.write("\n".join("%d,%d,%d,%s" % row for row in OFF_FIELD) + "\n")


def check_coverage():
    """Every length the game draws must find an injury of its category: 1..420 days for the
    four injury categories, 1..360 for illnesses."""
    for category, top in [(ARM, 420), (LEG, 420), (BACK, 420), (OTHER, 420), (ILLNESS, 360)]:
        covered = set()
        for name, low, high, _, categories, _, _ in INJURIES:
            if category in categories and name not in CAREER_ENDING:
                covered.update(range(low, high + 1))
        missing = [d for d in range(1, top + 1) if d not in covered]
        if missing:
            raise SystemExit("%s: no injury for %d days (and %d more)" % (
                category, missing[0], len(missing) - 1))
    if sum(w for *_, w in INJURIES) > 32767:
        raise SystemExit("weights add up beyond the random draw's range")


if __name__ == "__main__":
    main()
