# The pieces of the chapters' act scenes (Scenes/Chapter<c>Act<n>): the
# actions of Chapter1Scene beyond story_kit's, the courier, props, and the act
# scene itself with its HUD, prompts and music.
#   from story_acts import *
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "facts"))
import game_facts as F
from common import write_scene as w
from story_kit import *

ME = "SidePlayer"          # the courier speaks through its own bubble


def d(name):
    """The decisions entry of one of the story's choices or marks, by its name in the facts."""
    return "decisions[%d]" % F.decision(name)


def c(name):
    """The `choices` entry of one of the story's later choices, by its name in the facts."""
    return "choices[%d]" % F.choice(name)


# The items, by their names in the facts.
BRASS_KEY, CABLE, PLIERS = F.item("BRASS_KEY"), F.item("CABLE"), F.item("PLIERS")
PACKET, LETTER, DRAWING = F.item("PACKET"), F.item("LETTER"), F.item("DRAWING")
BADGE = F.item("BADGE")


# The story's own actions (Chapter1Scene); the rest come from story_kit.
def say(key, speaker=ME, when=None):
    a = speech(speaker, key)
    if when is not None:
        a["when"] = when
    return a


def tell(key, when=None):
    a = text(key)
    if when is not None:
        a["when"] = when
    return a


def only(action, when):
    action = dict(action)
    action["when"] = when
    return action


def show(node):
    return {"do": "show", "node": node}


def hide(node, when=None):
    a = {"do": "hide", "node": node}
    if when is not None:
        a["when"] = when
    return a


def remove(node):
    return {"do": "remove", "node": node}


def call(node, method):
    return {"do": "call", "node": node, "method": method}


def follow(node, on=True):
    return {"do": "follow", "node": node, "value": on}


def choice(first, second, on_first, on_second, key="choiceQuestion", when=None):
    a = {"do": "choice", "key": key, "first": first, "second": second,
         "onFirst": list(on_first), "onSecond": list(on_second)}
    if when is not None:
        a["when"] = when
    return a


def take(number):
    """The item leaves the inventory (handed over)."""
    return {"do": "take", "item": number}


def place(at):
    return {"do": "place", "at": at}


def wait_still(node):
    return {"do": "waitStill", "node": node}


# Scene pieces.
def at_thing(rect):
    """The area of a thing that stands in the way (a cart, a shelf, a door):
    its cells and a little round them, so the courier's feet meet it from
    every open side."""
    return grow(rect, 4)


def courier(spots):
    node = side_player(feet(spots["Player"]))
    node["name"] = "SidePlayer"
    node["children"] = [{"instance": "Scenes/UI/CharacterTextBox", "properties": {"position": [0, 4]}}]
    return node


def prop(name, texture, rect, visible=True, z=1):
    x, y, ww, hh = rect
    return {"name": name, "type": "Sprite", "properties": {
        "texture": texture, "centered": False, "position": [x, y], "visible": visible, "z": z}}


def gate_body(name, rect):
    """A wall that the story can take away: its picture and its box."""
    x, y, ww, hh = rect
    return {"name": name, "type": "StaticBody", "properties": {"position": [x + ww / 2, y + hh / 2], "layer": 1, "mask": 0},
            "children": [
                {"name": "Sprite", "type": "Sprite", "properties": {"texture": "Assets/Story/Props/WireGate.png", "z": 1}},
                {"name": "Shape", "type": "CollisionShape", "properties": {"shape": {"type": "rect", "size": [ww, hh]}}}]}


def map_size(name):
    rows = []
    with open(os.path.join(ROOT, "art", "maps", name + ".txt"), encoding="utf-8") as f:
        lines = f.read().splitlines()
    rows = [l for l in lines[lines.index("grid") + 1:] if l]
    return len(rows[0]), len(rows)


def map_origin(name):
    """Where the map's first cell lies in the scene (its `origin` line)."""
    path = os.path.join(ROOT, "art", "maps", name.lower() + ".txt")
    if not os.path.exists(path):
        return 0, 0
    with open(path, encoding="utf-8") as f:
        for line in f.read().splitlines():
            if line.startswith("origin "):
                words = line.split()
                return int(words[1]), int(words[2])
    return 0, 0


def act_scene(name, spots, size, music_track, on_enter, route, children, touch=()):
    """An act: its map (Assets/Story/Maps/<name>), text section <name>, the camera's
    limits round the map, then the children, the courier, the HUD, the item
    prompt, the two-button question and the music."""
    cols, rows = size
    ox, oy = map_origin(name)
    props = {"section": name, "music": F.track(music_track),
             "limits": [ox, oy, ox + cols * TILE, oy + rows * TILE], "onEnter": on_enter, "route": route}
    if touch:
        props["touch"] = list(touch)
    return {"name": name, "class": "Chapter1Scene", "properties": props, "children":
            [story_map(name)] + children + [
                courier(spots), hud(), item_prompt(), {"instance": "Scenes/UI/StoryChoice"}, music()]}


def write_scene_of(map_name, name, build):
    """Writes data/Scenes/<name>.json from build(spots, size) of art/maps/<map_name>."""
    spots = read_map(map_name)
    w("data/Scenes/%s.json" % name, build(spots, map_size(map_name)))
