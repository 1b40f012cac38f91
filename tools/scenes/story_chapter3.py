# Writes the scenes of chapter 3's story: the upper bridges
# (Scenes/Chapter3Act1), the market under the bridges with its lift
# (Scenes/Chapter3Act2) and the last bridge to Vektor's gate
# (Scenes/Chapter3Act3), whose gate leads into Vektor's level. docs/story.md
# tells the chapter; the maps are art/maps/chapter3act*.txt. Run from the
# repository root.
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "facts"))
import game_facts as F
from story_kit import *
from story_acts import *

COUNTER = "acts[2]"  # chapter 3's act counter
MUSIC = "bridges"
# Vektor's gate's act: chapter 3's story is told, Vektor's level waits.
TOLD = [act for chapter, counter, act in F.STORY_DONE if chapter == 3][0]

JUMPED = {d("BRIDGE_WAY"): F.decision_value("BRIDGE_WAY", "JUMP")}
CLIMBED = {d("BRIDGE_WAY"): ["!=", F.decision_value("BRIDGE_WAY", "JUMP")]}
LIT = {d("CABLE_FOR_BENZO"): 1}
DARK = {d("CABLE_FOR_BENZO"): ["!=", 1]}


def companions(spots):
    """Colorful and Cuda, who follow on the courier's trail from the start."""
    return [character("NPCColorful", "Colorful", feet(spots["Colorful"])),
            character("NPCCuda", "Cuda", feet(spots["Cuda"]))]


def arrive(act):
    """Entering an act: its number reached, the save, the companions behind."""
    return [set_field(COUNTER, act), {"do": "save"}, follow("Colorful"), follow("Cuda")]


def lamps(spots, names):
    """The bridge lamps, burning when Benzo got his cable in chapter 1 (his relay feeds them)."""
    return [prop(n + "Lit", "Assets/Story/Props/LampLit.png", spots[n], visible=False, z=2) for n in names]


def light(names):
    return [only(show(n + "Lit"), LIT) for n in names]


# --- Act 1: the upper bridges -----------------------------------------------
def act1(s, size):
    found = {d("KNOT_FOUND"): 1}
    go_on = [set_field(COUNTER, 2), scene("Scenes/Chapter3Act2")]
    way = choice("choiceJump", "choiceLadder",
                 [set_field(d("BRIDGE_WAY"), F.decision_value("BRIDGE_WAY", "JUMP")), say("sayJump", "Cuda")],
                 [set_field(d("BRIDGE_WAY"), F.decision_value("BRIDGE_WAY", "LADDER")), say("sayLadder", "Colorful")],
                 key="gapQuestion")
    names = ["Lamp1", "Lamp2", "Lamp3"]
    return act_scene("Chapter3Act1", s, size, MUSIC,
        arrive(1) + [set_field(d("KNOT_FOUND"), 0)] + light(names) + [
            tell("storyText"),
            say("sayCudaLit", "Cuda", LIT), say("sayColorfulDark", "Colorful", DARK)],
        ["Lamp", "Knot", "Gap"],
        companions(s) + lamps(s, names) + [
         area("Lamp", at_thing(s["Lamp1"]), [tell("lampLitText", LIT), tell("lampDarkText", DARK)]),
         area("Knot", at_thing(s["Knot"]), [tell("knotText"), set_field(d("KNOT_FOUND"), 1),
                                            say("sayColorfulKnot", "Colorful")], when={d("KNOT_FOUND"): 0}),
         area("KnotAgain", at_thing(s["Knot"]), [tell("knotAgainText")], when=found),
         area("Notice", at_thing(s["Notice"]), [tell("noticeText")]),
         area("Gap", at_thing(s["Gap"]), [
             say("sayLookFirst", ME, {d("KNOT_FOUND"): 0}),
             only(tell("gapText"), found), only(way, found)] + [only(a, found) for a in go_on])])


