# Writes the scenes of chapter 4's story: the glass gate of Colorful's garden
# (Scenes/Chapter4Act1), the glasshouse with Mira's easel
# (Scenes/Chapter4Act2) and the pond terrace (Scenes/Chapter4Act3), where
# Colorful waits with her paint pots and her level begins. docs/story.md
# tells the chapter; the maps are art/maps/chapter4act*.txt. Run from the
# repository root.
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "facts"))
import game_facts as F
from story_kit import *
from story_acts import *

COUNTER = "acts[3]"  # chapter 4's act counter
# The garden's own tune once it is written; Colorful's workshop tune until then.
MUSIC = "garden" if "garden" in F.TRACKS else "colorfulshouse"
# The terrace's act: chapter 4's story is told, Colorful's level waits.
TOLD = [act for chapter, counter, act in F.STORY_DONE if chapter == 4][0]

PAINTED = {d("PACKET_PAINTED"): 1}
PLAIN = {d("PACKET_PAINTED"): ["!=", 1]}
OPENED = {d("GATE_OPENED"): 1}
SHUT = {d("GATE_OPENED"): 0}


FINISH, KEEP = F.choice_value("GARDEN_PAINT", "FINISHED"), F.choice_value("GARDEN_PAINT", "KEPT")
FINISHED = {c("GARDEN_PAINT"): FINISH}
KEPT = {c("GARDEN_PAINT"): KEEP}
JUMPED = {d("BRIDGE_WAY"): F.decision_value("BRIDGE_WAY", "JUMP")}
CLIMBED = {d("BRIDGE_WAY"): ["!=", F.decision_value("BRIDGE_WAY", "JUMP")]}
CUDA_GUIDED = {d("GUIDE"): F.decision_value("GUIDE", "CUDA")}
BENZO_GUIDED = {d("GUIDE"): ["!=", F.decision_value("GUIDE", "CUDA")]}


def arrive(act):
    """Entering an act: its number reached, the save, Cuda behind (Colorful
    has run ahead into her garden)."""
    return [set_field(COUNTER, act), {"do": "save"}, follow("Cuda")]


def cuda(spots):
    return character("NPCCuda", "Cuda", feet(spots["Cuda"]))


def colorful(spots):
    """Colorful, standing where she waits for the courier."""
    return character("NPCColorful", "Colorful", feet(spots["Colorful"]))


# --- Act 1: the glass gate --------------------------------------------------
def act1(s, size):
    tried = {d("LOCK_TRIED"): 1}
    go_on = [set_field(COUNTER, 2), scene("Scenes/Chapter4Act2")]
    return act_scene("Chapter4Act1", s, size, MUSIC,
        # Entry 10 still holds chapter 3's warden mark: cleared here, so that
        # chapter 5 waits for this chapter's terrace (its own use of it).
        arrive(1) + [set_field(d("LOCK_TRIED"), 0), set_field(d("GATE_OPENED"), 0),
                     dict(set_field(d("TERRACE_SPOKE"), 0), when={"chapter": 4}),
                     tell("storyText"), say("sayCudaAhead", "Cuda")],
        ["Bed", "Gate", "MazeMouth", "MazeEnd"],
        [cuda(s),
         character("NPCVulcan", "Gardener", feet(s["Gardener"])),
         character("NPCVulcan", "Gardener2", feet(s["Gardener2"])),
         area("Bed", at_thing(s["Bed"]), [
             say("sayGardener", "Gardener"),
             say("sayGardenerBadge", "Gardener", {"hasItem": BADGE}),
             say("sayGardenerNoBadge", "Gardener", {"lacksItem": BADGE}),
             say("sayGardenerMira", "Gardener")]),
         area("Gate", at_thing(s["Gate"]), [
             tell("lockText"),
             item(PACKET, used=[only(set_field(d("GATE_OPENED"), 1), PAINTED),
                                only(tell("lockPaintedText"), PAINTED),
                                only(tell("lockPlainText"), PLAIN)]),
             only(say("sayCudaHedgesGuided", "Cuda"), {d("LOCK_TRIED"): 0, d("GATE_OPENED"): 0, **CUDA_GUIDED}),
             only(say("sayCudaHedges", "Cuda"), {d("LOCK_TRIED"): 0, d("GATE_OPENED"): 0, **BENZO_GUIDED}),
             set_field(d("LOCK_TRIED"), 1),
             only(say("sayGateOpen"), OPENED)] + [only(a, OPENED) for a in go_on], when=SHUT),
         area("MazeMouth", grow(s["MazeMouth"], 2), [
             tell("mazeDrawingText", {"hasItem": DRAWING}),
             tell("mazeText", {"lacksItem": DRAWING})], once=True),
         area("MazeEnd", grow(s["MazeEnd"], 2), [say("sayMazeEnd")] + go_on)],
        touch=[{"node": "Gardener2", "radius": 14, "cooldown": 120,
                "actions": [say("sayGardenerHum", "Gardener2")]}])


