# -*- coding: utf-8 -*-
# The facts of the game that its C++, its scene writers and its docs share:
# what each entry of `decisions` means and may hold, the items, the story's
# scenes in the order they are reached, the chapters and the music tracks.
# Edit them here only; tools/facts/write_facts.py writes them out
# (game/state/GameFacts.hpp, cmake/Tracks.cmake and the tables of
# docs/story.md), and the scene writers import this module.

# The chapter levels, Scenes/MiniGames/Level0 to Level<CHAPTERS - 1>;
# `chapter` counts the levels won, so CHAPTERS means the game is won.
CHAPTERS = 7

# The acts of a chapter's story: Scenes/Chapter<c>Act1 to Act<LAST_ACT> at most.
LAST_ACT = 8

# number, name in code, what it is.
ITEMS = [
    (1, "BRASS_KEY", "the brass key, found in the archive (chapter 2)"),
    (2, "CABLE", "the cable, found on the outer road (act 1), handed to Benzo in act 2"),
    (3, "PLIERS", "the pliers, from Benzo or his toolbox (act 2), for the wired gate (act 3)"),
    (4, "PACKET", "the sealed packet the courier carries from the first act (painted or not in act 6)"),
    (5, "LETTER", "Mira's letter, found on the shelf of the open house (act 4)"),
    (6, "DRAWING", "Mira's drawing of the maze, from Colorful (act 6)"),
    (7, "BADGE", "Mira's courier badge, from her drawer in the record hall (chapter 2, act 2)"),
]

# Each entry of `decisions`: index, name in code, the values it may hold
# (lowest, highest) with names for those the code tests, who sets it, and
# what it is read for. A saved value outside its range is a bad member.
DECISIONS = [
    (0, "BRIDGE_WAY", (0, 2), {1: "JUMP", 2: "LADDER"},
     "chapter 3, act 1: 1 the courier jumped the broken bridge, 2 climbed down the rope ladder",
     "where the market under the bridges is reached; what Cuda and the gate warden say in act 3"),
    (1, "WENT_INSIDE", (0, 2), {}, "1 by the open-door sentence (act 3)", "the courier went inside"),
    (2, "GUIDE", (0, 2), {1: "CUDA", 2: "BENZO"}, "act 8 choice: 1 Cuda, 2 Benzo", "the guide into the maze"),
    (3, "MAZE", (0, 2), {1: "WON", 2: "LOST"},
     "maze result screen: 1 won, 2 lost; later the thought-transfer result",
     "read by act 8a and the HUD's knowledge panel"),
    (4, "CABLE_FOR_BENZO", (0, 2), {}, "act 2: 1 cable given to Benzo, 2 not",
     "Benzo's light on the road; his line in act 8"),
    (5, "WIRE_CUT", (0, 2), {}, "act 3: 1 wire cut, 2 the long way round", "which way led to the open door"),
    (6, "PACKET_PAINTED", (0, 2), {}, "act 6: 1 Colorful painted the packet, 2 not",
     "what the clerk at the tower says in act 7"),
    (7, "THOUGHT_SENT", (0, 1), {}, "act 8a: 1 when the thought-transfer table is used",
     "the story has reached chapter 2"),
    (8, "LETTER_READ", (0, 1), {}, "act 4: 1 once Mira's letter is read (cleared on entering)",
     "the main entrance lets the courier out"),
    (9, "COUNTED", (0, 1), {}, "act 5: 1 when a clerk has counted the courier (cleared on entering)",
     "what Colorful says"),
    (10, "MITE_GONE", (0, 1), {}, "act 7: 1 when the glitch mite is gone (cleared on entering)",
     "Cuda joins; the street opens"),
    (11, "TALKED_BENZO", (0, 1), {}, "act 8: 1 once Benzo has spoken (cleared on entering)",
     "the choice comes after both"),
    (12, "TALKED_CUDA", (0, 1), {}, "act 8: 1 once Cuda has spoken (cleared on entering)",
     "the choice comes after both"),
    (13, "LIVES", (0, 4), {}, "act 8a: the lives the maze left plus one, noted on the first entry",
     "the heart lamp's text"),
    (14, "ARCHIVE_CARD", (0, 2), {1: "TAKEN", 2: "LEFT"}, "chapter 2, act 2: 1 Mira's record card taken, 2 left",
     "the night clerk in act 3; Vektor's bridges in chapter 3"),
]

