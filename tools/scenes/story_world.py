# Writes the story world's scene files: the courier, the story characters,
# the HUD, the item prompt and the chapter 2 courtyard.
# Run from the repository root: python3 tools/scenes/story_world.py
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "facts"))
import game_facts as F
from common import write_scene as w
from story_kit import *

YELLOW = [255, 205, 117]
INK = [26, 28, 44]
PAPER = [26, 28, 44, 240]

def key(t, v):
    return [t, v]

def frames(seq, each=0.15, loop=True, path="../Sprite"):
    return {"length": each * len(seq), "loop": loop, "tracks": [
        {"path": path, "property": "frame", "keys": [key(i * each, f) for i, f in enumerate(seq)]}]}

# Frames of every person strip: 0 idle, 1 blinking, 2-3 down, 4-5 up, 6-7 left, 8-9 right.
WALKS = {"Down": [2, 3], "Up": [4, 5], "Left": [6, 7], "Right": [8, 9]}

def idle_clip(standing=0, blinking=1):
    return {"length": 2.6, "loop": True, "tracks": [
        {"path": "../Sprite", "property": "frame", "keys": [key(0, standing), key(2.4, blinking), key(2.55, standing)]}]}

def person_sprite(texture, hframes=10):
    # The feet stand on the node's position, so a spot's floor is where they stand.
    return {"name": "Sprite", "type": "Sprite", "properties": {"texture": texture, "hframes": hframes, "offset": [0, -7]}}

def feet_shape():
    return {"name": "Shape", "type": "CollisionShape", "properties": {"shape": {"type": "rect", "size": [8, 5]}, "position": [0, -2]}}

def emitters(name, at, colour):
    return {"name": name, "type": "Node2D", "properties": {"position": at}, "children": [
        {"name": "Left", "type": "Particles", "properties": {"color": colour, "amount": 4, "spread": 4}},
        {"name": "Right", "type": "Particles", "properties": {"color": colour, "amount": 4, "spread": -4}}]}

# ------------------------------------------------------------------ courier
# The courier's strip has three more frames: 10 standing with its back to us,
# 11 and 12 blinking while it stands facing left and right (their standing
# frames are the walks' feet-together frames 7 and 9). "idle" faces down.
COURIER_IDLES = {"idle": idle_clip(), "idleUp": frames([10], 1.0),
                 "idleLeft": idle_clip(7, 11), "idleRight": idle_clip(9, 12)}
w("data/Scenes/Story/SidePlayer.json", {
    "name": "SidePlayer", "class": "SidePlayer", "properties": {"layer": 2, "mask": 1}, "children": [
        person_sprite("Assets/Story/Characters/Courier.png", 13),
        feet_shape(),
        {"name": "AniBody", "type": "AnimationPlayer", "properties": {"clips": dict(
            list(COURIER_IDLES.items()) + [("walk" + d, frames(f, 0.18)) for d, f in WALKS.items()])}},
        {"name": "ZoomCamera", "class": "ZoomCamera", "properties": {"position": [0, -8]}}]})

# --------------------------------------------------------------- characters
EYES = {
    "eyesBlinking": {"length": 2.2, "loop": True, "tracks": [
        {"path": "../SpriteEyes", "property": "visible", "keys": [key(0, False), key(1.9, True), key(2.05, False)]}]},
    "hide": {"length": 1.0, "loop": True, "tracks": [{"path": "../SpriteEyes", "property": "visible", "keys": [key(0, False)]}]},
}

# Colorful's strip has five more frames for her reach into the cupboard above
# her: 10-11 her back to us, the left arm going up into it; 12-13 the arm
# coming down with Mira's drawing; 14 facing us, holding it up.
REACH_FRAMES = {"Colorful": {"in": [10, 11, 11], "out": [12, 13, 14], "hframes": 15}}
# Mira's strip has two more frames, 10-11: asleep, sitting with her head
# bowed, breathing in and out. She never reaches; the strip is only longer.
LONGER_STRIPS = {"Mira": 12}

