# Writes the scenes of chapter 6's story: the outer ring of the core of
# Quorvantel (Scenes/Chapter6Act1), dark until Mira's painting or Cuda's lamp
# lights it; the memory vault (Scenes/Chapter6Act2), where Mira sleeps beside
# Rotor's lamp, keeping the last light; and the heart (Scenes/Chapter6Act3),
# where Nullus waits and his level begins. docs/story.md tells the chapter;
# the maps are art/maps/chapter6act*.txt. Run from the repository root.
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "facts"))
import game_facts as F
from story_kit import *
from story_acts import *

COUNTER = "acts[5]"  # chapter 6's act counter
MUSIC = "core"
# The heart's act: chapter 6's story is told, Nullus's level waits.
TOLD = [act for chapter, counter, act in F.STORY_DONE if chapter == 6][0]


FINISHED = {c("GARDEN_PAINT"): F.choice_value("GARDEN_PAINT", "FINISHED")}
KEPT = {c("GARDEN_PAINT"): ["!=", F.choice_value("GARDEN_PAINT", "FINISHED")]}
CUT_SHORT = {c("RACE_FAIR"): F.choice_value("RACE_FAIR", "SHORTCUT")}
NOT_CUT_SHORT = {c("RACE_FAIR"): ["!=", F.choice_value("RACE_FAIR", "SHORTCUT")]}
WOKEN, KEEPS = F.choice_value("MIRA_WAKE", "WOKEN"), F.choice_value("MIRA_WAKE", "KEEPS_LIGHT")
MIRA_WOKEN = {c("MIRA_WAKE"): WOKEN}
MIRA_KEEPS = {c("MIRA_WAKE"): ["!=", WOKEN]}
# The packet stays sealed in the bag until it is opened in the vault.
PACKET_KEPT = {"hasItem": PACKET}
PACKET_OPENED = {"lacksItem": PACKET}
PAINTED = {d("PACKET_PAINTED"): 1}
PLAIN = {d("PACKET_PAINTED"): ["!=", 1]}
CABLE_GIVEN = {d("CABLE_FOR_BENZO"): 1}
CABLE_KEPT = {d("CABLE_FOR_BENZO"): ["!=", 1]}
CARD_TAKEN = {d("ARCHIVE_CARD"): F.decision_value("ARCHIVE_CARD", "TAKEN")}
CARD_LEFT = {d("ARCHIVE_CARD"): ["!=", F.decision_value("ARCHIVE_CARD", "TAKEN")]}
CUDA_GUIDED = {d("GUIDE"): F.decision_value("GUIDE", "CUDA")}
BENZO_GUIDED = {d("GUIDE"): F.decision_value("GUIDE", "BENZO")}
MENDED = {d("BIKE_MENDED"): 1}
PATCHED = {d("BIKE_MENDED"): ["!=", 1]}
SPOKE = {d("HEART_SPOKE"): 1}
LIGHTS = ("Light1", "Light2", "Light3")
SHELVES = ["Shelf%d" % i for i in range(1, 9)]


def arrive(act, mira=False):
    """Entering an act: its number reached, the save, Colorful and Cuda
    behind, and Mira too once she is awake."""
    return [set_field(COUNTER, act), {"do": "save"}, follow("Colorful"), follow("Cuda")] + (
        [only(follow("Mira"), MIRA_WOKEN)] if mira else [])


def cuda(spots):
    return character("NPCCuda", "Cuda", feet(spots["Cuda"]))


def colorful(spots):
    return character("NPCColorful", "Colorful", feet(spots["Colorful"]))


def speaking_prop(name, texture, rect):
    """A picture that speaks through its own bubble (Nullus before his heart):
    the bubble's portrait is its picture, the child named Sprite."""
    picture = prop("Sprite", texture, [0, 0, 0, 0], z=2)
    x, y, _, _ = rect
    return {"name": name, "type": "Node2D", "properties": {"position": [x, y]}, "children": [
        picture, {"instance": "Scenes/UI/CharacterTextBox", "properties": {"position": [8, 12]}}]}


# --- Act 1: the outer ring --------------------------------------------------
def act1(s, size):
    lights = [prop("Paint" + n, "Assets/Story/Props/CoreLightPaint.png", s[n], visible=False, z=2) for n in LIGHTS] + \
             [prop("Lamp" + n, "Assets/Story/Props/CoreLightLamp.png", s[n], visible=False, z=2) for n in LIGHTS]
    return act_scene("Chapter6Act1", s, size, MUSIC,
        arrive(1) + [only(remove(n), NOT_CUT_SHORT) for n in ("Counter1", "Counter2")] + [
            tell("storyText"),
            say("sayColorfulPainting", "Colorful", FINISHED)] + [
            only(show("Paint" + n), FINISHED) for n in LIGHTS] + [
            tell("paintLightText", FINISHED),
            say("sayCudaLamp", "Cuda", KEPT)] + [
            only(show("Lamp" + n), KEPT) for n in LIGHTS] + [
            tell("lampLightText", KEPT),
            say("sayCudaBikeMended", "Cuda", MENDED),
            say("sayCudaBikePatched", "Cuda", PATCHED)],
        ["Socket", "AtCounters", "Mark", "Vault"],
        lights + [cuda(s), colorful(s),
         character("Walker1", "Counter1", feet(s["Counter1"])),
         character("Walker2", "Counter2", feet(s["Counter2"])),
         area("Socket", at_thing(s["Socket"]), [
             tell("socketText"),
             tell("traceBenzoText", CABLE_GIVEN), tell("traceDarkText", CABLE_KEPT),
             say("sayColorfulSocket", "Colorful")], once=True),
         area("AtCounters", at_thing(s["Counter1"]), [
             tell("countersText"),
             say("sayCounter", "Counter1"), say("sayCounterTwo", "Counter2"),
             say("sayCudaCounters", "Cuda"), say("sayCounterNullus", "Counter1")], once=True, when=CUT_SHORT),
         area("Mark", at_thing(s["Mark"]), [
             tell("markText"), say("sayColorfulMark", "Colorful"),
             say("sayCudaMarkBadge", "Cuda", {"hasItem": BADGE})], once=True),
         area("Vault", grow(s["Vault"], 2), [
             say("sayVault"), set_field(COUNTER, 2), scene("Scenes/Chapter6Act2")])])


