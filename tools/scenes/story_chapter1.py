# Writes the scenes of chapter 1 of the story (Scenes/Chapter1Act1 to
# Scenes/Chapter1Act8 and Scenes/Chapter1Act8a) and the two-button question
# they use. docs/story.md tells the story; the maps are art/maps/chapter1*.txt.
# Run from the repository root.
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "facts"))
import game_facts as F
from common import write_scene as w
from story_kit import *
from story_acts import *

ACTS = "Scenes/Chapter1Act"


def go(act):
    """To the next act: the act reached, then the zoomed switch."""
    return [set_field("acts[0]", act), scene(ACTS + str(act))]


def story_scene(act, spots, size, music_track, on_enter, route, children, touch=()):
    # The courier's packet is in the bag from the first step (a save from
    # before it was an item gets it on entering any act).
    return act_scene("Chapter1Act" + act, spots, size, music_track, [give(PACKET)] + on_enter, route, children, touch)


def write_act(act, build):
    write_scene_of("chapter1act" + act.lower(), "Chapter1Act" + act, build)


# --- Act 1 ------------------------------------------------------------------
def act1(s, size):
    return story_scene("1", s, size, "outerRoad",
        [{"do": "save"}, set_field("actInit", 1), tell("storyText"), say("sayNewLife"), tell("walkHint")],
        ["Cart", "Sign", "Exit"],
        [area("GateFront", at_thing(s["GateFront"]), [tell("gateText")]),
         # Each area's condition is tested when the courier walks in, so of
         # two areas on the same spot only one answers.
         area("Cart", at_thing(s["Cart"]), [tell("cartText"), give(CABLE)], when={"lacksItem": CABLE}),
         area("CartAgain", at_thing(s["Cart"]), [tell("cartEmptyText")], when={"hasItem": CABLE}),
         area("Sign", at_thing(s["Sign"]), [tell("signText")]),
         area("Exit", s["Exit"], [say("sayRoad")] + go(2))])


# --- Act 2 ------------------------------------------------------------------
def act2(s, size):
    lamps = [prop("LampLit%d" % i, "Assets/Story/Props/LampLit.png", s["Lamp%d" % i], visible=False, z=2)
             for i in (1, 2, 3)]
    answered = {d("CABLE_FOR_BENZO"): ["!=", 0]}
    return story_scene("2", s, size, "outerRoad",
        [{"do": "save"}, tell("storyText")],
        ["AtBenzo", "Toolbox", "Exit"],
        lamps + [
         character("NPCBenzo", "Benzo", feet(s["Benzo"])),
         area("AtBenzo", grow(s["Benzo"], 6), [
             say("sayBenzo1", "Benzo"),
             say("sayBenzo2", "Benzo"),
             item(CABLE,
                  used=[take(CABLE), say("sayBenzoThanks", "Benzo"), show("LampLit1"), show("LampLit2"),
                        show("LampLit3"), give(PLIERS), set_field(d("CABLE_FOR_BENZO"), 1), say("sayBenzoMira", "Benzo")],
                  refused=[say("sayBenzoShrug", "Benzo"), set_field(d("CABLE_FOR_BENZO"), 2)])], when={d("CABLE_FOR_BENZO"): 0}),
         area("AtBenzoAgain", grow(s["Benzo"], 6), [say("sayBenzoBusy", "Benzo")], when=answered),
         area("Toolbox", at_thing(s["Toolbox"]), [tell("toolboxText"), give(PLIERS)], when={"lacksItem": PLIERS}),
         area("ToolboxAgain", at_thing(s["Toolbox"]), [tell("toolboxEmptyText")], when={"hasItem": PLIERS}),
         area("Exit", s["Exit"], [
             say("sayBenzoFirst", ME, {d("CABLE_FOR_BENZO"): 0}),
             say("sayRoadDark", ME, {d("CABLE_FOR_BENZO"): 2})] +
             [only(a, answered) for a in go(3)])])


