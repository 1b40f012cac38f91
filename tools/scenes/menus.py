# Writes the menu scene files: the main menu with its dialogs, the restart
# screen and the decision tree. Run from the repository root.
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "facts"))
import game_facts as F
from common import write_scene as w

YELLOW = [255, 205, 117]
# Dialog panels are opaque: nothing of the screen behind shows through them.
PANEL = {"color": [26, 28, 44, 255], "border": YELLOW}

def label(name, pos, size, align="left", color=None, wrap=False, font=None):
    p = {"position": pos, "size": size, "align": align}
    if color: p["color"] = color
    if wrap: p["autowrap"] = True
    if font: p["font"] = font
    return {"name": name, "type": "Label", "properties": p}

def hidden(node):
    node["properties"]["visible"] = False
    return node

def button(name, pos, size, text=None, **keys):
    """keys: cancel (Escape presses it), autofocus (the keyboard focus starts there)."""
    p = {"position": pos, "size": size, "minSize": size}
    if text: p["text"] = text
    p.update(keys)
    return {"name": name, "type": "Button", "properties": p}

def panel(pos, size, children):
    p = dict(PANEL)
    p.update({"position": pos, "size": size})
    return {"name": "Panel", "type": "Panel", "properties": p, "children": children}

def background(cam_x):
    return [
        {"name": "Background", "type": "Sprite", "properties": {"texture": "Assets/Menu/Background.png", "centered": False, "z": -10}},
        {"name": "Camera", "type": "Camera", "properties": {"position": [cam_x, 160]}},
        {"name": "AudButton", "type": "AudioPlayer", "properties": {"stream": "Assets/Sound/Effects/AudButton.wav"}},
        {"name": "BGMusic", "class": "BGMusic"}]

def dialog(cls, children):
    return {"name": cls, "class": cls, "properties": {"layer": 4, "modal": True}, "children": [
        {"name": "Dim", "type": "Panel", "properties": {"size": [144, 320], "color": [10, 10, 20, 160], "border": [10, 10, 20, 0]}},
        children]}

buttons = [button(n, [0, 0], [92, 22]) for n in ["ButPla", "ButStory", "ButDecisions", "ButLang", "ButSettings", "ButSave"]]
# The marker of what comes next: a yellow pixel square at each end of the
# Story button that blinks while the chapter's story is not yet told, and of
# the Play button once it is and the chapter's level waits (GameMenue shows them).
MARK = {"color": YELLOW + [255], "border": [26, 28, 44, 255], "visible": False}
for b in buttons[:2]:
    b["children"] = [
        {"name": "MarkLeft", "type": "Panel", "properties": dict(MARK, position=[5, 8], size=[6, 6])},
        {"name": "MarkRight", "type": "Panel", "properties": dict(MARK, position=[81, 8], size=[6, 6])}]
buttons.append(button("ButCredits", [0, 0], [92, 22]))

w("data/Scenes/GameMenue.json", {"name": "GameMenue", "class": "GameMenue", "children": background(72) + [
    {"name": "UI", "type": "CanvasLayer", "properties": {"layer": 1, "navigable": True}, "children": [
        {"name": "TitleShade", "type": "Panel", "properties": {"position": [8, 20], "size": [128, 50], "color": [26, 28, 44, 200], "border": [59, 93, 201, 255]}},
        {"name": "VBoxTitle", "type": "VBoxContainer", "properties": {"position": [8, 28], "size": [128, 0], "separation": 5}, "children": [
            label("LabTitle", [0, 0], [128, 8], "center", YELLOW),
            label("LabChap", [0, 0], [128, 8], "center"),
            label("LabAct", [0, 0], [128, 8], "center"),
            hidden(label("LabAllWon", [0, 0], [128, 8], "center", YELLOW))]},
        {"name": "VBoxButtonMenue", "type": "VBoxContainer", "properties": {"position": [26, 100], "size": [92, 0], "separation": 4}, "children": buttons},
        {"name": "LicenceShade", "type": "Panel", "properties": {"position": [0, 298], "size": [144, 22], "color": [26, 28, 44, 220], "border": [26, 28, 44, 0]}},
        label("License", [6, 300], [132, 18], "center", [244, 244, 244], wrap=True)]},
    dialog("LanguageOptions", panel([12, 66], [120, 180], [
        label("LabLanguage", [0, 10], [120, 8], "center", YELLOW),
        button("ButEng", [16, 26], [88, 22]),
        button("ButGer", [16, 52], [88, 22]),
        button("ButSound", [16, 84], [88, 22]),
        button("ButTextSpeed", [16, 110], [88, 22]),
        button("ButClose", [16, 148], [88, 22], cancel=True)])),
    {"instance": "Scenes/UI/SettingsMenue"},
    dialog("EndeGameMessage", panel([10, 60], [124, 190], [
        label("LabChapter", [0, 10], [124, 8], "center", YELLOW),
        label("LabText", [7, 28], [110, 110], wrap=True),
        button("ButClose", [18, 154], [88, 22], cancel=True)])),
    dialog("CreditsMessage", panel([8, 26], [128, 268], [
        label("LabTitle", [0, 10], [128, 9], "center", YELLOW),
        label("TitleDesign", [7, 32], [114, 9], color=YELLOW),
        label("TextDesign", [7, 42], [114, 18], wrap=True),
        label("TitleProgramming", [7, 68], [114, 9], color=YELLOW),
        label("TextProgramming", [7, 78], [114, 18], wrap=True),
        label("TitleStory", [7, 104], [114, 9], color=YELLOW),
        label("TextStory", [7, 114], [114, 18], wrap=True),
        label("TitleFonts", [7, 140], [114, 9], color=YELLOW),
        label("TextFonts", [7, 150], [114, 36], wrap=True),
        button("ButClose", [20, 234], [88, 22], cancel=True)]))]})

