# Writes the text box scene files under data/Scenes/UI/. Run from the repository root.
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import write_scene as w

YELLOW=[255,205,117]
# The box panel is opaque. The result screens' box lies exactly over the
# screen's own frame (UIMazeResultScreen), so one copy of the message shows.
def paged(cls, layer=5, pos=(4, 174), size=(136, 140)):
    content = [size[0] - 22, 128]
    return {"name": cls, "class": cls, "properties": {"layer": layer}, "children": [
        {"name": "MarginTextbox", "type": "Panel", "properties": {"position": list(pos), "size": list(size), "color": [26,28,44,255], "border": YELLOW}, "children": [
            {"name": "MarginText", "type": "MarginContainer", "properties": {"size": list(size), "margins": [5, 6, 5, 5]}, "children": [
                {"name": "MarginInnerTextbox", "type": "Control", "children": [
                    {"name": "Row", "type": "HBoxContainer", "properties": {"separation": 1}, "children": [
                        {"name": "LabStart", "type": "Label", "properties": {"minSize": [5, 8], "color": YELLOW}},
                        {"name": "LabContent", "type": "Label", "properties": {"autowrap": True, "minSize": content}},
                        {"name": "LabEnd", "type": "Label", "properties": {"minSize": [5, 8], "color": YELLOW}}]}]}]}]},
        {"name": "AudSkip", "type": "AudioPlayer", "properties": {"stream": "Assets/Sound/Effects/AudSkip.wav"}},
        {"name": "Reveal", "type": "Tween"}]}
for cls in ["StoryTextBox", "ItemUseTextBox"]:
    w("data/Scenes/UI/%s.json" % cls, paged(cls))
for cls in ["MazeTextBox", "TTTextBox"]:
    w("data/Scenes/UI/%s.json" % cls, paged(cls, pos=(8, 28), size=(128, 140)))
# The speech bubble is drawn on the screen, at whole pixels, placed each frame
# from where its speaker stands in the view: the tail points at the speaker
# while it is in sight, and the portrait shows who speaks.
RED = [177, 62, 83]
INK = [26, 28, 44]
w("data/Scenes/UI/CharacterTextBox.json", {"name": "CharTB", "class": "CharacterTextBox", "children": [
    {"name": "Bubble", "type": "CanvasLayer", "properties": {"layer": 2}, "children": [
        {"name": "Frame", "type": "Control", "properties": {"position": [4, 18], "size": [136, 46]}, "children": [
            {"name": "TextboxBG", "type": "TextureRect", "properties": {"texture": "Assets/UI/Bubble.png", "size": [136, 46]}},
            {"name": "Tail", "type": "TextureRect", "properties": {"texture": "Assets/UI/BubbleTail.png", "hframes": 2, "position": [60, -5], "size": [9, 6]}},
            {"name": "Portrait", "type": "TextureRect", "properties": {"position": [5, 5], "size": [16, 16]}},
            {"name": "Row", "type": "HBoxContainer", "properties": {"position": [26, 5], "separation": 0}, "children": [
                {"name": "LabStart", "type": "Label", "properties": {"minSize": [5, 9], "color": RED}},
                {"name": "LabContent", "type": "Label", "properties": {"autowrap": True, "minSize": [98, 36], "color": INK}},
                {"name": "LabEnd", "type": "Label", "properties": {"minSize": [4, 9], "color": RED}}]}]}]},
    {"name": "AudSkip", "type": "AudioPlayer", "properties": {"stream": "Assets/Sound/Effects/AudSkip.wav"}},
    {"name": "Reveal", "type": "Tween"}]})
