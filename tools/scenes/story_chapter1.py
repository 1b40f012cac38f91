# Writes the scenes of chapter 1 of the story (Scenes/Chapter1Act1 to
# Scenes/Chapter1Act8 and Scenes/Chapter1Act8a) and the two-button question
# they use. docs/story.md tells the story; the maps are art/maps/chapter1*.txt.
# Run from the repository root.
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import write_scene as w

YELLOW = [255, 205, 117]


def choice_scene():
    """The question with two answers: its text box and the two buttons above it."""
    box = {"instance": "Scenes/UI/ItemUseTextBox", "name": "ChoiceTextBox"}
    def button(name, x):
        return {"name": name, "type": "Button", "properties": {"position": [x, 0], "size": [64, 22], "minSize": [64, 22]}}
    return {"name": "StoryChoice", "class": "StoryChoice", "properties": {"layer": 6}, "children": [
        box,
        {"name": "MargConChoice", "type": "Control", "properties": {"position": [4, 146], "size": [136, 22]}, "children": [
            button("ButFirst", 0), button("ButSecond", 72)]},
        {"name": "AudButton", "type": "AudioPlayer", "properties": {"stream": "Assets/Sound/Effects/AudButton.wav"}}]}


w("data/Scenes/UI/StoryChoice.json", choice_scene())
