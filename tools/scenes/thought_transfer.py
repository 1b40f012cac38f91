# Writes the scene files of the story's two minigames: the thought-transfer
# level under data/Scenes/MiniGames/ThoughtTransferGame/ and the maze level.
# Run from the repository root: python3 tools/scenes/thought_transfer.py
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import write_scene as w
from minigame import CRAFT_BODY, CRAFT_HIT, enemy, key, level, obstacle, player, result_screen

TT = "Scenes/MiniGames/ThoughtTransferGame"

def tt_result_screen():
    """The thought-transfer screen types its message in a TTTextBox, addressed as MazeTextBox."""
    screen = result_screen("UITTResultScreen", "UITTResultScreen")
    screen["children"][-1] = {"instance": "Scenes/UI/TTTextBox", "name": "MazeTextBox"}
    return screen

# The hint blinks three times and then stays; the class keeps it shown.
move_controls = {"name": "TTMoveControls", "class": "TTMoveControls", "properties": {"layer": 2}, "children": [
    {"name": "SprMoveControls", "type": "Sprite", "properties": {
        "texture": "Assets/MiniGames/ThoughtTransfer/MoveControls.png", "position": [72, 300], "visible": False}},
    {"name": "AniMoveControls", "type": "AnimationPlayer", "properties": {"clips": {
        "blinking": {"length": 2.6, "tracks": [
            {"path": "../SprMoveControls", "property": "visible", "keys": [
                key(0, True), key(0.5, False), key(0.8, True), key(1.3, False), key(1.6, True), key(2.1, False), key(2.4, True)]}]}}}}]}

w("data/%s/TTPlayer.json" % TT, player("TTPlayer", "TTPlayer", "Assets/MiniGames/ThoughtTransfer/TTPlayer.png", CRAFT_BODY, CRAFT_HIT))
w("data/%s/TTEnemy1.json" % TT, enemy("TTEnemy1", "TTEnemy1", "Assets/MiniGames/Enemy1.png", -264))
w("data/%s/TTInfo1.json" % TT, obstacle("TTInfo1", "TTInfo1", [194, 88, 154]))
w("data/%s/TTMoveControls.json" % TT, move_controls)
w("data/%s/Scripts/UITTResultScreen.json" % TT, tt_result_screen())
w("data/%s/ThoughtTransferGame.json" % TT, level("ThoughtTransferGame", "ThoughtTransferGame", [
    {"instance": "%s/TTPlayer" % TT},
    {"instance": "%s/TTEnemy1" % TT},
    {"name": "BGMusic", "class": "BGMusic"},
    {"instance": "%s/Scripts/UITTResultScreen" % TT}], overlays=[{"instance": "%s/TTMoveControls" % TT}], thumb_rest=False))

# The maze level: the chapter pieces with the maze result screen.
w("data/%s/UITTResultScreen.json" % TT, result_screen("UITTResultScreen", "UIMazeTTResultScreen"))
w("data/Scenes/MiniGames/Maze.json", level("Maze", "Maze", [
    {"instance": "Scenes/MiniGames/MazePlayer"},
    {"instance": "Scenes/MiniGames/MazeEnemy1"},
    {"name": "BGMusic", "class": "BGMusic"},
    {"instance": "%s/UITTResultScreen" % TT}]))
