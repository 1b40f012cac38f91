# The chapter levels: one row for each, all that sets Scenes/MiniGames/Level<n>
# and its dropper Scenes/MiniGames/MazeEnemy<n> apart. minigame.py writes the
# rows into those scene files; the game reads them from there and keeps no
# copy. How to add a level: docs/add-a-level.md.
#
# A row:
#   texts         the level's text section (tools/texts_source.py): the
#                 opening line npcCudoText1 and the result screen's texts
#   track         the music, by its name in tools/facts/game_facts.py (TRACKS)
#   picture       the dropper's picture under Assets/MiniGames/ (art/sprites/)
#   dropper_y     where the dropper glides, at the top of the field
#   dropper       the dropper's setup, as its scene file holds it:
#     texts         its section: the closing line npcCudoText2, and the
#                   opening pair's line npcCudoText3
#     speed         px a frame of its glide; speedGrowth is added after each drop
#     dropBelow     how far below the dropper an obstacle appears
#     columns       the column names of the sequence, and their x
#     sequence      the drops, in order: "<column or x> <V or H>, ..."
#     opening       (optional) a pair dropped at once, before the sequence; once
#                   both are past, npcCudoText3 opens and the sequence begins
#     sideDrops     (optional) obstacles dropped at a point of the field right
#                   after sequence drop number `afterDrop`
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "facts"))
import game_facts as F

THREE = {"LEFT": 40, "MID": 72, "RIGHT": 104}
FIVE_NARROW = {"LEFT": 40, "LM": 56, "MID": 72, "RM": 88, "RIGHT": 104}
FIVE_LEFT = {"LEFT": 40, "LM": 52, "MID": 64, "RM": 76, "RIGHT": 88}
FIVE_WIDE = {"LEFT": 24, "LM": 48, "MID": 72, "RM": 96, "RIGHT": 120}

def row(texts, track, picture, speed, growth, columns, sequence, dropper_y=-280, dropper_texts=None, drop_below=16,
        **extra):
    dropper = {"texts": dropper_texts or texts, "speed": speed, "speedGrowth": growth, "dropBelow": drop_below,
               "columns": columns, "sequence": sequence}
    dropper.update(extra)
    return {"texts": texts, "track": track, "picture": picture, "dropper_y": dropper_y, "dropper": dropper}


LEVELS = [
    row("Level0", "ram1", "Enemy0", 20, 0, THREE,
        "MID V, LEFT H, MID V, RIGHT V, LEFT H, MID V, RIGHT H, MID V, LEFT H, MID V, "
        "RIGHT H, LEFT H, RIGHT H, MID H, LEFT H, 70 V, 100 H"),
    row("Level1", "gpu", "Enemy1", 21, 0.1, THREE,
        "LEFT V, MID V, RIGHT V, MID H, LEFT H, RIGHT V, LEFT V, MID H, RIGHT V, LEFT H, "
        "RIGHT H, MID H, LEFT H, MID H, RIGHT H, MID H, LEFT H, MID H, RIGHT H, MID H, LEFT H"),
    row("Level2", "gpu", "Enemy2", 22, 0.1, THREE,
        "LEFT V, RIGHT H, LEFT H, RIGHT V, MID H, RIGHT V, LEFT H, RIGHT V, LEFT V, RIGHT H, "
        "LEFT V, MID H, LEFT V, MID H, RIGHT V, LEFT H, RIGHT H, LEFT V, RIGHT H, MID H, LEFT H",
        dropper_texts="Level1"),
    row("Level3", "gpu", "Enemy3", 23, 0.1, FIVE_NARROW,
        "LEFT H, LM H, MID H, RM H, RIGHT H, LEFT H, LM H, MID H, RM H, RIGHT H, "
        "LEFT V, MID V, LM V, LEFT V, RIGHT V, LEFT H, RIGHT H, LEFT H, RIGHT H, LEFT V, "
        "MID V, LM V, LEFT H, LM H, MID H, RM H, RIGHT H, MID H"),
    row("Level4", "colorfulshouse", "Enemy4", 24, 0.1, FIVE_LEFT,
        "LEFT H, RM V, MID H, LM V, RIGHT H, LEFT V, MID H, RIGHT V, LM H, LEFT H, "
        "RIGHT H, MID V, RIGHT H, MID H, LEFT V, RIGHT H, LEFT V, RIGHT H, MID H, RIGHT V, "
        "LEFT V, RIGHT V, RM H, MID H, LM H, LEFT H, RIGHT H, LEFT H, RIGHT H, LEFT H, "
        "RIGHT H, MID V, RIGHT H, LEFT V, RIGHT H",
        dropper_texts="Level5"),
    row("Level5", "cudaAlternative", "Enemy5", 25, 0.1, FIVE_WIDE,
        "MID H, LEFT V, RIGHT V, LM V, RM V, MID H, LM V, LEFT H, LM V, RIGHT H, "
        "RM H, MID H, LM H, LEFT H, LM H, MID V, RM H, RIGHT H, MID V, LM H, "
        "LEFT V, LM H, MID H, LM H, LEFT V, LM H, MID H, RM H, RIGHT H, RM H, "
        "RIGHT V, RM H, MID V, LM H, LEFT V, LM H, LEFT H, LM V, MID H, RM H, "
        "MID V, RM H, MID V, RM H, MID V, LM H, RM H, MID V, LM H, LEFT H"),
    row("Level6", "MiniGames/miniGame1", "Enemy6", 31, 0.1, FIVE_WIDE,
        "LEFT H, LM V, MID V, RM V, RIGHT H, MID H, RM V, RIGHT V, LM H, RIGHT H, "
        "RM H, MID H, LM H, LEFT H, LM H, MID H, RM H, RIGHT H, MID V, LM V, "
        "MID V, RM V, RIGHT H, MID H, LEFT H, MID H, RIGHT H, RM V, MID H, LM H, "
        "LEFT H, LM H, MID V, RM V, RIGHT V, RM V, MID V, LM V, LEFT V, LM V, "
        "MID H, RM V, RIGHT V, MID H, LM V, LEFT V, MID H, RIGHT H, RM V, MID V, "
        "LM V, LEFT V, LM V, MID V, RM V, RIGHT H, RM V, MID V, LM V, LEFT H",
        dropper_y=-296, drop_below=48,
        opening="46 H, 98 H",
        sideDrops=[{"afterDrop": 1, "at": [-8, -208], "version": "V"},
                   {"afterDrop": 1, "at": [152, -208], "version": "V"}]),
]


# The facts count the chapters (the menu's path, the end of the game): one
# chapter a level.
assert len(LEVELS) == F.CHAPTERS, "levels.py has %d levels, game_facts.CHAPTERS is %d" % (len(LEVELS), F.CHAPTERS)


def level_setup(n):
    """The "setup" property of the root of Scenes/MiniGames/Level<n>."""
    r = LEVELS[n]
    return {"texts": r["texts"], "track": F.track(r["track"]), "dropper": "MazeEnemy%d" % n}