# The story's later choices, saved as a list of their own after the first
# 157 members of the save (`choices`, members "157" to "166"): index, name
# in code, the values it may hold (lowest, highest) with names, who sets it,
# what it is read for. Entries not named here stay 0 (first start), 0 to 2.
CHOICE_SLOTS = 10
CHOICES = [
    (0, "GARDEN_PAINT", (0, 2), {1: "FINISHED", 2: "KEPT"},
     "chapter 4: 1 Mira's painting finished with Colorful, 2 kept as she left it",
     "the core's dark halls in chapter 6; the endings"),
    (1, "RACE_FAIR", (0, 2), {1: "FAIR", 2: "SHORTCUT"},
     "chapter 5: 1 Cuda raced fairly, 2 the shortcut through the counting hall", "chapter 6; the endings"),
    (2, "MIRA_WAKE", (0, 2), {1: "WOKEN", 2: "KEEPS_LIGHT"},
     "chapter 6: 1 Mira woken in the memory vault, 2 she keeps the light", "the endings"),
]

# The marks of later acts, kept in entries whose chapter 1 marks are cleared
# on entering their own acts (so they never meet): index, name, values, who
# sets it, what it is read for.
ACT_MARKS = [
    (8, "CARD_READ", (0, 1), "chapter 2, act 2: 1 once Mira's card is read (cleared on entering)",
     "the hall's far door lets the courier on"),
    (9, "CLERK_SPOKE", (0, 1), "chapter 2, act 3: 1 once the night clerk has spoken (cleared on entering)",
     "the roof stair lets the courier up"),
    (10, "KNOT_FOUND", (0, 1), "chapter 3, act 1: 1 once Mira's knot on the rail is found (cleared on entering)",
     "the broken bridge's question comes after it"),
    (11, "BADGE_SHOWN", (0, 1), "chapter 3, act 2: 1 when the lift keeper has seen Mira's badge (cleared on entering)",
     "the lift goes down; the way the last bridge is reached and the gate warden's line in act 3"),
    (12, "KEEPER_SPOKE", (0, 1), "chapter 3, act 2: 1 once the lift keeper has spoken (cleared on entering)",
     "the back stair lets the courier down"),
    (10, "WARDEN_SPOKE", (0, 1), "chapter 3, act 3: 1 once the gate warden has spoken (cleared on entering)",
     "Vektor's gate lets the courier through"),
    (8, "LOCK_TRIED", (0, 1), "chapter 4, act 1: 1 once the colour lock has been tried (cleared on entering)",
     "Cuda's word about the hedge maze comes once"),
    (9, "GATE_OPENED", (0, 1), "chapter 4, act 1: 1 when the colour lock knew the painted packet (cleared on entering)",
     "the glass gate opens; how the glasshouse is reached (act 2)"),
    (10, "TERRACE_SPOKE", (0, 1), "chapter 4, act 3: 1 once Colorful has spoken on the terrace (cleared on entering)",
     "her paint pots lead into her level"),
    (11, "CREW_SPOKE", (0, 1), "chapter 5, act 1: 1 once Cuda's old crew has spoken (cleared on entering)",
     "the flyover's underpass lets the courier on"),
    (13, "BIKE_MENDED", (0, 2), "chapter 5, act 2: 1 Cuda's bike mended with the cable or the pliers, "
     "2 patched with tape (cleared on entering)", "the race's question comes after it; Cuda's line at the start (act 3)"),
    (12, "START_SPOKE", (0, 1), "chapter 5, act 3: 1 once Cuda has spoken at the start line (cleared on entering)",
     "the start line leads into her level"),
    (11, "HEART_SPOKE", (0, 1), "chapter 6, act 3: 1 once Nullus has spoken before the heart (cleared on entering)",
     "the heart leads into his level"),
    (8, "FAREWELL_SAID", (0, 1), "an ending's closing scene: 1 once its last friend has spoken (cleared on entering)",
     "the way into the credits opens"),
]