# --- Act 2: the market under the bridges ------------------------------------
def act2(s, size):
    shown = {d("BADGE_SHOWN"): 1}
    spoke = {d("KEEPER_SPOKE"): 1}
    down = [set_field(COUNTER, 3), scene("Scenes/Chapter3Act3")]
    return act_scene("Chapter3Act2", s, size, MUSIC,
        arrive(2) + [set_field(d("BADGE_SHOWN"), 0), set_field(d("KEEPER_SPOKE"), 0),
                     tell("storyJumpText", JUMPED), tell("storyLadderText", CLIMBED)],
        ["Pillar", "Lever", "Lift", "BackStair"],
        companions(s) + [
         character("NPCVulcan", "Keeper", feet(s["Keeper"])),
         area("Pillar", at_thing(s["Pillar"]), [tell("signText")]),
         area("Lever", at_thing(s["Lever"]), [
             say("sayKeeper", "Keeper"),
             say("sayKeeperJumped", "Keeper", JUMPED),
             set_field(d("KEEPER_SPOKE"), 1),
             item(BADGE, used=[set_field(d("BADGE_SHOWN"), 1), say("sayKeeperBadge", "Keeper"),
                               say("sayKeeperMira", "Keeper")],
                  refused=[say("sayKeeperNoBadge", "Keeper")])], when={d("KEEPER_SPOKE"): 0}),
         area("LeverAgain", at_thing(s["Lever"]), [
             say("sayKeeperLift", "Keeper", shown),
             say("sayKeeperStair", "Keeper", {d("BADGE_SHOWN"): 0})], when=spoke),
         area("Lift", at_thing(s["Lift"]), [
             say("sayLiftShut", ME, {d("BADGE_SHOWN"): 0}),
             only(say("sayLift"), shown)] + [only(a, shown) for a in down]),
         area("BackStair", grow(s["BackStair"], 2), [
             say("sayKeeperFirst", ME, {d("KEEPER_SPOKE"): 0}),
             say("sayLiftWaits", ME, shown),
             only(say("sayStair", "Cuda"), {d("KEEPER_SPOKE"): 1, d("BADGE_SHOWN"): 0})] +
             [only(a, {d("KEEPER_SPOKE"): 1, d("BADGE_SHOWN"): 0}) for a in down])])


# --- Act 3: the last bridge and Vektor's gate -------------------------------
def act3(s, size):
    spoke = {d("WARDEN_SPOKE"): 1}
    shown = {d("BADGE_SHOWN"): 1}
    names = ["Lamp1", "Lamp2"]
    return act_scene("Chapter3Act3", s, size, MUSIC,
        arrive(3) + [set_field(d("WARDEN_SPOKE"), 0)] + light(names) + [
            tell("storyLiftText", shown), tell("storyStairText", {d("BADGE_SHOWN"): 0})],
        ["Booth", "Gate"],
        companions(s) + lamps(s, names) + [
         character("NPCVulcan", "Warden", feet(s["Warden"])),
         area("Booth", at_thing(s["Booth"]), [
             say("sayWarden", "Warden"),
             say("sayWardenBadge", "Warden", shown),
             say("sayWardenStair", "Warden", {d("BADGE_SHOWN"): 0}),
             say("sayCardHeard", "Warden", {d("ARCHIVE_CARD"): F.decision_value("ARCHIVE_CARD", "TAKEN")}),
             say("sayCardUnheard", "Warden",
                 {d("ARCHIVE_CARD"): ["!=", F.decision_value("ARCHIVE_CARD", "TAKEN")]}),
             say("sayWardenPainted", "Warden", {d("PACKET_PAINTED"): 1}),
             say("sayWardenJumped", "Warden", JUMPED),
             say("sayWardenClimbed", "Warden", CLIMBED),
             say("sayWardenMira", "Warden"),
             say("sayCudaGate", "Cuda", JUMPED),
             say("sayColorfulGate", "Colorful"),
             set_field(d("WARDEN_SPOKE"), 1)], when={d("WARDEN_SPOKE"): 0}),
         area("BoothAgain", at_thing(s["Booth"]), [say("sayWardenAgain", "Warden")], when=spoke),
         area("Gate", at_thing(s["Gate"]), [
             say("sayWardenFirst", ME, {d("WARDEN_SPOKE"): 0}),
             only(say("sayGate"), spoke),
             only(set_field(COUNTER, TOLD), spoke),
             only(scene("Scenes/MiniGames/Level3"), spoke)])])


write_scene_of("chapter3act1", "Chapter3Act1", act1)
write_scene_of("chapter3act2", "Chapter3Act2", act2)
write_scene_of("chapter3act3", "Chapter3Act3", act3)