# --- Act 3 ------------------------------------------------------------------
def act3(s, size):
    gate = s["WireGate"]
    x, y, ww, hh = gate
    front = [x, y + hh, ww, 6]  # the courier touches the gate from the street below
    return story_scene("3", s, size, "gpu",
        [{"do": "save"}, tell("storyText")],
        # With the gate left shut the way round leads past Mira's glove.
        ["AtWireGate", {"area": "AtGlove", "when": {d("WIRE_CUT"): 2}}, "OpenDoor"],
        [gate_body("WireGate", gate),
         character("Walker1", "Clerk1", feet(s["Clerk1"])),
         character("Walker2", "Clerk2", feet(s["Clerk2"])),
         area("AtWireGate", front, [
             tell("gateText"),
             item(PLIERS,
                  used=[say("sayGateOpen"), remove("WireGate"), set_field(d("WIRE_CUT"), 1)],
                  refused=[say("sayLongWay"), set_field(d("WIRE_CUT"), 2)])], when={d("WIRE_CUT"): 0}),
         prop("Glove", "Assets/Story/Props/Glove.png", [s["Glove"][0] + 3, s["Glove"][1] + 4, 10, 8]),
         area("AtGlove", s["Glove"], [tell("gloveText"), hide("Glove")], once=True),
         area("OpenDoor", s["OpenDoor"], [say("sayOpenDoor")])],
        # The clerks walk their rounds, half asleep: each mumbles where it is.
        touch=[{"node": clerk, "radius": 14, "cooldown": 60, "actions": [say("sayClerkSleep", clerk)]}
               for clerk in ("Clerk1", "Clerk2")])


# --- Act 4 ------------------------------------------------------------------
def act4(s, size):
    sx, sy, _, _ = s["Shelf3"]
    return story_scene("4", s, size, "gpu",
        [{"do": "save"}, set_field(d("LETTER_READ"), 0), tell("storyText")],
        ["Shelf1", "Shelf3", "MainEntrance"],
        [area("Shelf1", at_thing(s["Shelf1"]), [tell("shelf1Text")]),
         area("Shelf2", at_thing(s["Shelf2"]), [tell("shelf2Text")]),
         # The letter lies on the middle board of the shelf, for all to see.
         prop("Letter", "Assets/Story/Props/Letter.png", [sx + TILE + 3, sy + 10, 10, 7], z=2),
         area("Shelf3", at_thing(s["Shelf3"]), [tell("letterText"), hide("Letter"), give(LETTER),
                                                set_field(d("LETTER_READ"), 1)],
              when={d("LETTER_READ"): 0}),
         area("Shelf3Again", at_thing(s["Shelf3"]), [tell("letterAgainText")], when={d("LETTER_READ"): 1}),
         area("MainEntrance", s["MainEntrance"], [
             say("sayLookFirst", ME, {d("LETTER_READ"): 0}),
             say("sayMainEntrance", ME, {d("LETTER_READ"): 1})])])


# --- Act 5 ------------------------------------------------------------------
def counted(walker):
    return {"node": walker, "radius": 12, "cooldown": 90, "actions": [
        say("sayCounted", walker), set_field(d("COUNTED"), 1), place(feet(SPOTS5["Start"]))]}


SPOTS5 = {}


def act5(s, size):
    SPOTS5.update(s)
    joined = {"isColFollowing": 1}
    return story_scene("5", s, size, "gpu",
        [{"do": "save"}, set_field(d("COUNTED"), 0), tell("storyText")],
        ["AtColorful", "Workshop"],
        [character("NPCColorful", "Colorful", feet(s["Colorful"])),
         character("Walker1", "Walker1", feet(s["Walker1"])),
         character("Walker2", "Walker2", feet(s["Walker2"])),
         character("Walker1", "Walker3", feet(s["Walker3"])),
         area("AtColorful", grow(s["Colorful"], 6), [
             say("sayColorful1", "Colorful"),
             say("sayColorfulCounted", "Colorful", {d("COUNTED"): 1}),
             say("sayColorfulClean", "Colorful", {d("COUNTED"): 0}),
             say("sayColorful2", "Colorful"),
             set_field("isColInTeam", 1),
             follow("Colorful")], once=True),
         area("Workshop", at_thing(s["Workshop"]), [
             say("sayFindColorful", ME, {"isColFollowing": 0})] + [only(a, joined) for a in go(6)])],
        touch=[counted("Walker1"), counted("Walker2"), counted("Walker3")])


