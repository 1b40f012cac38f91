# Pieces of the story scenes, shared by every story scene writer:
#   from story_kit import *
# A story scene is a StoryScene (or a class built on it) holding, in this
# order: the map, the areas, the characters, the courier, the HUD, the item
# prompt and the music. docs/story-world.md explains each piece.
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TILE = 16


def read_map(name):
    """The spots of art/maps/<name>.txt, the same way the build reads them:
    {"Player": [x, y, w, h], ...} in scene pixels (the box around every cell
    whose key names that spot)."""
    origin, keys, grid, in_grid = (0, 0), {}, [], False
    with open(os.path.join(ROOT, "art", "maps", name + ".txt"), encoding="utf-8") as f:
        for line in f.read().splitlines():
            if in_grid:
                if line:
                    grid.append(line)
                continue
            if not line or line.startswith("#"):
                continue
            words = line.split()
            if words[0] == "origin":
                origin = (int(words[1]), int(words[2]))
            elif words[0] == "key":
                rest = line[5:].split()
                if len(rest) > 1:
                    keys[line[4]] = rest[1]
            elif words[0] == "grid":
                in_grid = True
    cells = {}
    for y, row in enumerate(grid):
        for x, c in enumerate(row):
            if c in keys:
                cells.setdefault(keys[c], []).append((x, y))
    spots = {}
    for spot, cs in cells.items():
        x0 = min(c[0] for c in cs); y0 = min(c[1] for c in cs)
        x1 = max(c[0] for c in cs) + 1; y1 = max(c[1] for c in cs) + 1
        spots[spot] = [origin[0] + x0 * TILE, origin[1] + y0 * TILE, (x1 - x0) * TILE, (y1 - y0) * TILE]
    return spots


def feet(rect):
    """Where a character stands on a spot: the middle of its bottom row of cells."""
    x, y, w, h = rect
    return [x + w / 2, y + h - 4]


def grow(rect, by):
    """A rectangle [x, y, w, h] grown by `by` pixels on every side."""
    x, y, ww, hh = rect
    return [x - by, y - by, ww + 2 * by, hh + 2 * by]


def story_map(asset):
    return {"name": "Map", "class": "StoryMap", "properties": {"map": "Assets/Story/Maps/" + asset}}


def area(name, rect, actions, once=False, when=None):
    props = {"rect": rect, "actions": actions}
    if once:
        props["once"] = True
    if when is not None:
        props["when"] = when
    return {"name": name, "class": "StoryArea", "properties": props}


def side_player(at):
    return {"instance": "Scenes/Story/SidePlayer", "properties": {"position": at}}


def character(scene, name, at, group=None):
    """A character scene of Scenes/Story/Characters/ placed under a name."""
    node = {"instance": "Scenes/Story/Characters/" + scene, "name": name, "properties": {"position": at}}
    if group:
        node["groups"] = [group]
    return node


def hud():
    return {"instance": "Scenes/UI/UICanvas"}


def item_prompt():
    return {"instance": "Scenes/UI/ItemUseScreen"}


def music():
    return {"name": "BGMusic", "class": "BGMusic"}


# Actions (run by StoryScene one after another; see docs/story-world.md).
def text(key):
    return {"do": "text", "key": key}


def speech(speaker, key, zoom=True):
    return {"do": "speech", "speaker": speaker, "key": key, "zoom": zoom}


def item(number, used=(), refused=()):
    return {"do": "item", "item": number, "used": list(used), "refused": list(refused)}


def scene(path, zoom=True):
    return {"do": "scene", "path": path, "zoom": zoom}


def set_field(field, value):
    return {"do": "set", "field": field, "value": value}


def give(number):
    return {"do": "give", "item": number}
