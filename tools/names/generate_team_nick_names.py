#!/usr/bin/env python3
"""Writes data/database/team_nick_names.txt, the nicknames given to fictional clubs.

    python3 tools/names/generate_team_nick_names.py

Two parts: the nicknames of the historical major-league clubs, cut from the club names of the
Baseball Databank's Teams.csv (CC BY-SA 3.0), and a list of our own in the style of the minor
and independent leagues (animals, trades, local lore, weather, sky and sea). One nickname per
line; the game skips a nickname a club of the league already bears.
"""
import csv
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "data", "database"))
TEAMS = os.environ.get("ZB_TEAMS_CSV", "/work/shared/data/baseballdatabank/Teams.csv")

# Words that belong to the nickname when they stand before its last word ("Red Sox").
MODIFIERS = {"Red", "White", "Blue", "Brown", "Dark", "Devil", "Ruby", "Outlaw", "Forest",
             "Elm", "Mountain", "Tip-Tops", "Blue Jays", "Kelly's", "Ward's"}
# Club names whose nickname the cut gets wrong, or that a club should no longer carry.
SKIP = {"Chicago/Pittsburgh (Union League)", "Los Angeles Angels of Anaheim", "Houston Colt .45's",
        "Cleveland Indians", "Brooklyn Ward's Wonders", "Cincinnati Kelly's Killers",
        "Altoona Mountain City", "Newark Pepper", "Louisville Eclipse", "Cleveland Forest Citys",
        "Rockford Forest Citys", "New Haven Elm Citys", "Chicago Chi-Feds", "Buffalo Buffeds"}

OWN = """
Aces Admirals Alligators Anchors Aviators Badgers Bandits Barnstormers Barracudas Bats Bay Hawks
Bears Beavers Bees Biscuits Black Bears Blackhawks Blaze Blue Crabs Blue Rocks Bluefish
Boll Weevils Bombers Boxers Brakemen Bulls Buzzards Cannons Canaries Captains Cardinals
Catamounts Chukars Clippers Coasters Comets Condors Copperheads Cougars Cowboys Coyotes
Crawdads Crickets Crushers Cutters Cyclones Dragons Drillers Ducks Dust Devils Eagles Emeralds
Engineers Explorers Express Falcons Ferrymen Firebirds Fireflies Fishermen Flyers Flying Squirrels
Foresters Fox Frontiersmen Generals Giants Gladiators Golden Bears Goldeyes Gophers Grasshoppers
Gray Wolves Grizzlies Gulls Gunslingers Hammerheads Harvesters Hawks Herons Highlanders Hillcats
Hooks Hornets Hot Rods Hurricanes Huskies Ice Pilots IronBirds Ironmen Islanders Jackals
Jackrabbits Jaguars Jayhawks Kernels Keys King Crabs Knights Lake Monsters Lancers Lightning
Lions Loggers Lookouts Lugnuts Lumberjacks Lynx Mallards Marauders Mavericks Meadowlarks
Miners Minutemen Missions Monarchs Moondogs Mudcats Muskies Mustangs Navigators Nighthawks
Oilers Ospreys Otters Outlaws Owls Paddlers Panthers Patriots Pelicans Pilots Pioneers Pirates
Planters Prospectors Raccoons Railers Railroaders Rainiers Ramblers Rams Rangers Rapids Rattlers
Ravens Redbirds Redhawks Red Wings Renegades Riverdogs River Bandits River Cats Roadrunners
Rockhounds Rockets Roughriders Rustlers Sabres Saints Salmon Sand Gnats Scorpions Sea Dogs
Sea Lions Sea Wolves Seahawks Shorebirds Shuckers Silver Hawks Skeeters Sky Sox Slammers Smokies
Snappers Sockeyes Sounds Sparks Spartans Spikes Spinners Stallions Stars Steelheads Stingrays
Storm Stormers Sun Devils Suns Surge Swamp Foxes Thoroughbreds Thunder Thunderbirds Tides
Timber Rattlers Timberwolves Titans Tornadoes Tortugas Toucans Trappers Travelers
Trolleys Trout Turtles Twisters Valley Cats Vipers Volcanoes Voyagers Warhawks Warriors
Waterdogs Wave Whalers Wheelers Whippets Wild Things Wildcats Wind Surge Wolverines Wolves
Woodpeckers Wranglers Yard Goats Zephyrs Anglers Aztecs Blue Herons Bobcats Boomers Buffaloes
Caribou Centurions Cobras Commodores Conquistadors Crows Dolphins Drovers Elk Freighters
Gamecocks Glaciers Grays Greyhounds Hogs Homesteaders Hummingbirds Ibis Kingfishers Kodiaks
Lakers Lamplighters Magpies Mariners Marlins Millers Moose Nomads Orcas Pheasants Prairie Dogs
Puffins Pumas Quails Rebels Redwoods Ridgebacks Road Warriors Rovers Sailors Sandpipers Sentinels
Sharks Shepherds Sidewinders Skippers Sledgehammers Solons Steamers Stockmen Sultans
Tarpons Tigers Timbermen Toros Trailblazers Tritons Trojans Tugboats Vaqueros Vikings Voyageurs
Walleyes Wanderers Wasps Weavers Wolfpack Wrens Yellowjackets
""".split()
# The list above is split on blanks; these keep their blank.
OWN_TWO_WORDS = ["Bay Hawks", "Black Bears", "Blue Crabs", "Blue Rocks", "Boll Weevils",
                 "Dust Devils", "Flying Squirrels", "Golden Bears", "Gray Wolves", "Hot Rods",
                 "Ice Pilots", "King Crabs", "Lake Monsters", "Red Wings", "River Bandits",
                 "River Cats", "Sand Gnats", "Sea Dogs", "Sea Lions", "Sea Wolves", "Silver Hawks",
                 "Sky Sox", "Sun Devils", "Swamp Foxes", "Timber Rattlers", "Valley Cats",
                 "Wild Things", "Wind Surge", "Yard Goats", "Blue Herons", "Prairie Dogs",
                 "Road Warriors"]


def own_nicknames():
    words = set(w for pair in OWN_TWO_WORDS for w in pair.split())
    single = [w for w in OWN if w not in words or w in ("Giants", "Pirates", "Eagles", "Hawks",
                                                         "Bears", "Wolves",
                                                         "Devils", "Pilots")]
    return OWN_TWO_WORDS + single


def historical_nicknames():
    with open(TEAMS, encoding="utf-8") as f:
        names = sorted(set(row["name"] for row in csv.DictReader(f)))
    out = []
    for name in names:
        if name in SKIP:
            continue
        words = name.split()
        nickname = words[-1]
        if len(words) > 2 and words[-2] in MODIFIERS:
            nickname = words[-2] + " " + nickname
        out.append(nickname)
    return out


def main():
    nicknames = list(dict.fromkeys(historical_nicknames() + own_nicknames()))
    nicknames.sort()
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, "team_nick_names.txt"), "w", encoding="utf-8",
              newline="\r\n") as f:
        f.write("\n".join(nicknames) + "\n")
    print("%d team nicknames" % len(nicknames))


if __name__ == "__main__":
    main()
