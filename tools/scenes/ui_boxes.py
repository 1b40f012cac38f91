# Writes the text box scene files under data/Scenes/UI/. Run from the repository root.
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import write_scene as w

YELLOW=[255,205,117]
def paged(cls, layer=5):
    return {"name": cls, "class": cls, "properties": {"layer": layer}, "children": [
        {"name": "MarginTextbox", "type": "Panel", "properties": {"position": [4, 174], "size": [136, 140], "color": [26,28,44,240], "border": YELLOW}, "children": [
            {"name": "MarginText", "type": "MarginContainer", "properties": {"size": [136, 140], "margins": [5, 6, 5, 5]}, "children": [
                {"name": "MarginInnerTextbox", "type": "Control", "children": [
                    {"name": "Row", "type": "HBoxContainer", "properties": {"separation": 1}, "children": [
                        {"name": "LabStart", "type": "Label", "properties": {"minSize": [5, 8], "color": YELLOW}},
                        {"name": "LabContent", "type": "Label", "properties": {"autowrap": True, "minSize": [115, 128]}},
                        {"name": "LabEnd", "type": "Label", "properties": {"minSize": [5, 8], "color": YELLOW}}]}]}]}]},
        {"name": "AudSkip", "type": "AudioPlayer", "properties": {"stream": "Assets/Sound/Effects/AudSkip.wav"}},
        {"name": "Reveal", "type": "Tween"}]}
for cls in ["StoryTextBox", "MazeTextBox", "TTTextBox", "ItemUseTextBox"]:
    w("data/Scenes/UI/%s.json" % cls, paged(cls))
w("data/Scenes/UI/CharacterTextBox.json", {"name": "CharTB", "class": "CharacterTextBox", "properties": {"position": [0, 70], "z": 10}, "children": [
    {"name": "TextboxBG", "type": "Sprite", "properties": {"texture": "Assets/UI/Bubble.png", "centered": False, "position": [-48, -4]}},
    {"name": "Row", "type": "HBoxContainer", "properties": {"position": [-46, 3], "separation": 0}, "children": [
        {"name": "LabStart", "type": "Label", "properties": {"minSize": [5, 8], "color": [177,62,83]}},
        {"name": "LabContent", "type": "Label", "properties": {"autowrap": True, "minSize": [82, 32], "color": [26,28,44]}},
        {"name": "LabEnd", "type": "Label", "properties": {"minSize": [5, 8], "color": [177,62,83]}}]},
    {"name": "AudSkip", "type": "AudioPlayer", "properties": {"stream": "Assets/Sound/Effects/AudSkip.wav"}},
    {"name": "Reveal", "type": "Tween"}]})