# The endings, reached once every level is won (`chapter` CHAPTERS): the
# Story button leads into the closing scene of the one the saved answers
# choose, and its last area into the credits roll. Number, name in code,
# closing scene, title, what it is.
ENDINGS = [
    (1, "LIGHTS", "Scenes/Chapter7Act1", "Lights of Quorvantel",
     "the bright one: the city lit, Mira, Colorful, Cuda and the courier on Gyra's tower at dawn"),
    (2, "KEEPER", "Scenes/Chapter7Act2", "The keeper of the light",
     "the quiet one: the courier stays in the core beside Mira; the gate open for the next courier"),
    (3, "COUNTED", "Scenes/Chapter7Act3", "Counted",
     "the gray one: Gyra's towers blink on; the courier leaves by the memory gate, Mira's badge on it"),
]
CREDITS_SCENE = "Scenes/Credits"

# The kind or bold answers across the chapters that the bright ending counts:
# (list, name in code, value, what it is).
ENDING_KIND = [
    ("decisions", "CABLE_FOR_BENZO", 1, "the cable handed to Benzo"),
    ("decisions", "PACKET_PAINTED", 1, "the packet painted"),
    ("decisions", "ARCHIVE_CARD", 1, "Mira's card taken"),
    ("choices", "GARDEN_PAINT", 1, "Mira's painting finished"),
    ("choices", "RACE_FAIR", 1, "the race run fair"),
]

# Which ending: the first rule that holds, a rule holding when each of its
# terms (list, name, value) does and at least `kind` of ENDING_KIND do. The
# last rule has neither, so one always holds. Mira keeping the light outranks
# the rest (it is her choice); the shortcut through the counting hall with a
# plain packet left the courier counted, however kind the rest.
ENDING_RULES = [
    ("KEEPER", [("choices", "MIRA_WAKE", 2)], 0),
    ("COUNTED", [("choices", "RACE_FAIR", 2), ("decisions", "PACKET_PAINTED", 2)], 0),
    ("LIGHTS", [("choices", "MIRA_WAKE", 1)], 3),
    ("COUNTED", [], 0),
]


# The story's scenes in the order they are reached. The Story button opens
# the last one reached: a scene is reached when `chapter` (the levels won)
# is at least its `from`, the act counter of its chapter (`acts[chapter - 1]`)
# is at least its act (0: whatever the counter) and its mark (a decision by
# name, or None) is not 0. The archive courtyard (chapter 2, act 1) is where
# the thought transfer leads, still in chapter 1: its stair leads down into
# level 1, and chapter 2's story goes on after that level is won. The upper
# bridges (chapter 3, act 1) wait until the card question of chapter 2's
# hall is answered, so a player who won Gyri's level by Play first goes on
# with the story left off; the glass gate (chapter 4, act 1) waits likewise
# for the broken bridge of chapter 3 to be crossed, the race street
# (chapter 5, act 1) for Colorful to have spoken on the pond terrace, and the
# core's outer ring (chapter 6, act 1) for Cuda's word at the start line
# (chapter 6 clears no entry that its first act waits for).
# (scene, from, chapter, act, mark)
STORY = [
    ("Scenes/Chapter1Act1", 1, 1, 1, None),
    ("Scenes/Chapter1Act2", 1, 1, 2, None),
    ("Scenes/Chapter1Act3", 1, 1, 3, None),
    ("Scenes/Chapter1Act4", 1, 1, 4, None),
    ("Scenes/Chapter1Act5", 1, 1, 5, None),
    ("Scenes/Chapter1Act6", 1, 1, 6, None),
    ("Scenes/Chapter1Act7", 1, 1, 7, None),
    ("Scenes/Chapter1Act8", 1, 1, 8, None),
    ("Scenes/Chapter1Act8a", 1, 1, 8, "MAZE"),
    ("Scenes/Chapter2Act1", 1, 1, 0, "THOUGHT_SENT"),
    ("Scenes/Chapter2Act2", 2, 2, 2, None),
    ("Scenes/Chapter2Act3", 2, 2, 3, None),
    ("Scenes/Chapter3Act1", 3, 3, 1, "ARCHIVE_CARD"),
    ("Scenes/Chapter3Act2", 3, 3, 2, None),
    ("Scenes/Chapter3Act3", 3, 3, 3, None),
    ("Scenes/Chapter4Act1", 4, 4, 1, "BRIDGE_WAY"),
    ("Scenes/Chapter4Act2", 4, 4, 2, None),
    ("Scenes/Chapter4Act3", 4, 4, 3, None),
    ("Scenes/Chapter5Act1", 5, 5, 1, "TERRACE_SPOKE"),
    ("Scenes/Chapter5Act2", 5, 5, 2, None),
    ("Scenes/Chapter5Act3", 5, 5, 3, None),
    ("Scenes/Chapter6Act1", 6, 6, 1, "START_SPOKE"),
    ("Scenes/Chapter6Act2", 6, 6, 2, None),
    ("Scenes/Chapter6Act3", 6, 6, 3, None),
]