# --- Act 2: the memory vault ------------------------------------------------
def act2(s, size):
    asked = {c("MIRA_WAKE"): 0}
    answered = {c("MIRA_WAKE"): ["!=", 0]}
    lit = [prop(n + "Lit", "Assets/Story/Props/VaultLit.png", s[n], visible=False, z=2) for n in SHELVES]
    opened = [take(PACKET)] + [show(n + "Lit") for n in SHELVES] + [
        tell("packetPaintedText", PAINTED), tell("packetPlainText", PLAIN),
        say("sayMiraSpark", "MiraAsleep"), say("sayColorfulSpark", "Colorful")]
    wake = choice("choiceWake", "choiceKeep",
                  [set_field(c("MIRA_WAKE"), WOKEN), hide("MiraAsleep"), show("Mira"),
                   say("sayMiraAwake", "Mira"), say("sayMiraNullus", "Mira"),
                   say("sayCudaMira", "Cuda"), follow("Mira")],
                  [set_field(c("MIRA_WAKE"), KEEPS), say("sayKeep"),
                   say("sayMiraKeep", "MiraAsleep"), say("sayColorfulKeep", "Colorful")],
                  key="wakeQuestion")
    return act_scene("Chapter6Act2", s, size, MUSIC,
        arrive(2) + [set_field(c("MIRA_WAKE"), 0), hide("Mira"), tell("storyText")],
        ["Shelves", "AtMira", "Heart"],
        lit + [cuda(s), colorful(s),
         prop("Lamp", "Assets/Story/Props/Lantern.png", s["Lamp"], z=2),
         character("NPCMira", "Mira", feet(s["Mira"])),
         character("NPCMiraAsleep", "MiraAsleep", feet(s["Mira"])),
         area("Shelves", at_thing(s["Shelf1"]), [
             tell("shelvesText"),
             tell("cardTakenText", CARD_TAKEN), tell("cardLeftText", CARD_LEFT),
             say("sayColorfulShelves", "Colorful")], once=True),
         area("AtMira", at_thing(s["Mira"]), [
             tell("miraText"),
             say("sayCudaRotorsLamp", "Cuda"),
             say("sayColorfulMira", "Colorful"),
             tell("badgeText", {"hasItem": BADGE}),
             say("sayMiraSleep", "MiraAsleep"),
             item(PACKET, used=opened, refused=[say("sayPacketKept")]),
             say("sayColorfulWake", "Colorful"), wake], when=asked),
         area("AtMiraAgain", at_thing(s["Mira"]), [
             tell("lampWokenText", MIRA_WOKEN), tell("lampKeptText", MIRA_KEEPS)], when=answered),
         area("Heart", grow(s["Heart"], 2), [
             say("sayMiraFirst", ME, asked)] + [only(a, answered) for a in
                                                [say("sayHeartGo"), set_field(COUNTER, 3),
                                                 scene("Scenes/Chapter6Act3")]])])


# --- Act 3: the heart -------------------------------------------------------
def act3(s, size):
    return act_scene("Chapter6Act3", s, size, MUSIC,
        arrive(3, mira=True) + [set_field(d("HEART_SPOKE"), 0), only(remove("Mira"), MIRA_KEEPS),
                                tell("storyText")],
        ["AtNullus", "Heart"],
        [cuda(s), colorful(s),
         character("NPCMira", "Mira", feet(s["Mira"])),
         speaking_prop("Nullus", "Assets/MiniGames/Enemy6.png", s["Nullus"]),
         area("AtNullus", grow(s["Nullus"], 2), [
             say("sayNullus", "Nullus"),
             say("sayNullusPacket", "Nullus", PACKET_KEPT), say("sayPacketHeld", ME, PACKET_KEPT),
             say("sayNullusVault", "Nullus", PACKET_OPENED),
             say("sayMiraHeart", "Mira", MIRA_WOKEN),
             say("sayNullusKeeper", "Nullus", MIRA_KEEPS),
             say("sayCudaFair", "Cuda", NOT_CUT_SHORT), say("sayCudaShortcut", "Cuda", CUT_SHORT),
             say("sayCudaGuided", "Cuda", CUDA_GUIDED), say("sayCudaBenzoGuided", "Cuda", BENZO_GUIDED),
             say("sayColorfulFinished", "Colorful", FINISHED), say("sayColorfulKept", "Colorful", KEPT),
             say("sayNullusLast", "Nullus"),
             set_field(d("HEART_SPOKE"), 1)], when={d("HEART_SPOKE"): 0}),
         area("AtNullusAgain", grow(s["Nullus"], 2), [say("sayNullusAgain", "Nullus")], when=SPOKE),
         area("Heart", at_thing(s["Heart"]), [
             say("sayNullusFirst", ME, {d("HEART_SPOKE"): 0}),
             only(say("sayHeartGo"), SPOKE),
             only(set_field(COUNTER, TOLD), SPOKE),
             only(scene("Scenes/MiniGames/Level6"), SPOKE)])])


write_scene_of("chapter6act1", "Chapter6Act1", act1)
write_scene_of("chapter6act2", "Chapter6Act2", act2)
write_scene_of("chapter6act3", "Chapter6Act3", act3)