# --- Act 2: the glasshouse --------------------------------------------------
def act2(s, size):
    asked = {c("GARDEN_PAINT"): 0}
    answered = {c("GARDEN_PAINT"): ["!=", 0]}
    paint = choice("choiceFinish", "choiceKeep",
                   [set_field(c("GARDEN_PAINT"), FINISH),
                    say("sayFinish", "Colorful")],
                   [set_field(c("GARDEN_PAINT"), KEEP), say("sayKeep", "Colorful")], key="paintQuestion")
    taken = {d("ARCHIVE_CARD"): F.decision_value("ARCHIVE_CARD", "TAKEN")}
    left = {d("ARCHIVE_CARD"): ["!=", F.decision_value("ARCHIVE_CARD", "TAKEN")]}
    return act_scene("Chapter4Act2", s, size, MUSIC,
        arrive(2) + [set_field(c("GARDEN_PAINT"), 0),
                     tell("storyGateText", OPENED), tell("storyMazeText", SHUT),
                     say("sayColorfulHello", "Colorful")],
        ["Tally", "CardPane", "Pots", "Easel", "TerraceDoor"],
        [cuda(s), colorful(s),
         area("Tally", at_thing(s["Tally"]), [tell("tallyText")]),
         area("CardPane", at_thing(s["CardPane"]), [
             tell("cardHungText", taken), say("sayCardHung", "Colorful", taken),
             tell("cardFrameText", left), say("sayCardLeft", "Colorful", left)]),
         area("Pots", at_thing(s["Pots"]), [tell("potsText")]),
         area("Easel", at_thing(s["Easel"]), [
             tell("easelText"), say("sayColorfulEasel", "Colorful"), paint,
             say("sayColorfulMira", "Colorful"), say("sayCudaBrother", "Cuda"),
             say("sayColorfulAhead", "Colorful")], when=asked),
         area("EaselAgain", at_thing(s["Easel"]), [
             tell("easelFinishedText", FINISHED), tell("easelKeptText", KEPT)], when=answered),
         area("TerraceDoor", grow(s["TerraceDoor"], 2), [
             say("sayEaselFirst", ME, asked)] + [only(a, answered) for a in
                                                 [set_field(COUNTER, 3), scene("Scenes/Chapter4Act3")]])])


# --- Act 3: the pond terrace ------------------------------------------------
def act3(s, size):
    spoke = {d("TERRACE_SPOKE"): 1}
    return act_scene("Chapter4Act3", s, size, MUSIC,
        arrive(3) + [set_field(d("TERRACE_SPOKE"), 0), only(show("PaintingDone"), FINISHED),
                     tell("storyText")],
        ["Easel", "View", "Friend", "Pots"],
        [cuda(s), colorful(s),
         prop("PaintingDone", "Assets/Story/Props/PaintingDone.png", s["Easel"], visible=False, z=2),
         area("Easel", at_thing(s["Easel"]), [
             tell("paintingDoneText", FINISHED), tell("paintingKeptText", KEPT)]),
         area("View", at_thing(s["View"]), [tell("viewText"), say("sayCudaView", "Cuda")], once=True),
         area("Friend", at_thing(s["Colorful"]), [
             say("sayFriend", "Colorful"),
             say("sayHeardJump", "Colorful", JUMPED),
             say("sayHeardLadder", "Colorful", CLIMBED),
             say("sayTerraceFinished", "Colorful", FINISHED),
             say("sayTerraceKept", "Colorful", KEPT),
             say("sayBadgeKeep", "Colorful", {"hasItem": BADGE}),
             say("sayPots", "Colorful"),
             set_field(d("TERRACE_SPOKE"), 1)], when={d("TERRACE_SPOKE"): 0}),
         area("FriendAgain", at_thing(s["Colorful"]), [say("sayColorfulAgain", "Colorful")], when=spoke),
         area("Pots", at_thing(s["Pots"]), [
             say("sayColorfulFirst", ME, {d("TERRACE_SPOKE"): 0}),
             only(say("sayPotsGo"), spoke),
             only(set_field(COUNTER, TOLD), spoke),
             only(scene("Scenes/MiniGames/Level4"), spoke)])])


write_scene_of("chapter4act1", "Chapter4Act1", act1)
write_scene_of("chapter4act2", "Chapter4Act2", act2)
write_scene_of("chapter4act3", "Chapter4Act3", act3)
