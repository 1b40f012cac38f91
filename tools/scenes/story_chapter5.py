# Writes the scenes of chapter 5's story: the race street of the loud lower
# city (Scenes/Chapter5Act1), the workshop under the flyover where Cuda's
# bike is mended and Mira's bag hangs (Scenes/Chapter5Act2) and the start
# line (Scenes/Chapter5Act3), where Cuda waits by her bike and her level
# begins. docs/story.md tells the chapter; the maps are
# art/maps/chapter5act*.txt. Run from the repository root.
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "facts"))
import game_facts as F
from story_kit import *
from story_acts import *

COUNTER = "acts[4]"  # chapter 5's act counter
MUSIC = "lowcity"
# The start line's act: chapter 5's story is told, Cuda's level waits.
TOLD = [act for chapter, counter, act in F.STORY_DONE if chapter == 5][0]


FAIR, SHORTCUT = F.choice_value("RACE_FAIR", "FAIR"), F.choice_value("RACE_FAIR", "SHORTCUT")
RACED_FAIR = {c("RACE_FAIR"): FAIR}
CUT_SHORT = {c("RACE_FAIR"): SHORTCUT}
FINISHED = {c("GARDEN_PAINT"): F.choice_value("GARDEN_PAINT", "FINISHED")}
KEPT = {c("GARDEN_PAINT"): ["!=", F.choice_value("GARDEN_PAINT", "FINISHED")]}
# Benzo came down to the lower city if he guided Gyra's maze and the courier won it.
BENZO_HERE = {d("GUIDE"): F.decision_value("GUIDE", "BENZO"), d("MAZE"): F.decision_value("MAZE", "WON")}
NOT_GUIDE = {d("GUIDE"): ["!=", F.decision_value("GUIDE", "BENZO")]}
NOT_WON = {d("MAZE"): ["!=", F.decision_value("MAZE", "WON")]}
# The cable kept in chapter 1 (not handed to Benzo) mends the bike; else the pliers.
CABLE_KEPT = {d("CABLE_FOR_BENZO"): 2}
CABLE_GIVEN = {d("CABLE_FOR_BENZO"): ["!=", 2]}
MENDED = {d("BIKE_MENDED"): 1}
PATCHED = {d("BIKE_MENDED"): 2}


def arrive(act, cuda_follows=True):
    """Entering an act: its number reached, the save, Colorful behind, and
    Cuda too until she goes to her start line."""
    return [set_field(COUNTER, act), {"do": "save"}, follow("Colorful")] + ([follow("Cuda")] if cuda_follows else [])


def cuda(spots):
    return character("NPCCuda", "Cuda", feet(spots["Cuda"]))


def colorful(spots):
    return character("NPCColorful", "Colorful", feet(spots["Colorful"]))


# --- Act 1: the race street -------------------------------------------------
def act1(s, size):
    spoke = {d("CREW_SPOKE"): 1}
    return act_scene("Chapter5Act1", s, size, MUSIC,
        arrive(1) + [set_field(d("CREW_SPOKE"), 0), tell("storyText"), say("sayCudaHome", "Cuda")],
        ["AtCrew", "Poster", "Flyover"],
        [cuda(s), colorful(s),
         character("NPCVulcan", "Crew", feet(s["Crew"])),
         area("AtCrew", at_thing(s["Crew"]), [
             say("sayCrew", "Crew"), say("sayCudaCrew", "Cuda"),
             say("sayCrewMira", "Crew"),
             say("sayCrewBadge", "Crew", {"hasItem": BADGE}),
             say("sayCrewFlyover", "Crew"),
             set_field(d("CREW_SPOKE"), 1)], when={d("CREW_SPOKE"): 0}),
         area("AtCrewAgain", at_thing(s["Crew"]), [say("sayCrewAgain", "Crew")], when=spoke),
         area("Poster", at_thing(s["Poster"]), [
             tell("posterText"),
             say("sayColorfulNeonFinished", "Colorful", FINISHED),
             say("sayColorfulNeonKept", "Colorful", KEPT)], once=True),
         area("Flyover", grow(s["Flyover"], 2), [
             say("sayCrewFirst", ME, {d("CREW_SPOKE"): 0})] + [only(a, spoke) for a in
                                                              [say("sayFlyover"), set_field(COUNTER, 2),
                                                               scene("Scenes/Chapter5Act2")]])],
        touch=[{"node": "Crew", "radius": 14, "cooldown": 150, "when": spoke,
                "actions": [say("sayCrewRev", "Crew")]}])


