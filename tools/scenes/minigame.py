# Writes the minigame scene files under data/Scenes/MiniGames/.
# Run from the repository root: python3 tools/scenes/minigame.py
# The builders below are shared with the other minigame writers.
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import write_scene as w
from levels import LEVELS, level_setup

YELLOW = [255, 205, 117]

def particles(at, color):
    return {"name": "StompParticles", "type": "Node2D", "properties": {"position": at}, "children": [
        {"name": "Left", "type": "Particles", "properties": {"color": color, "amount": 5, "spread": 5}},
        {"name": "Right", "type": "Particles", "properties": {"color": color, "amount": 5, "spread": -5}}]}

def sound(name):
    return {"name": name, "type": "AudioPlayer", "properties": {"stream": "Assets/Sound/Effects/%s.wav" % name}}

def key(t, v):
    return [t, v]

player_clips = {
    "damage": {"length": 0.5, "tracks": [
        {"path": "../Sprite", "property": "frame", "keys": [key(0, 1), key(0.1, 0), key(0.2, 1), key(0.3, 0), key(0.4, 1), key(0.5, 0)]}]},
    "dead": {"length": 1.6, "tracks": [
        {"path": "../Sprite", "property": "frame", "keys": [key(i * 0.1, (i + 1) % 2) for i in range(14)]},
        {"path": "..", "method": "deadAnimationTick", "keys": [key(0.0, [40]), key(0.3, [30]), key(0.6, [20]), key(0.9, [10]), key(1.2, [0])]},
        {"path": "../Sprite", "property": "visible", "keys": [key(0, True), key(1.4, False)]}]},
}

def player(name, cls, texture, body, hit_points):
    """A craft: the picture (two frames: normal, flash) with the camera under it."""
    return {
        "name": name, "class": cls, "groups": ["MazePlayer"],
        "properties": {"layer": 2, "mask": 0, "position": [72, -112]}, "children": [
            {"name": "Sprite", "type": "Sprite", "properties": {"texture": texture, "hframes": 2}, "children": [
                {"name": "ZoomCamera", "class": "ZoomCamera", "properties": {"limits": [0, -784, 144, 0]}}]},
            {"name": "Shape", "type": "CollisionShape", "properties": {"shape": body}},
            {"name": "HitBox", "type": "Area", "properties": {"layer": 0, "mask": 4}, "children": [
                {"name": "Shape", "type": "CollisionShape", "properties": {"shape": {"type": "polygon", "points": hit_points}}}]},
            {"name": "AniBody", "type": "AnimationPlayer", "properties": {"clips": player_clips}},
            sound("AudDamage"), sound("AudDeadDamage"),
            particles([0, 7], [255, 205, 117])]}

def obstacle(name, cls, color):
    """A falling obstacle; its class gives the picture and shape of its version."""
    return {
        "name": name, "class": cls, "groups": ["MazeObstacle"],
        "properties": {"layer": 4, "mask": 0}, "children": [
            {"name": "Sprite", "type": "Sprite"},
            {"name": "Shape", "type": "CollisionShape"},
            {"name": "AniBody", "type": "AnimationPlayer", "properties": {"autoplay": "float", "clips": {
                "float": {"length": 1.0, "loop": True, "tracks": [
                    {"path": "../Sprite", "property": "position", "keys": [key(0, [0, 0]), key(0.5, [0, -1]), key(1.0, [0, 0])]}]}}}},
            particles([0, 6], color)]}

enemy_clips = {
    "idle": {"length": 1.2, "loop": True, "tracks": [
        {"path": "../Sprite", "property": "position", "keys": [key(0, [0, 0]), key(0.6, [0, -1]), key(1.2, [0, 0])]},
        {"path": "../SpriteEyesCover", "property": "position", "keys": [key(0, [0, -3]), key(0.6, [0, -4]), key(1.2, [0, -3])]}]},
}
eye_clips = {
    "eyesBlinking": {"length": 2.5, "loop": True, "tracks": [
        {"path": "../SpriteEyesCover", "property": "visible", "keys": [key(0, False), key(2.3, True), key(2.45, False)]}]},
    "hide": {"length": 0.1, "tracks": [
        {"path": "../SpriteEyesCover", "property": "visible", "keys": [key(0, False)]}]},
}

def enemy(name, cls, texture, y, setup=None):
    """A dropper with its speech bubble; `setup` configures a chapter level's
    dropper (the rows of levels.py)."""
    properties = {"position": [72, y]}
    if setup is not None:
        properties["setup"] = setup
    return {
        "name": name, "class": cls, "groups": ["MazeEnemy"],
        "properties": properties, "children": [
            {"name": "Sprite", "type": "Sprite", "properties": {"texture": texture}},
            {"name": "SpriteEyesCover", "type": "Sprite", "properties": {"texture": "Assets/MiniGames/EyesCover.png", "position": [0, -3]}},
            particles([0, 9], [239, 125, 87]),
            {"name": "AniBody", "type": "AnimationPlayer", "properties": {"clips": enemy_clips}},
            {"name": "AniEyes", "type": "AnimationPlayer", "properties": {"clips": eye_clips}},
            sound("AudAttackVersion1"), sound("AudAttackVersion2"),
            {"instance": "Scenes/UI/CharacterTextBox"}]}

def button(name, size, **keys):
    """keys: cancel (Escape and pad B press it)."""
    p = {"minSize": size}
    p.update(keys)
    return {"name": name, "type": "Button", "properties": p}

