#!/usr/bin/env python3
"""Checks the installation's geography file the way the program will read it.

    python3 tools/geo/check_world_xml.py [world_default.xml] [nation_flags folder]

Prints counts per continent and per complexity level and exits non-zero when a rule the program
relies on is broken: unique ids, a capital among each nation's own cities, the nesting of cities
in states in nations, the fixed ids of the built-in nation table, the names the league templates
and origin tables look up, the ten automatic regions, Latin-1 text and a flag per nation.
"""
import os
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
DEFAULT_XML = os.path.join(REPO, "data", "database", "world_default.xml")

# The program's name cultures ("languages"): ids 0..39 without 33.
LANGUAGE_IDS = set(range(40)) - {33}

# Minimum city population by complexity (Complete, Medium, Compact) and baseball quality 0..5.
CITY_MINIMUM = [
    [0, 0, 0, 0, 0, 0],
    [100000, 50000, 10000, 5000, 2500, 0],
    [1000000, 500000, 100000, 50000, 10000, 5000],
]

AUTO_REGIONS = [f"AUTO-REGION: Baseball Quality {q} Nations" for q in range(6)] + [
    f"AUTO-REGION: Baseball Quality {q}+ Nations" for q in range(1, 5)
]

# Rows of the program's built-in nation table that fix ids: nation id -> (baseball quality,
# continent id, main language id, capital city id or None).
FIXED_NATIONS = {
    1: (0, 2, 17, 36236),
    42: (1, 2, 4, 73254),
    206: (5, 4, 0, 87845),
    225: (0, 3, 9, None),
    252: (0, 5, 30, 89942),
}
US_SHARES = {0: 2500, 1: 420}
US_SHARES.update({lid: 2 for lid in [2, 3, 4, *range(7, 33), *range(34, 39)]})
FIXED_SHARES = {
    1: {17: 100},
    2: {21: 97, 23: 3},
    5: {1: 70, 5: 10, 8: 20},
    206: US_SHARES,
    228: {19: 100},
}

# Nations looked up by exact name (origin tables, league templates, historical imports).
REQUIRED_NATIONS = [
    "The United States", "Dominican Republic", "Venezuela", "Puerto Rico", "Canada", "Cuba",
    "Mexico", "Australia", "Panama", "Colombia", "Taiwan", "Netherlands Antilles", "Japan",
    "South Korea", "Nicaragua", "Brazil", "The Netherlands", "Aruba", "Germany", "Italy",
]
# Cities looked up by name in a nation.
REQUIRED_CITIES = {
    "The United States": ["Arlington", "Miami", "Anaheim", "Denver", "Minneapolis", "Tampa",
                          "Phoenix", "Allentown", "New York", "Los Angeles", "Chicago"],
    "Canada": ["Toronto", "Montreal"],
    "Japan": ["Tokyo", "Fukuoka"],
    "South Korea": ["Seoul", "Busan"],
    "Taiwan": ["Taipei"],
}


class Checker:
    def __init__(self):
        self.errors = []

    def expect(self, ok, message):
        if not ok:
            self.errors.append(message)
        return ok


def latin1(text):
    return all(ord(ch) <= 0xFF for ch in text)


