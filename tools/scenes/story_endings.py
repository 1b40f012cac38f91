# Writes the closing scenes of the endings (chapter 7, once every level is
# won): the roof of Gyra's tower at dawn (Scenes/Chapter7Act1, "Lights of
# Quorvantel"), the memory vault in the core (Scenes/Chapter7Act2, "The
# keeper of the light") and the hill below the memory gate
# (Scenes/Chapter7Act3, "Counted"), and the credits roll (Scenes/Credits)
# each of them leads into. Which ending is played is the facts' rule
# (ENDING_RULES); the lines of each answer the player's choices across the
# chapters. docs/story.md tells the endings; the maps are
# art/maps/chapter7act*.txt. Run from the repository root.
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "facts"))
import game_facts as F
from common import write_scene as w
from story_kit import *
from story_acts import *

CREDITS = F.CREDITS_SCENE
SAID = {d("FAREWELL_SAID"): 1}
NOT_SAID = {d("FAREWELL_SAID"): 0}


def is_d(name, value):
    return {d(name): F.decision_value(name, value) if isinstance(value, str) else value}


def is_c(name, value):
    return {c(name): F.choice_value(name, value)}


def both(*conds):
    out = {}
    for cond in conds:
        out.update(cond)
    return out


CABLE_GIVEN, CABLE_KEPT = is_d("CABLE_FOR_BENZO", 1), is_d("CABLE_FOR_BENZO", 2)
PAINTED, PLAIN = is_d("PACKET_PAINTED", 1), is_d("PACKET_PAINTED", 2)
CARD_TAKEN, CARD_LEFT = is_d("ARCHIVE_CARD", "TAKEN"), is_d("ARCHIVE_CARD", "LEFT")
WITH_CUDA, WITH_BENZO = is_d("GUIDE", "CUDA"), is_d("GUIDE", "BENZO")
WON, LOST = is_d("MAZE", "WON"), is_d("MAZE", "LOST")
FINISHED, KEPT = is_c("GARDEN_PAINT", "FINISHED"), is_c("GARDEN_PAINT", "KEPT")
FAIR, SHORTCUT = is_c("RACE_FAIR", "FAIR"), is_c("RACE_FAIR", "SHORTCUT")
WOKEN = is_c("MIRA_WAKE", "WOKEN")
NOT_WOKEN = {c("MIRA_WAKE"): ["!=", F.choice_value("MIRA_WAKE", "WOKEN")]}
HAS_BADGE = {"hasItem": BADGE}


def arrive():
    """Entering a closing scene: the save, the farewell not said yet."""
    return [{"do": "save"}, set_field(d("FAREWELL_SAID"), 0), tell("storyText")]


def person(scene_name, name, spots):
    return character(scene_name, name, feet(spots[name]))


def maze_lines(who):
    """Gyra's maze, by whom the courier trusted to guide it and how it went."""
    return [say("sayMazeCudaWon", who, both(WITH_CUDA, WON)),
            say("sayMazeCudaLost", who, both(WITH_CUDA, LOST)),
            say("sayMazeBenzoWon", who, both(WITH_BENZO, WON)),
            say("sayMazeBenzoLost", who, both(WITH_BENZO, LOST))]


def to_credits():
    return scene(CREDITS)


# --- Lights of Quorvantel: the roof of Gyra's tower at dawn ------------------
def lights(s, size):
    return act_scene("Chapter7Act1", s, size, "dawn",
        arrive() + [tell("lampsText", CABLE_GIVEN)],
        ["AtMira", "AtCuda", "AtColorful", "Edge"],
        [person("NPCMira", "Mira", s), person("NPCCuda", "Cuda", s), person("NPCColorful", "Colorful", s),
         area("AtMira", at_thing(s["Mira"]), [
             say("sayMira", "Mira"),
             say("sayMiraPainted", "Mira", PAINTED), say("sayMiraPlain", "Mira", PLAIN),
             say("sayMiraCard", "Mira", CARD_TAKEN),
             say("sayMiraBadge", "Mira", HAS_BADGE),
             say("sayMiraLamp", "Mira")], once=True),
         area("AtCuda", at_thing(s["Cuda"]), [
             say("sayCudaFair", "Cuda", FAIR), say("sayCudaShortcut", "Cuda", SHORTCUT)] + maze_lines("Cuda"),
             once=True),
         area("AtColorful", at_thing(s["Colorful"]), [
             say("sayColorfulFinished", "Colorful", FINISHED), say("sayColorfulKept", "Colorful", KEPT),
             say("sayColorfulBenzo", "Colorful", CABLE_GIVEN),
             set_field(d("FAREWELL_SAID"), 1)], when=NOT_SAID),
         area("AtColorfulAgain", at_thing(s["Colorful"]), [say("sayColorfulAgain", "Colorful")], when=SAID),
         area("Edge", grow(s["Edge"], 4), [
             say("sayEdgeFirst", ME, NOT_SAID),
             only(tell("dawnText"), SAID), only(say("sayDawn"), SAID), only(to_credits(), SAID)])])