def result_screen(name, cls):
    """The overlay that ends a minigame: message frame, win and loss buttons, text box."""
    return {
        "name": name, "class": cls, "properties": {"layer": 3, "visible": False, "navigable": True}, "children": [
            {"name": "Dim", "type": "Panel", "properties": {"size": [144, 320], "color": [10, 10, 20, 150], "border": [10, 10, 20, 0]}},
            # The frame holds the whole message where the message box (Scenes/UI/
            # MazeTextBox, lying over it while it types) shows its pages.
            {"name": "MarginInnerTextbox", "type": "Panel", "properties": {"position": [8, 28], "size": [128, 140], "color": [26, 28, 44, 255], "border": YELLOW}, "children": [
                {"name": "LabContent", "type": "Label", "properties": {"position": [11, 6], "size": [106, 128], "autowrap": True}},
                {"name": "LabEnd", "type": "Label", "properties": {"position": [118, 6], "color": YELLOW}}]},
            {"name": "MargConWin", "type": "MarginContainer", "properties": {"position": [0, 196], "size": [144, 30]}, "children": [
                {"name": "MenueHContainer", "type": "HBoxContainer", "properties": {"center": True}, "children": [
                    button("ButProceed", [84, 26])]}]},
            {"name": "MargConLose", "type": "MarginContainer", "properties": {"position": [30, 180], "size": [84, 60]}, "children": [
                {"name": "MenueVContainer", "type": "VBoxContainer", "properties": {"separation": 6}, "children": [
                    button("ButYes", [84, 26]), button("ButNo", [84, 26], cancel=True)]}]},
            {"instance": "Scenes/UI/MazeTextBox"}]}

def heart(i):
    return {"name": "SprHeart%d" % i, "type": "Sprite", "properties": {"texture": "Assets/UI/Heart.png", "hframes": 2, "position": [6 + 11 * i, 10]}, "children": [
        {"name": "AniHeart%d" % i, "type": "AnimationPlayer", "properties": {"clips": {
            "full": {"length": 0.1, "tracks": [{"path": "..", "property": "frame", "keys": [key(0, 0)]}]},
            "empty": {"length": 0.1, "tracks": [{"path": "..", "property": "frame", "keys": [key(0, 1)]}]}}}}]}

# The pause button: on the no-steer square (60, 293, 24 x 24 on the screen)
# where the field has one, else in the bottom right corner. Escape, P, Pause
# and a pad's Start press it too (PauseMenue).
def pause_button(at):
    return {"name": "PauseButton", "type": "CanvasLayer", "properties": {"layer": 1}, "children": [
        {"name": "ButPause", "type": "Button", "properties": {
            "texture": "Assets/UI/NoSteer.png", "position": at, "size": [24, 24], "minSize": [24, 24],
            "cancel": True, "hotkeys": ["P", "Pause", "Pad Start"]}}]}

def level(name, cls, field, overlays=(), background="Assets/MiniGames/Background.png", thumb_rest=True, setup=None):
    """A level scene: the background, the play field and the overlays above it.
    The field's picture reaches 8 px past the 144 x 800 field on every side.
    `setup` configures a chapter level (levels.py)."""
    scene = {"name": name, "class": cls}
    if setup is not None:
        scene["properties"] = {"setup": setup}
    return dict(scene, children=[
        {"name": "Background", "type": "Sprite", "properties": {"texture": background, "centered": False, "position": [-8, -808], "z": -10}},
        {"name": "Act1Node", "type": "Node2D", "children": field},
        {"instance": "Scenes/MiniGames/Hearts"},
        pause_button([60, 293] if thumb_rest else [116, 293])] + list(overlays) + [
        {"instance": "Scenes/UI/PauseMenue"}])

CRAFT_BODY = {"type": "rect", "size": [14, 10]}
CRAFT_HIT = [[0, -6], [7, 4], [-7, 4]]

if __name__ == "__main__":
    w("data/Scenes/MiniGames/MazePlayer.json", player("MazePlayer", "MazePlayer", "Assets/MiniGames/MazePlayer.png", CRAFT_BODY, CRAFT_HIT))
    w("data/Scenes/MiniGames/MazeObstacle1.json", obstacle("MazeObstacle1", "MazeObstacle1", [115, 239, 247]))
    # The chapter levels keep one class name each (Level<n>, MazeEnemy<n>):
    # the game registers its one level class and one dropper class under them.
    for n, row in enumerate(LEVELS):
        w("data/Scenes/MiniGames/MazeEnemy%d.json" % n,
          enemy("MazeEnemy%d" % n, "MazeEnemy%d" % n, "Assets/MiniGames/%s.png" % row["picture"], row["dropper_y"],
                setup=row["dropper"]))
    w("data/Scenes/MiniGames/UIMazeResultScreen.json", result_screen("UIMazeResultScreen", "UIMazeResultScreen"))
    w("data/Scenes/MiniGames/Hearts.json", {"name": "Hearts", "class": "Hearts", "properties": {"layer": 2}, "children": [heart(1), heart(2), heart(3)]})
    for n in range(len(LEVELS)):
        w("data/Scenes/MiniGames/Level%d.json" % n, level("Level%d" % n, "Level%d" % n, [
            {"instance": "Scenes/MiniGames/MazePlayer"},
            {"instance": "Scenes/MiniGames/MazeEnemy%d" % n},
            {"name": "BGMusic", "class": "BGMusic"},
            {"instance": "Scenes/MiniGames/UIMazeResultScreen"}], setup=level_setup(n)))