def check(xml_path, flags_folder):
    c = Checker()
    raw = open(xml_path, "rb").read()
    text = raw.decode("utf-8")  # raises on bad UTF-8
    c.expect(latin1(text), "text outside Latin-1")
    root = ET.fromstring(raw)
    c.expect(root.tag == "WORLD", "root element is not WORLD")

    ids = {kind: set() for kind in ("CONTINENT", "NATION", "STATE", "CITY", "REGION")}

    def unique(kind, elem):
        value = int(elem.get("id", "0"))
        c.expect(value > 0, f"{kind} {elem.get('name')} has no id")
        c.expect(value not in ids[kind], f"{kind} id {value} used twice")
        ids[kind].add(value)
        return value

    nations = {}
    per_continent = []
    city_pops = []  # (nation quality, is capital, population, nation id)
    for cont in root.iter("CONTINENT"):
        cid = unique("CONTINENT", cont)
        counts = [cont.get("name"), 0, 0, 0]
        for nat in cont.findall("NATIONS/NATION"):
            nid = unique("NATION", nat)
            name = nat.get("name", "")
            q = int(nat.get("bbqual", "-1"))
            c.expect(0 <= q <= 5, f"nation {nid} quality {q}")
            capid = int(nat.get("capid", "0"))
            c.expect(capid > 0, f"nation {nid} {name} has no capital")
            shares = {}
            for eth in nat.findall("ETHNICITIES/ETHNICITY"):
                lid, pct = int(eth.get("lid")), int(eth.get("pct"))
                c.expect(lid in LANGUAGE_IDS, f"nation {nid} language {lid} unknown")
                c.expect(pct > 0, f"nation {nid} share {pct}")
                shares[lid] = pct
            c.expect(int(nat.get("lid", "-1")) in shares, f"nation {nid} main language not shared")
            city_ids = set()
            for st in nat.findall("STATES/STATE"):
                unique("STATE", st)
                counts[2] += 1
                for city in st.findall("CITIES/CITY"):
                    cty = unique("CITY", city)
                    city_ids.add(cty)
                    counts[3] += 1
                    lat, lon = float(city.get("lat")), float(city.get("long"))
                    c.expect(-90 <= lat <= 90 and -180 <= lon <= 180, f"city {cty} position")
                    c.expect(not (lat == 0 and lon == 0), f"city {cty} has no position")
                    pop = int(city.get("pop", "0"))
                    c.expect(pop > 0, f"city {cty} has no population")
                    city_pops.append((q, cty == capid, pop, nid))
            c.expect(len(city_ids) > 0, f"nation {nid} {name} has no city")
            c.expect(capid in city_ids, f"nation {nid} {name}: capital {capid} not among its cities")
            counts[1] += 1
            nations[nid] = {
                "name": name, "q": q, "continent": cid, "lid": int(nat.get("lid", "-1")),
                "capid": capid, "shares": shares, "abbr": nat.get("abbr", ""),
                "usa": nat.get("this_is_the_usa") == "1",
                "cities": {city.get("name") for city in nat.iter("CITY")},
            }
        per_continent.append(counts)
    # Every CITY sits in a STATE, every STATE in a NATION (so each city's state is its nation's).
    for parent_tag, child_tag in (("STATE", "CITY"), ("NATION", "STATE")):
        nested = sum(len(p.findall(f".//{child_tag}")) for p in root.iter(parent_tag))
        c.expect(nested == len(list(root.iter(child_tag))), f"a {child_tag} outside a {parent_tag}")

    # Fixed rows of the built-in nation table.
    for nid, (q, cont, lid, capital) in FIXED_NATIONS.items():
        n = nations.get(nid)
        if not c.expect(n is not None, f"nation id {nid} missing"):
            continue
        c.expect((n["q"], n["continent"], n["lid"]) == (q, cont, lid),
                 f"nation {nid} {n['name']}: quality/continent/language {n['q']}/{n['continent']}/"
                 f"{n['lid']}, expected {q}/{cont}/{lid}")
        if capital:
            c.expect(n["capid"] == capital, f"nation {nid} capital {n['capid']}, expected {capital}")
    for nid, shares in FIXED_SHARES.items():
        c.expect(nid in nations and nations[nid]["shares"] == shares,
                 f"nation {nid} language shares differ from the built-in table")

    by_name = {n["name"]: n for n in nations.values()}
    for name in REQUIRED_NATIONS:
        c.expect(name in by_name, f"nation '{name}' missing")
    c.expect(sum(n["usa"] for n in nations.values()) == 1, "not exactly one nation marked as the USA")
    for nation, names in REQUIRED_CITIES.items():
        for city in names:
            c.expect(nation in by_name and city in by_name[nation]["cities"],
                     f"city '{city}' missing in {nation}")
    abbrs = [n["abbr"].lower() for n in nations.values()]
    c.expect(len(set(abbrs)) == len(abbrs), "nation abbreviations not unique")

    regions = {}
    for reg in root.iter("REGION"):
        unique("REGION", reg)
        members = reg.findall(".//REGION_NATION") + reg.findall(".//REGION_STATE")
        regions[reg.get("name")] = len(members)
        for m in reg.findall(".//REGION_NATION"):
            c.expect(int(m.get("id")) in ids["NATION"], f"region {reg.get('name')}: nation {m.get('id')}")
        for m in reg.findall(".//REGION_STATE"):
            c.expect(int(m.get("id")) in ids["STATE"], f"region {reg.get('name')}: state {m.get('id')}")
    for name in AUTO_REGIONS:
        c.expect(regions.get(name) == 0, f"automatic region '{name}' missing or not empty")

    if flags_folder:
        for n in nations.values():
            c.expect(os.path.isfile(os.path.join(flags_folder, n["abbr"].lower() + ".png")),
                     f"no flag for {n['abbr']}")
        c.expect(os.path.isfile(os.path.join(flags_folder, "unknown.png")), "no unknown.png")

    # Report.
    print(f"{'continent':<16}{'nations':>8}{'states':>8}{'cities':>8}")
    for name, n, s, cc in per_continent:
        print(f"{name:<16}{n:>8}{s:>8}{cc:>8}")
    total = [sum(row[i] for row in per_continent) for i in (1, 2, 3)]
    print(f"{'total':<16}{total[0]:>8}{total[1]:>8}{total[2]:>8}")
    quality = [sum(1 for n in nations.values() if n["q"] == q) for q in range(6)]
    print("nations by baseball quality 0..5:", " ".join(map(str, quality)))
    for level, name in enumerate(("Complete", "Medium", "Compact")):
        kept = [(nid, pop) for q, cap, pop, nid in city_pops if cap or pop >= CITY_MINIMUM[level][q]]
        print(f"{name:<9} keeps {len(kept):>6} cities in {len({nid for nid, _ in kept})} nations")
    print(f"regions: {len(regions)} ({sum(1 for r in regions if r.startswith('AUTO-REGION'))} automatic)")
    if c.errors:
        for e in c.errors[:50]:
            print("ERROR:", e)
        print(f"{len(c.errors)} problem(s)")
        return 1
    print("all checks passed")
    return 0


if __name__ == "__main__":
    xml = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_XML
    flags = sys.argv[2] if len(sys.argv) > 2 else os.path.join(os.path.dirname(xml), "nation_flags")
    sys.exit(check(xml, flags if os.path.isdir(flags) else None))