def body_clips(kind, art=None):
    clips = {"idle": frames([0], 1.0), "IdleWalk": frames([2, 0, 3, 0], 0.2)}
    for d, f in WALKS.items():
        clips["tdWalk" + d] = frames(f, 0.2)
    if kind == "SideAnimationCuda":
        clips["walkLeft"] = frames(WALKS["Left"], 0.25)
        clips["walkRight"] = frames(WALKS["Right"], 0.25)
    if kind == "TDNPCVulcan":
        reach = REACH_FRAMES.get(art, {"in": [6, 7, 6], "out": [7, 6, 0]})
        clips["reachInLeftArm"] = frames(reach["in"], 0.2, loop=False)
        clips["reachOutLeftArm"] = frames(reach["out"], 0.2, loop=False)
    return clips

# The patrol walkers have no blue dirt: nothing of theirs would ever hide it.
PATROLS = ("TDNPC1", "TDNPC2")

def top_down(cls, name, art, lids, clips=None, lids_at=-7):
    texture = "Assets/Story/Characters/%s.png" % art
    dirt = [emitters("StompParticles", [0, 0], [148, 176, 194]),
            emitters("DirtParticles", [0, 0], [93, 39, 93])]
    if cls not in PATROLS:
        dirt.append(emitters("BlueDirtParticles", [0, 0], [65, 166, 246]))
    return {"name": name, "class": cls, "properties": {"layer": 4, "mask": 3}, "children": [
        person_sprite(texture, REACH_FRAMES.get(art, {}).get("hframes", LONGER_STRIPS.get(art, 10))),
        {"name": "SpriteEyes", "type": "Sprite", "properties": {"texture": lids, "offset": [0, lids_at], "visible": False}},
        feet_shape()] + dirt + [
        {"name": "AniBody", "type": "AnimationPlayer", "properties": {"clips": clips or body_clips(cls, art)}},
        {"name": "AniEyes", "type": "AnimationPlayer", "properties": {"clips": EYES}},
        {"instance": "Scenes/UI/CharacterTextBox", "properties": {"position": [0, 4]}}]}

PEOPLE = [
    ("NPCColorful", "TDNPCVulcan", "Colorful"),
    ("NPCCuda", "TDNPCBenzo", "Cuda"),
    ("NPCBenzo", "TDNPCBenzo", "Benzo"),
    ("NPCVulcan", "TDNPCVulcan", "Vulcan"),
    ("CudaWalk", "SideAnimationCuda", "Cuda"),
    ("Walker1", "TDNPC1", "Walker1"),
    ("Walker2", "TDNPC2", "Walker2"),
]
for scene_name, cls, art in PEOPLE:
    w("data/Scenes/Story/Characters/%s.json" % scene_name,
      top_down(cls, scene_name, art, "Assets/Story/Characters/Lids.png"))

# Mira standing (NPCMira) and asleep (NPCMiraAsleep): asleep her "idle" is
# the slow breath, and her bowed face, with the lids, sits two rows lower.
MIRA_ASLEEP = {"idle": {"length": 3.0, "loop": True, "tracks": [
    {"path": "../Sprite", "property": "frame", "keys": [key(0, 10), key(1.6, 11)]}]}}
w("data/Scenes/Story/Characters/NPCMira.json",
  top_down("TDNPCVulcan", "NPCMira", "Mira", "Assets/Story/Characters/Lids.png"))
w("data/Scenes/Story/Characters/NPCMiraAsleep.json",
  top_down("TDNPCVulcan", "NPCMiraAsleep", "Mira", "Assets/Story/Characters/Lids.png",
           clips=MIRA_ASLEEP, lids_at=-5))

w("data/Scenes/Story/Characters/WalkerEnemy.json", {
    "name": "WalkerEnemy", "class": "WalkerEnemy", "properties": {"layer": 4, "mask": 1}, "children": [
        {"name": "Sprite", "type": "Sprite", "properties": {"texture": "Assets/Story/Characters/WalkerEnemy.png", "hframes": 4, "offset": [0, -5]}},
        {"name": "Shape", "type": "CollisionShape", "properties": {"shape": {"type": "rect", "size": [10, 8]}, "position": [0, -4]}},
        {"name": "AniBody", "type": "AnimationPlayer", "properties": {"clips": {
            "walk": frames([0, 1], 0.25),
            "die": frames([2, 3, 3], 0.2, loop=False)}}}]})