# When the story of a chapter is told and the chapter's level waits:
# (chapter, the act counter's chapter, the act it reaches). Chapter 1's ends
# on the courtyard's stair (acts[1] 2), chapter 2's at the roof door (acts[1] 4),
# chapter 3's at Vektor's gate (acts[2] 4), chapter 4's at Colorful's paint
# pots on the pond terrace (acts[3] 4), chapter 5's at the start line of
# Cuda's race (acts[4] 4), chapter 6's before the heart of the core (acts[5] 4).
# Once every level is won, the ending counts as told when its closing scene
# has led into the credits (acts[6] 2; a new save holds 1, 3 means the
# credits rolled to their end once): until then the Story button blinks.
STORY_DONE = [
    (1, 2, 2),
    (2, 2, 4),
    (3, 3, 4),
    (4, 4, 4),
    (5, 5, 4),
    (6, 6, 4),
    (7, 7, 2),
]

# Where the courier stands on the HUD's map of Quorvantel: chapter, the act
# counter of chapter 1 (`acts[0]`, which the map reads in every chapter),
# and the marker's place in the map panel, in pixels.
MAP_MARKERS = [
    (1, 1, 33, 203), (1, 2, 47, 225), (1, 3, 51, 225), (1, 4, 51, 225), (1, 5, 59, 225),
    (1, 6, 62, 220), (1, 7, 62, 214), (1, 8, 66, 209), (2, 1, 62, 203),
]

# The music, as the game names it under Assets/Sound/Music/ (the build
# makes each from audio/music/<name>.txt).
TRACKS = ["ram1", "ram2", "gpu", "colorfulshouse", "cudaAlternative", "outerRoad", "archive", "bridges",
          "garden", "lowcity", "core", "dawn", "MiniGames/miniGame1"]
MENU_TRACK = "ram1"        # the menus and the decision tree
RESULT_TRACK = "ram2"      # a minigame's result screen
CREDITS_TRACK = "outerRoad"  # the credits: the lonely road of the first act


def track(name):
    """The path the game asks for."""
    assert name in TRACKS, name
    return "Assets/Sound/Music/%s.mp3" % name


def decision(name):
    """The index of a decision by its name in code (a choice or an act's mark)."""
    for index, code, *_ in DECISIONS + ACT_MARKS:
        if code == name:
            return index
    raise KeyError(name)


def decision_value(name, value):
    """A value of a choice by its name: decision_value("GUIDE", "CUDA") is 1."""
    for _, code, _, values, *_ in DECISIONS:
        if code == name:
            for v, n in values.items():
                if n == value:
                    return v
    raise KeyError((name, value))


def choice_value(name, value):
    """A value of one of the later choices by its name: choice_value("MIRA_WAKE", "WOKEN") is 1."""
    for _, code, _, values, *_ in CHOICES:
        if code == name:
            for v, n in values.items():
                if n == value:
                    return v
    raise KeyError((name, value))


def choice(name):
    """The index of one of the story's later choices by its name in code."""
    for index, code, *_ in CHOICES:
        if code == name:
            return index
    raise KeyError(name)


def item(name):
    for number, code, _ in ITEMS:
        if code == name:
            return number
    raise KeyError(name)


def _entry(kind, name):
    return decision(name) if kind == "decisions" else choice(name)


def ending_scene(name):
    for _, code, scene, *_ in ENDINGS:
        if code == name:
            return scene
    raise KeyError(name)