# --- Act 6 ------------------------------------------------------------------
def act6(s, size):
    talked = {d("PACKET_PAINTED"): ["!=", 0]}
    return story_scene("6", s, size, "colorfulshouse",
        [{"do": "save"}, set_field(d("PACKET_PAINTED"), 0), tell("storyText")],
        ["AtColorful", "Exit"],
        [character("NPCColorful", "Colorful", feet(s["Colorful"])),
         character("Walker1", "Walker1", feet(s["Walker1"])),
         area("AtColorful", grow(s["Colorful"], 6), [
             say("sayColorful1", "Colorful"),
             call("Colorful", "reachInLeftArm"),
             say("sayColorfulKey", "Colorful"),
             give(DRAWING),
             call("Colorful", "reachOutLeftArm"),
             choice("choiceYes", "choiceNo",
                    [set_field(d("PACKET_PAINTED"), 1), say("sayPainted", "Colorful")],
                    [set_field(d("PACKET_PAINTED"), 2), say("sayNotPainted", "Colorful")]),
             say("sayColorfulGo", "Colorful"),
             follow("Colorful")], when={d("PACKET_PAINTED"): 0}),
         area("Paint1", at_thing(s["Paint1"]), [tell("paintText")]),
         area("Paint2", at_thing(s["Paint2"]), [tell("paintText")]),
         area("Exit", s["Exit"], [say("saySpeakFirst", ME, {d("PACKET_PAINTED"): 0})] + [only(a, talked) for a in go(7)])],
        touch=[{"node": "Walker1", "radius": 12, "cooldown": 240, "actions": [say("sayClerk", "Walker1")]}])


# --- Act 7 ------------------------------------------------------------------
def act7(s, size):
    gone = {d("MITE_GONE"): 1}
    gx, gy, gw, gh = s["Mite"]
    track = [gx, gy, 5 * TILE, gh]  # the mite runs along the garage's back wall
    return story_scene("7", s, size, "cudaAlternative",
        [{"do": "save"}, set_field(d("MITE_GONE"), 0), tell("storyText"), follow("Colorful")],
        ["Garage", "MiteTrack", "Exit"],
        [character("NPCColorful", "Colorful", feet(s["Player"])),
         character("NPCCuda", "Cuda", feet(s["Cuda"])),
         character("WalkerEnemy", "Mite", feet(s["Mite"])),
         character("Walker2", "Watch", feet(s["Watch"])),
         character("Walker1", "Walker1", feet(s["Walker1"])),
         character("Walker2", "Walker2", feet(s["Walker2"])),
         area("Garage", grow(s["Garage"], 4), [say("sayCuda1", "Cuda")], when={d("MITE_GONE"): 0}),
         area("GarageAgain", grow(s["Garage"], 4), [say("sayCudaWait", "Cuda")], when=gone),
         area("MiteTrack", track, [
             call("Mite", "onHit"), set_field(d("MITE_GONE"), 1), say("sayMiteGone"),
             say("sayCuda2", "Cuda"), set_field("isCudInTeam", 1)], when={d("MITE_GONE"): 0}),
         area("Exit", s["Exit"], [say("sayHelpCuda", ME, {d("MITE_GONE"): 0})] + [only(a, gone) for a in go(8)])],
        touch=[{"node": "Watch", "radius": 22, "cooldown": 300, "actions": [
            say("sayClerkPainted", "Watch", {d("PACKET_PAINTED"): 1}),
            say("sayClerkPacket", "Watch", {d("PACKET_PAINTED"): ["!=", 1]})]}])


# --- Act 8 ------------------------------------------------------------------
def act8(s, size):
    chosen = {d("GUIDE"): ["!=", 0]}
    ask = choice("choiceCuda", "choiceBenzo",
                 [set_field(d("GUIDE"), 1), say("sayCudaGo", "Cuda"), set_field("isCudaAnimation", 1),
                  call("Cuda", "startWalkLeft"), wait_still("Cuda"), set_field("isCudaAnimation", 0)],
                 [set_field(d("GUIDE"), 2), say("sayCudaAlone", "Cuda"), set_field("isCudaAnimation", 1),
                  call("Cuda", "startWalkLeft"), wait_still("Cuda"), set_field("isCudaAnimation", 0),
                  say("sayBenzoGo", "Benzo"), follow("Benzo")])
    return story_scene("8", s, size, "cudaAlternative",
        [{"do": "save"}, set_field(d("GUIDE"), 0), set_field(d("TALKED_BENZO"), 0),
         set_field(d("TALKED_CUDA"), 0), tell("storyText")],
        ["AtBenzo", "AtCuda", "Arch"],
        [character("NPCColorful", "Colorful", feet(s["Colorful"])),
         character("NPCBenzo", "Benzo", feet(s["Benzo"])),
         character("CudaWalk", "Cuda", feet(s["Cuda"])),
         area("AtColorful", grow(s["Colorful"], 6), [say("sayColorful", "Colorful")]),
         area("AtBenzo", grow(s["Benzo"], 6), [
             say("sayBenzoKind", "Benzo", {d("CABLE_FOR_BENZO"): 1}),
             say("sayBenzoCold", "Benzo", {d("CABLE_FOR_BENZO"): ["!=", 1]}),
             set_field(d("TALKED_BENZO"), 1),
             only(ask, {d("TALKED_CUDA"): 1})], when={d("GUIDE"): 0}),
         area("AtCuda", grow(s["Cuda"], 4), [
             say("sayCuda", "Cuda"),
             set_field(d("TALKED_CUDA"), 1),
             only(ask, {d("TALKED_BENZO"): 1})], when={d("GUIDE"): 0}),
         area("Arch", s["Arch"], [say("sayTalkFirst", ME, {d("GUIDE"): 0}),
                                  only(say("sayArch"), chosen),
                                  only(scene("Scenes/MiniGames/Maze"), chosen)])])