w("data/Scenes/Story/Heart.json", {
    "name": "Heart", "class": "Heart", "properties": {"texture": "Assets/UI/Heart.png", "hframes": 2}, "children": [
        {"name": "LostHeart", "type": "Sprite", "properties": {"texture": "Assets/UI/Heart.png", "hframes": 2, "frame": 1, "visible": False}, "children": [
            {"name": "AniLost", "type": "AnimationPlayer", "properties": {"clips": {
                "lostHeart": {"length": 0.8, "tracks": [{"path": "..", "property": "visible", "keys": [key(0, True), key(0.2, False), key(0.4, True), key(0.6, False), key(0.8, True)]}]}}}}]},
        {"name": "AniHeart", "type": "AnimationPlayer", "properties": {"clips": {
            "fade": {"length": 0.4, "tracks": [{"path": "..", "property": "visible", "keys": [key(0, True), key(0.1, False), key(0.2, True), key(0.3, False)]}]}}}}]})

w("data/Scenes/Story/ThoughtTransfer.json", {
    "name": "ThoughtTransfer", "class": "ThoughtTransfer", "children": [
        {"name": "TableSprite", "type": "Sprite", "properties": {"texture": "Assets/Story/ThoughtTransfer.png", "hframes": 58, "offset": [0, -8]}},
        {"name": "AniTable", "type": "AnimationPlayer", "properties": {"clips": {
            "appear": {"length": 58 / 60.0, "tracks": [{"path": "../TableSprite", "property": "frame", "keys": [key(i / 60.0, i) for i in range(58)]}]},
            "disappear": {"length": 58 / 60.0, "tracks": [{"path": "../TableSprite", "property": "frame", "keys": [key(i / 60.0, 57 - i) for i in range(58)]}]}}}}]})

# ---------------------------------------------------------------------- HUD
def icon_button(name, texture, at, **keys):
    """keys: hotkeys (keys and pad buttons that press it), cancel or cancelWhile (Escape presses it)."""
    props = {"position": at, "size": [18, 18], "minSize": [18, 18], "texture": texture}
    props.update(keys)
    return {"name": name, "type": "Button", "properties": props}

def label(name, at, size, text_colour=None, wrap=False, font=None, align=None):
    props = {"position": at, "size": size, "minSize": size}
    if text_colour: props["color"] = text_colour
    if wrap: props["autowrap"] = True
    if font: props["font"] = font
    if align: props["align"] = align
    return {"name": name, "type": "Label", "properties": props}

def panel(name, at, size, children, visible=True, colour=PAPER, navigable=False):
    props = {"position": at, "size": size, "color": colour, "border": YELLOW, "visible": visible}
    if navigable: props["navigable"] = True  # its buttons take the keyboard focus while it is open
    return {"name": name, "type": "Panel", "properties": props, "children": children}

def text_button(name, at, size, **keys):
    props = {"position": at, "size": size, "minSize": size}
    props.update(keys)
    return {"name": name, "type": "Button", "properties": props}