# --- The keeper of the light: the memory vault in the core -------------------
def keeper(s, size):
    return act_scene("Chapter7Act2", s, size, "core",
        arrive(),
        ["Shelves", "AtCuda", "AtColorful", "Light"],
        [person("NPCMiraAsleep", "Mira", s), person("NPCCuda", "Cuda", s), person("NPCColorful", "Colorful", s),
         area("Shelves", at_thing(s["Shelves"]), [
             tell("shelvesText"),
             tell("memoryPainted", PAINTED), tell("memoryPlain", PLAIN),
             tell("memoryCable", CABLE_GIVEN), tell("memoryCableKept", CABLE_KEPT),
             tell("memoryCard", CARD_TAKEN), tell("memoryCardLeft", CARD_LEFT)], once=True),
         area("AtCuda", at_thing(s["Cuda"]), [
             say("sayCudaStay", "Cuda"),
             say("sayCudaFair", "Cuda", FAIR), say("sayCudaShortcut", "Cuda", SHORTCUT)] + maze_lines("Cuda") + [
             say("sayCudaBye", "Cuda")], once=True),
         area("AtColorful", at_thing(s["Colorful"]), [
             say("sayColorfulFinished", "Colorful", FINISHED), say("sayColorfulKept", "Colorful", KEPT),
             say("sayColorfulGate", "Colorful"),
             set_field(d("FAREWELL_SAID"), 1)], when=NOT_SAID),
         area("AtColorfulAgain", at_thing(s["Colorful"]), [say("sayColorfulAgain", "Colorful")], when=SAID),
         area("Light", at_thing(s["Light"]), [
             say("sayLightFirst", ME, NOT_SAID),
             only(tell("lightText"), SAID), only(say("sayStay"), SAID), only(to_credits(), SAID)])])


# --- Counted: the hill below the memory gate ---------------------------------
def counted(s, size):
    return act_scene("Chapter7Act3", s, size, "gpu",
        arrive() + [hide("Mira", NOT_WOKEN)],
        ["AtColorful", "AtCuda", "Sign", "AtMira", "Gate"],
        [person("NPCMira", "Mira", s), person("NPCCuda", "Cuda", s), person("NPCColorful", "Colorful", s),
         area("AtColorful", at_thing(s["Colorful"]), [
             say("sayColorfulPlain", "Colorful", PLAIN), say("sayColorfulPainted", "Colorful", PAINTED),
             say("sayColorfulFinished", "Colorful", FINISHED), say("sayColorfulKept", "Colorful", KEPT)],
             once=True),
         area("AtCuda", at_thing(s["Cuda"]), [
             say("sayCudaShortcut", "Cuda", SHORTCUT), say("sayCudaFair", "Cuda", FAIR)] + maze_lines("Cuda") + [
             say("sayCudaBye", "Cuda"),
             set_field(d("FAREWELL_SAID"), 1)], when=NOT_SAID),
         area("AtCudaAgain", at_thing(s["Cuda"]), [say("sayCudaAgain", "Cuda")], when=SAID),
         area("Sign", at_thing(s["Sign"]), [
             tell("signText"), tell("signLit", CABLE_GIVEN), tell("signDark", CABLE_KEPT)], once=True),
         area("AtMira", at_thing(s["Mira"]), [
             say("sayMira", "Mira"), say("sayMiraCard", "Mira", CARD_TAKEN), say("sayMiraCardLeft", "Mira", CARD_LEFT)],
             once=True, when=WOKEN),
         area("Gate", grow(s["Gate"], 4), [
             say("sayGateFirst", ME, NOT_SAID),
             only(tell("gateText"), SAID),
             only(tell("gateBadge", HAS_BADGE), SAID), only(take(BADGE), SAID),
             only(say("sayLeave"), SAID), only(to_credits(), SAID)])])


write_scene_of("chapter7act1", "Chapter7Act1", lights)
write_scene_of("chapter7act2", "Chapter7Act2", keeper)
write_scene_of("chapter7act3", "Chapter7Act3", counted)

# Each ending's scene is the one the rule names for it.
for name, scene_path in [("LIGHTS", "Scenes/Chapter7Act1"), ("KEEPER", "Scenes/Chapter7Act2"),
                         ("COUNTED", "Scenes/Chapter7Act3")]:
    assert F.ending_scene(name) == scene_path, name


# --- The credits roll ---------------------------------------------------------
# Each entry: a role (in yellow, the game's headings) with the names under it
# (white), or a line of its own. The label names are the keys of the text
# section "Credits".
YELLOW = [255, 205, 117]
CITY_ROW = 4  # art/maps/chapter7act1.txt: the lit city's skyline
WHITE = [244, 244, 244]
ROLES = ["Story", "Design", "Programming", "Pixels", "Music", "Texts", "Font"]


def line(key, color, h=9, wrap=False):
    p = {"size": [128, h], "minSize": [128, h], "align": "center", "color": color}
    if wrap:
        p["autowrap"] = True
    return {"name": key, "type": "Label", "properties": p}


def gap(name, h):
    return {"name": name, "type": "Control", "properties": {"minSize": [128, h]}}


roll = [line("title", YELLOW), gap("gapTitle", 6), line("subtitle", WHITE, 18, True), gap("gapRoles", 22)]
for role in ROLES:
    roll += [line("role" + role, YELLOW), line("names" + role, WHITE, 18, True), gap("gap" + role, 16)]
roll += [gap("gapThanks", 30), line("thanks", WHITE, 36, True), gap("gapEnd", 40), line("theEnd", YELLOW)]

w("data/Scenes/Credits.json", {"name": "Credits", "class": "CreditsRoll", "children": [
    {"name": "UI", "type": "CanvasLayer", "properties": {"layer": 1}, "children": [
        {"name": "Dark", "type": "Panel", "properties": {"size": [144, 320], "color": [26, 28, 44, 255],
                                                          "border": [26, 28, 44, 255]}},
        {"name": "Roll", "type": "VBoxContainer", "properties": {"position": [8, 320], "size": [128, 0],
                                                                   "separation": 1}, "children": roll},
        # The lit city of the bright ending along the bottom, its row of the map's
        # picture: the names rise from behind it.
        {"name": "City", "type": "Sprite", "properties": {
            "texture": "Assets/Story/Maps/Chapter7Act1.png", "centered": False, "position": [-8, 304],
            "vframes": map_size("chapter7act1")[1], "frame": CITY_ROW}},]},
    {"name": "BGMusic", "class": "BGMusic"}]})