# --- Act 8a -----------------------------------------------------------------
def act8a(s, size):
    won, lost = {d("MAZE"): 1}, {d("MAZE"): 2}
    cuda, benzo = {d("GUIDE"): 1}, {d("GUIDE"): 2}
    return story_scene("8a", s, size, "ram2",
        [{"do": "noteLives", "field": d("LIVES"), "when": {d("LIVES"): 0}}, {"do": "save"},
         {"do": "music", "path": F.track("gpu"), "when": lost},
         hide("Cuda", {d("GUIDE"): ["!=", 1]}), hide("Benzo", {d("GUIDE"): ["!=", 2]}),
         tell("storyTextWon", won), tell("storyTextLost", lost),
         say("sayCudaWon", "Cuda", {d("GUIDE"): 1, d("MAZE"): 1}),
         say("sayCudaLost", "Cuda", {d("GUIDE"): 1, d("MAZE"): 2}),
         say("sayBenzoWon", "Benzo", {d("GUIDE"): 2, d("MAZE"): 1}),
         say("sayBenzoLost", "Benzo", {d("GUIDE"): 2, d("MAZE"): 2}),
         hide("Benzo"),
         tell("benzoLeftText", {d("GUIDE"): 2, d("MAZE"): 2})],
        ["AtHeart", "AtTable"],
        [character("NPCCuda", "Cuda", feet(s["Companion"])),
         character("NPCBenzo", "Benzo", feet(s["Companion"])),
         {"instance": "Scenes/Story/Heart", "name": "Heart", "properties": {"position": feet(s["Heart"])}},
         {"instance": "Scenes/Story/ThoughtTransfer", "name": "Table", "properties": {"position": feet(s["Table"])}},
         area("AtHeart", grow(s["Heart"], 4), [tell("heartText", {d("LIVES"): 4}), tell("heartLostText", {d("LIVES"): ["<", 4]})]),
         area("BoltedDoor", at_thing(s["BoltedDoor"]), [say("sayDoorLocked")]),
         area("AtTable", grow(s["Table"], 8), [
             call("Table", "show"), tell("tableText"), say("sayTable"), set_field(d("THOUGHT_SENT"), 1),
             scene("Scenes/MiniGames/ThoughtTransferGame/ThoughtTransferGame")], once=True)])


def choice_scene():
    """The question with two answers: its text box and the two buttons above it."""
    box = {"instance": "Scenes/UI/ItemUseTextBox", "name": "ChoiceTextBox"}
    def button(name, x):
        return {"name": name, "type": "Button", "properties": {"position": [x, 0], "size": [64, 22], "minSize": [64, 22]}}
    # Its answers take the keyboard focus once the question is read.
    return {"name": "StoryChoice", "class": "StoryChoice", "properties": {"layer": 6, "navigable": True}, "children": [
        box,
        {"name": "MargConChoice", "type": "Control", "properties": {"position": [4, 146], "size": [136, 22]}, "children": [
            button("ButFirst", 0), button("ButSecond", 72)]},
        {"name": "AudButton", "type": "AudioPlayer", "properties": {"stream": "Assets/Sound/Effects/AudButton.wav"}}]}


w("data/Scenes/UI/StoryChoice.json", choice_scene())
for act, build in [("1", act1), ("2", act2), ("3", act3), ("4", act4), ("5", act5), ("6", act6),
                   ("7", act7), ("8", act8), ("8a", act8a)]:
    write_act(act, build)