CLOSE = "Assets/Story/UI/ButClose.png"
# Items.png: an empty slot, then each item's picture by its number.
ITEM_FRAMES = 1 + max(n for n, _, _ in F.ITEMS)
# Each slot shows its item; the button over it opens the item's picture (the
# HUD enables it only while the slot holds an item that has one).
slots = []
for i in range(20):
    slots.append({"name": "Slot%d" % i, "type": "TextureRect", "properties": {
        "position": [6 + (i % 5) * 25, (i // 5) * 25], "size": [24, 24], "texture": "Assets/Story/UI/Items.png", "hframes": ITEM_FRAMES},
        "children": [{"name": "ButSlot", "type": "Button", "properties": {
            "size": [24, 24], "minSize": [24, 24], "texture": "Assets/Story/UI/ButSlot.png", "disabled": True}}]})

def popup_picture(name, texture, hframes, frame, close, info=True):
    kids = [{"name": "Picture", "type": "TextureRect", "properties": {"position": [34, 6], "size": [48, 48], "texture": texture, "hframes": hframes, "frame": frame}},
            icon_button(close, CLOSE, [96, 2], cancel=True)]
    if info:
        kids.append(label("LabInfo", [6, 60], [104, 60], wrap=True))
    return {"name": name, "type": "Control", "properties": {"size": [116, 124]}, "children": kids}

def item_picture(name, frame, close):
    """An item of the inventory popup: its picture, name and a line about it."""
    return {"name": name, "type": "Control", "properties": {"size": [116, 124]}, "children": [
        {"name": "Picture", "type": "TextureRect", "properties": {"position": [34, 6], "size": [48, 48], "texture": "Assets/Story/UI/Items.png", "hframes": ITEM_FRAMES, "frame": frame}},
        icon_button(close, CLOSE, [96, 2], cancel=True),
        label("LabName", [6, 58], [104, 8], YELLOW, align="center"),
        label("LabInfo", [6, 70], [104, 50], wrap=True, align="center")]}

def portrait(art):
    return "Assets/Story/Characters/%s.png" % art

w("data/Scenes/UI/UICanvas.json", {
    "name": "UICanvas", "class": "UICanvas", "properties": {"layer": 4}, "children": [
        # A panel closes as it opened, with its button; Escape does the same.
        icon_button("ButMap", "Assets/Story/UI/ButMap.png", [2, 2], hotkeys=["M", "Pad Y"], cancelWhile="../MapCanvas"),
        icon_button("ButInv", "Assets/Story/UI/ButInv.png", [22, 2], hotkeys=["I", "Pad X"], cancelWhile="../InvCanvas"),
        icon_button("ButKnow", "Assets/Story/UI/ButKnow.png", [42, 2], hotkeys=["K", "Pad Back"], cancelWhile="../KnowCanvas"),
        icon_button("ButItemCrystal", "Assets/Story/UI/ButItemCrystal.png", [104, 2]),
        icon_button("ButHome", "Assets/Story/UI/ButHome.png", [124, 2], hotkeys=["H", "Pad Start"]),
        panel("MapCanvas", [4, 22], [136, 294], [
            label("LabMap", [4, 3], [128, 8], YELLOW, align="center"),
            {"name": "Picture", "type": "TextureRect", "properties": {"position": [4, 12], "size": [128, 276], "texture": "Assets/Story/UI/CityMap.png"}},
            {"name": "SurivSprite", "type": "TextureRect", "properties": {"size": [8, 8], "texture": "Assets/Story/UI/Marker.png", "visible": False}, "children": [
                {"name": "ColorfulSprite", "type": "TextureRect", "properties": {"position": [-5, 6], "size": [5, 5], "texture": "Assets/Story/UI/MarkerColorful.png"}},
                {"name": "CudaSprite", "type": "TextureRect", "properties": {"position": [8, 6], "size": [5, 5], "texture": "Assets/Story/UI/MarkerCuda.png"}}]}], visible=False),
        panel("InvCanvas", [4, 22], [136, 294], [
            label("LabInv", [4, 3], [128, 8], YELLOW, align="center"),
            {"name": "Slots", "type": "Control", "properties": {"position": [0, 18], "size": [136, 100]}, "children": slots},
            label("LabEmpty", [6, 124], [124, 8], align="center"),
            panel("InvPopUp", [10, 136], [116, 124], [
                item_picture("SpriteKey", 1, "ButKeyClose"),
                item_picture("SpriteCables", 2, "ButCabClose"),
                item_picture("SpritePliers", 3, "ButPliClose"),
                item_picture("SpritePacket", F.item("PACKET"), "ButPacClose"),
                item_picture("SpriteLetter", F.item("LETTER"), "ButLetClose"),
                item_picture("SpriteDrawing", F.item("DRAWING"), "ButDraClose"),
                item_picture("SpriteBadge", F.item("BADGE"), "ButBadClose")], visible=False)], visible=False, navigable=True),
        panel("KnowCanvas", [4, 22], [136, 294], [
            label("LabKnow", [4, 3], [128, 8], YELLOW, align="center"),
            label("LabNone", [8, 24], [120, 40], wrap=True, align="center"),
            text_button("ButKnowCol", [18, 20], [100, 18]),
            text_button("ButKnowCuda", [18, 42], [100, 18]),
            text_button("ButKnowBenzo", [18, 64], [100, 18]),
            panel("KnowPopUp", [10, 92], [116, 130], [
                popup_picture("SpriteCol", portrait("Colorful"), 10, 0, "ButColClose"),
                popup_picture("SpriteCuda", portrait("Cuda"), 10, 0, "ButCudClose"),
                popup_picture("SpriteBenzo", portrait("Benzo"), 10, 0, "ButBenClose")], visible=False)], visible=False, navigable=True),
        {"name": "AudButton", "type": "AudioPlayer", "properties": {"stream": "Assets/Sound/Effects/AudButton.wav"}},
        {"instance": "Scenes/UI/StoryTextBox", "name": "TextBox"}]})

# -------------------------------------------------------------- item prompt
w("data/Scenes/UI/ItemUseScreen.json", {
    "name": "ItemUseScreen", "class": "ItemUseScreen", "properties": {"layer": 6, "navigable": True}, "children": [
        {"instance": "Scenes/UI/ItemUseTextBox"},
        {"name": "MargConExist", "type": "HBoxContainer", "properties": {"position": [10, 290], "size": [124, 18], "separation": 4}, "children": [
            text_button("ButYes", [0, 0], [60, 18]), text_button("ButNo", [0, 0], [60, 18], cancel=True)]},
        {"name": "MargConMissing", "type": "HBoxContainer", "properties": {"position": [32, 290], "size": [80, 18]}, "children": [
            text_button("ButProceed", [0, 0], [80, 18])]}]})

# ------------------------------------------------------- chapter 2, act 1
def behind(spot, dx):
    """A companion's place by the gate, in the street below the courier."""
    x, y = feet(spot)
    return [x + dx, y + 14]


spots = read_map("chapter2act1")
w("data/Scenes/Chapter2Act1.json", {
    "name": "Chapter2Act1", "class": "ChapterCoreCode",
    "properties": {"section": "Chapter2Act1", "music": F.track("gpu"),
                   # After the opening text: how the thought sent from the
                   # cellar arrived (the thought-transfer level's result).
                   "onEnter": [dict(speech("NPCColorful", "sayThoughtWhole"), when={"decisions[%d]" % F.decision("MAZE"): 1}),
                               dict(speech("NPCColorful", "sayThoughtBroken"), when={"decisions[%d]" % F.decision("MAZE"): 2})],
                   "route": ["Terminal", "Crates", "Stair", "Pond", "KeyDoor"]},
    "children": [
        story_map("Chapter2Act1"),
        # Each area lies on its thing and a little round it, so it is met
        # from every open side.
        area("Terminal", grow(spots["Terminal"], 4), [text("terminalText")], once=True),
        area("Crates", grow(spots["Crates"], 4), [text("keyFoundText"), give(F.item("BRASS_KEY"))], once=True),
        # The door is the way on: down to the night shift's counting floor,
        # Gyra's level, in chapter 1; in a later chapter (the level won)
        # straight up into the record hall.
        area("KeyDoor", grow(spots["KeyDoor"], 4), [item(F.item("BRASS_KEY"), used=[
            text("doorOpenText"), set_field("acts[1]", 2),
            dict(scene("Scenes/MiniGames/Level1"), when={"chapter": ["<=", 1]}),
            dict(scene("Scenes/Chapter2Act2"), when={"chapter": [">=", 2]})])]),
        area("Stair", spots["Stair"], [text("stairText")]),
        area("Pond", grow(spots["Pond"], 4), [speech("NPCColorful", "pondText")], once=True),
        character("Walker1", "Walker1", feet(spots["Walker1"])),
        character("Walker2", "Walker2", feet(spots["Walker2"])),
        # The companions come in by the garden gate behind the courier and
        # wait there until its trail reaches back to them.
        character("NPCColorful", "NPCColorful", behind(spots["Player"], -10)),
        character("NPCCuda", "NPCCuda", behind(spots["Player"], 10)),
        side_player(feet(spots["Player"])),
        hud(), item_prompt(), music()]})