# --- Act 2: the workshop under the flyover -----------------------------------
def act2(s, size):
    asked = {c("RACE_FAIR"): 0}
    answered = {c("RACE_FAIR"): ["!=", 0]}
    race = choice("choiceFair", "choiceShortcut",
                  [set_field(c("RACE_FAIR"), FAIR), say("sayFair", "Cuda")],
                  [set_field(c("RACE_FAIR"), SHORTCUT), say("sayShortcut", "Cuda")], key="raceQuestion")

    def by_mender(key):
        return [say(key + "Benzo", "Benzo", BENZO_HERE),
                only(say(key + "Mechanic", "Mechanic"), NOT_GUIDE),
                only(say(key + "Mechanic", "Mechanic"), {**NOT_WON, d("GUIDE"): F.decision_value("GUIDE", "BENZO")})]

    mended = [set_field(d("BIKE_MENDED"), 1)] + by_mender("sayMended")
    patched = [set_field(d("BIKE_MENDED"), 2)] + by_mender("sayPatched")
    return act_scene("Chapter5Act2", s, size, MUSIC,
        arrive(2) + [set_field(c("RACE_FAIR"), 0), set_field(d("BIKE_MENDED"), 0),
                     hide("Benzo", NOT_GUIDE), hide("Benzo", NOT_WON),
                     hide("Mechanic", BENZO_HERE),
                     tell("storyText"),
                     say("sayBenzoHello", "Benzo", BENZO_HERE)],
        ["Bag", "AtBrother", "Bike", "Road"],
        [cuda(s), colorful(s),
         character("NPCVulcan", "Brother", feet(s["Brother"])),
         character("NPCBenzo", "Benzo", feet(s["Benzo"])),
         character("NPCVulcan", "Mechanic", feet(s["Mechanic"])),
         area("Bag", at_thing(s["Bag"]), [
             tell("bagText"), say("sayColorfulBag", "Colorful")]),
         area("AtBrother", at_thing(s["Brother"]), [
             say("sayBrother", "Brother"),
             say("sayBrotherBadge", "Brother", {"hasItem": BADGE}),
             say("sayBrotherMira", "Brother"),
             say("sayBrotherLamp", "Brother"),
             say("sayBrotherDoor", "Brother"),
             say("sayCudaLamp", "Cuda")], once=True),
         area("Bike", at_thing(s["Bike"]), [
             tell("bikeText")] + by_mender("sayBike") + [
             only(item(CABLE, used=[take(CABLE)] + mended, refused=patched), CABLE_KEPT),
             only(item(PLIERS, used=mended, refused=patched), CABLE_GIVEN),
             say("sayRaceOffer", "Brother"), race,
             say("sayBrotherGo", "Brother")], when=asked),
         area("BikeAgain", at_thing(s["Bike"]), [
             tell("bikeMendedText", MENDED), tell("bikePatchedText", PATCHED)], when=answered),
         area("Road", grow(s["Road"], 2), [
             say("sayBikeFirst", ME, asked)] + [only(a, answered) for a in
                                                [set_field(COUNTER, 3), scene("Scenes/Chapter5Act3")]])])


# --- Act 3: the start line --------------------------------------------------
def act3(s, size):
    spoke = {d("START_SPOKE"): 1}
    return act_scene("Chapter5Act3", s, size, MUSIC,
        arrive(3, cuda_follows=False) + [set_field(d("START_SPOKE"), 0), tell("storyText")],
        ["Hall", "AtCuda", "Line"],
        [cuda(s), colorful(s),
         area("Hall", at_thing(s["Hall"]), [
             tell("hallFairText", RACED_FAIR), tell("hallShortcutText", CUT_SHORT),
             say("sayColorfulHall", "Colorful", CUT_SHORT)], once=True),
         area("AtCuda", at_thing(s["Cuda"]), [
             say("sayCudaStart", "Cuda"),
             say("sayCudaFair", "Cuda", RACED_FAIR),
             say("sayCudaShortcut", "Cuda", CUT_SHORT),
             say("sayCudaMended", "Cuda", MENDED),
             say("sayCudaPatched", "Cuda", PATCHED),
             say("sayCudaMira", "Cuda"),
             set_field(d("START_SPOKE"), 1)], when={d("START_SPOKE"): 0}),
         area("AtCudaAgain", at_thing(s["Cuda"]), [say("sayCudaAgain", "Cuda")], when=spoke),
         area("Line", grow(s["Line"], 2), [
             say("sayCudaFirst", ME, {d("START_SPOKE"): 0}),
             only(say("sayLineGo"), spoke),
             only(set_field(COUNTER, TOLD), spoke),
             only(scene("Scenes/MiniGames/Level5"), spoke)])])


write_scene_of("chapter5act1", "Chapter5Act1", act1)
write_scene_of("chapter5act2", "Chapter5Act2", act2)
write_scene_of("chapter5act3", "Chapter5Act3", act3)