# The settings screen, held by the main menu, a level's pause overlay and the
# story HUD: two volumes with their steps, text speed, vibration, full screen
# and the language, the one in use marked like the menu's next step.
def marked(node):
    node["children"] = [
        {"name": "MarkLeft", "type": "Panel", "properties": dict(MARK, position=[3, 7], size=[4, 4])},
        {"name": "MarkRight", "type": "Panel", "properties": dict(MARK, position=[47, 7], size=[4, 4])}]
    return node

def volume_row(name, y):
    return [label("Lab" + name, [8, y + 5], [50, 8]),
            button("But%sDown" % name, [60, y], [18, 18], "-"),
            label("Lab%sValue" % name, [78, y + 5], [30, 8], "center"),
            button("But%sUp" % name, [108, y], [18, 18], "+")]

w("data/Scenes/UI/SettingsMenue.json", {"name": "SettingsMenue", "class": "SettingsMenue", "properties": {"layer": 7, "modal": True}, "children": [
    {"name": "Dim", "type": "Panel", "properties": {"size": [144, 320], "color": [10, 10, 20, 160], "border": [10, 10, 20, 0]}},
    panel([6, 40], [132, 236], [
        label("LabTitle", [0, 10], [132, 8], "center", YELLOW)] +
        volume_row("Music", 26) + volume_row("Effects", 48) + [
        button("ButTextSpeed", [14, 76], [104, 20]),
        button("ButVibration", [14, 100], [104, 20]),
        button("ButFullScreen", [14, 124], [104, 20]),
        label("LabLanguage", [0, 152], [132, 8], "center", YELLOW),
        marked(button("ButEng", [10, 164], [54, 18])),
        marked(button("ButGer", [68, 164], [54, 18])),
        button("ButClose", [22, 202], [88, 22], cancel=True)]),
    {"name": "AudButton", "type": "AudioPlayer", "properties": {"stream": "Assets/Sound/Effects/AudButton.wav"}}]})

# A level's pause overlay: resume, the settings, back to the menu (asked
# first). P, Pause and a pad's Start close it again as they opened it.
PAUSE_KEYS = ["P", "Pause", "Pad Start"]
w("data/Scenes/UI/PauseMenue.json", {"name": "PauseMenue", "class": "PauseMenue", "properties": {"layer": 6, "modal": True}, "children": [
    {"name": "Dim", "type": "Panel", "properties": {"size": [144, 320], "color": [10, 10, 20, 160], "border": [10, 10, 20, 0]}},
    panel([14, 92], [116, 118], [
        label("LabTitle", [0, 10], [116, 8], "center", YELLOW),
        button("ButResume", [14, 28], [88, 22], cancel=True, autofocus=True, hotkeys=PAUSE_KEYS),
        button("ButSettings", [14, 56], [88, 22]),
        button("ButMenu", [14, 84], [88, 22])]),
    dict(panel([10, 86], [124, 130], [
        label("LabQuestion", [7, 10], [110, 60], wrap=True),
        button("ButYes", [18, 72], [88, 22]),
        button("ButNo", [18, 100], [88, 22], cancel=True, autofocus=True)]), name="Confirm"),
    {"name": "AudButton", "type": "AudioPlayer", "properties": {"stream": "Assets/Sound/Effects/AudButton.wav"}},
    {"instance": "Scenes/UI/SettingsMenue"}]})

w("data/Scenes/UI/SaveStateMenue.json", {"name": "SaveStateMenue", "class": "SaveStateMenue", "children": background(700) + [
    {"name": "UI", "type": "CanvasLayer", "properties": {"layer": 1, "navigable": True}, "children": [
        panel([10, 70], [124, 180], [
            label("LabTitle", [0, 10], [124, 8], "center", YELLOW),
            label("LabQuestion", [7, 28], [110, 80], wrap=True),
            {"name": "Buttons", "type": "VBoxContainer", "properties": {"position": [18, 112], "size": [88, 0], "separation": 8}, "children": [
                button("ButYes", [0, 0], [88, 22]), button("ButNo", [0, 0], [88, 22], cancel=True, autofocus=True)]}])]}]})

def chain(k):
    """chap<k> with path<k+1> and chap<k+1> inside it."""
    node = button("chap%d" % k, [62, 234] if k == 0 else [0, -32], [20, 20], str(k))
    node["properties"]["texture"] = "Assets/UI/ChapterNode.png"
    if k < F.CHAPTERS - 1:
        node["children"] = [
            {"name": "path%d" % (k + 1), "type": "TextureRect", "properties": {"texture": "Assets/UI/Path.png", "hframes": 3, "position": [4, -12], "size": [12, 12]}},
            chain(k + 1)]
    return node

w("data/Scenes/UI/DecisionMenue.json", {"name": "DecisionMenue", "class": "DecisionMenue", "children": background(1200) + [
    {"name": "UI", "type": "CanvasLayer", "properties": {"layer": 1, "navigable": True}, "children": [
        {"name": "Shade", "type": "Panel", "properties": {"position": [36, 4], "size": [72, 268], "color": [26, 28, 44, 170], "border": [59, 93, 201, 255]}},
        label("LabTitle", [0, 12], [144, 8], "center", YELLOW),
        {"name": "path0", "type": "TextureRect", "properties": {"texture": "Assets/UI/Path.png", "hframes": 3, "position": [66, 254], "size": [12, 12]}},
        chain(0),
        button("ButBack", [36, 284], [72, 22], cancel=True)]}]})
