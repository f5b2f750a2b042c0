#!/usr/bin/python3
"""Remakes the game's generated data under Data/: images, sprite sheets with their atlas
descriptions, the showcase level files, the small data files, and (through sounds.sh) the sounds.

    python3 tools/generate/generate.py              # everything
    python3 tools/generate/generate.py art levels   # only some parts: art, levels, files, sounds
    python3 tools/generate/generate.py voices       # the sounds and the spoken lines of sounds.sh
    python3 tools/generate/generate.py level2       # one game level's file and its guards' paths
"""

import os
import subprocess
import sys

try:
    from PIL import Image
except ImportError:  # another python3 first on PATH; Debian's has PIL
    if sys.executable != "/usr/bin/python3" and os.path.exists("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    raise

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import art  # noqa: E402
import levels  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(HERE))
DATA = os.path.join(ROOT, "Data")
ART = os.path.join(DATA, "Art")
SHEETS = os.path.join(ART, "Spritesheet")

FACINGS = ("Front", "Back", "Left", "Right")


# ---------------------------------------------------------------- atlases

def pack(frames, width):
    """Shelf packing in the given order: [(name, image)] -> [(name, image, x, y)], height."""
    placed, x, y, shelf = [], 0, 0, 0
    for name, img in frames:
        if x + img.width > width:
            x, y, shelf = 0, y + shelf, 0
        placed.append((name, img, x, y))
        x += img.width
        shelf = max(shelf, img.height)
    height = y + shelf
    return placed, height


def write_atlas(name, frames, width=512):
    """Writes Spritesheet/<name>.png and its description Spritesheet/<name>.xml."""
    names = [n for n, _ in frames]
    for a in names:
        for b in names:
            # The renderer binds a source to the first entry whose name it contains.
            if a != b and a in b:
                raise ValueError("atlas %s: entry %s is part of %s" % (name, a, b))
    placed, height = pack(frames, width)
    sheet = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    for _, img, x, y in placed:
        sheet.paste(img, (x, y))
    image_name = name + ".png"
    sheet.save(os.path.join(SHEETS, image_name), optimize=True)
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<TextureAtlas imagePath="%s" width="%d" height="%d">' % (image_name, width, height)]
    for n, img, x, y in placed:
        lines.append('    <sprite n="%s" x="%d" y="%d" w="%d" h="%d" pX="0.5" pY="0.5"/>'
                     % (n, x, y, img.width, img.height))
    lines.append("</TextureAtlas>")
    with open(os.path.join(SHEETS, name + ".xml"), "w") as f:
        f.write("\n".join(lines) + "\n")
    return names


def character_frames(kind, carry=True):
    frames = []
    for facing in FACINGS:
        frames += [("%s%s_%d" % (kind, facing, p), art.character(kind, facing, p)) for p in range(4)]
    if carry:
        for facing in FACINGS:
            frames += [("%sCarry%s_%d" % (kind, facing, p), art.character(kind, facing, p, carrying=True))
                       for p in range(4)]
    return frames


def make_art():
    os.makedirs(SHEETS, exist_ok=True)
    os.makedirs(os.path.join(ART, "GameObjects"), exist_ok=True)

    characters = character_frames("RedElf") + character_frames("GreenElf") + character_frames("Guard", carry=False)
    characters += [("ElfWalk_%d" % p, art.character("Worker", "Front", p)) for p in range(4)]
    write_atlas("Characters", characters)

    workshop = [
        ("WoodFloorTile", art.wood_floor()),
        ("SnowTile", art.snow_ground()),
        ("CrateTop", art.crate()),
        ("PresentRed", art.present((200, 56, 56, 255), art.GOLD)),
        ("PresentGreen", art.present((58, 146, 80, 255), (220, 50, 50, 255))),
        ("PresentBlue", art.present((70, 110, 200, 255), art.WHITE)),
        ("WallTile", wall_128x64()),
        ("WorkbenchTop", art.workbench()),
    ]
    workshop += [("ConveyorBelt_%d" % f, art.conveyor(f)) for f in range(4)]
    workshop += [("FurnaceGlow_%d" % f, art.furnace(f)) for f in range(4)]
    workshop += [("ChristmasTree", art.christmas_tree())]
    write_atlas("Workshop", workshop)

    effects = [("SnowflakeParticle", art.snowflake()), ("SparkleParticle", art.sparkle()),
               ("EmberParticle", art.ember())]
    effects += [("guardsweat_%d" % f, art.sweat(f)) for f in range(4)]
    # Action prompt: player 1's key, player 2's key, a controller button.
    effects += [("ActionBtn1", art.key_icon("E")), ("ActionBtn2", art.key_icon("M")),
                ("ActionBtn3", art.pad_icon())]
    write_atlas("Effects", effects, width=256)

    # Whole images.
    art.white_block().save(os.path.join(ART, "GameObjects", "WhiteBlock.png"))
    art.shadow().save(os.path.join(ART, "GameObjects", "shadowplayer.png"), optimize=True)
    art.wood_floor(256, planks=8, seed=3).save(os.path.join(ART, "GameObjects", "WoodFloor.png"), optimize=True)
    art.snow_ground(256, seed=4).save(os.path.join(ART, "GameObjects", "SnowGround.png"), optimize=True)

    # Grid sheet of 4 columns by 8 rows: one row per facing (up, down, left, right, then the diagonals).
    rows = ("Back", "Front", "Left", "Right", "Back", "Back", "Front", "Front")
    grid = Image.new("RGBA", (4 * 64, 8 * 64), (0, 0, 0, 0))
    for r, facing in enumerate(rows):
        for c in range(4):
            grid.paste(art.character("GreenElf", facing, c), (c * 64, r * 64))
    grid.save(os.path.join(ART, "TestP2SS.png"), optimize=True)

    # Each game feature draws its own art in a module of its own: art_<feature>.py with make(ctx).
    for module in feature_modules("art_"):
        module.make(Context())


class Context:
    """What a feature module gets: the data folders and the writers."""
    data, art, sheets = DATA, ART, SHEETS

    @staticmethod
    def atlas(name, frames, width=512):
        return write_atlas(name, frames, width)

    @staticmethod
    def image(rel, img):
        path = os.path.join(ART, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        img.save(path, optimize=True)

    @staticmethod
    def file(rel, text):
        write(rel, text)


def feature_modules(prefix):
    import importlib
    names = sorted(f[:-3] for f in os.listdir(HERE) if f.startswith(prefix) and f.endswith(".py"))
    return [importlib.import_module(n) for n in names]


def wall_128x64():
    left = art.wall_tile(64)
    img = Image.new("RGBA", (128, 64))
    img.paste(left, (0, 0))
    img.paste(left, (64, 0))
    return img


# ---------------------------------------------------------------- small data files

def write(rel, text):
    path = os.path.join(DATA, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def make_files():
    keys = {1: (87, 83, 65, 68, 69),      # W S A D E
            2: (38, 40, 37, 39, 77)}      # arrows, M ('O' toggles the workshop doors)
    for no, codes in keys.items():
        names = ("keyboardUp", "keyboardDown", "keyboardLeft", "keyboardRight", "keyboardAction")
        body = "".join('    <int name="%s">%d</int>\n' % (n, c) for n, c in zip(names, codes))
        write("Controls/Player%d.xml" % no, "<Controls>\n%s</Controls>\n" % body)
    for no, (x, y, z) in levels.PLAYER_START.items():
        write("CheckPoint/Player%d.xml" % no,
              "<CheckPoint>\n    <translationX>%g</translationX>\n    <translationY>%g</translationY>\n"
              "    <translationZ>%g</translationZ>\n</CheckPoint>\n" % (x, y, z))
    # Progress files of the optional evidence, empty at the start of a play-through.
    for level_id in (14, 18, 26, 27):
        write("Evidence/OptionalEvidences%d.txt" % level_id, "")
    gitkeep = os.path.join(DATA, "Evidence", ".gitkeep")
    if os.path.exists(gitkeep):
        os.remove(gitkeep)
    # Feature modules' own data files (paths, level files...): files_<feature>.py with make(ctx).
    for module in feature_modules("files_"):
        module.make(Context())


def make_sounds(voices=False):
    command = ["bash", os.path.join(HERE, "sounds.sh"), os.path.join(DATA, "Audio")]
    subprocess.check_call(command + (["--voices"] if voices else []))


def main(argv):
    parts = argv or ["art", "levels", "files", "sounds"]
    steps = {"art": make_art, "levels": lambda: levels.write_all(DATA), "files": make_files,
             "sounds": make_sounds, "voices": lambda: make_sounds(voices=True)}
    for number in range(1, 5):
        steps["level%d" % number] = lambda number=number: __import__("files_levels").make_level(Context(), number)
    for part in parts:
        if part not in steps:
            sys.exit("unknown part %r: choose from %s" % (part, ", ".join(steps)))
        steps[part]()
        print("made", part)


if __name__ == "__main__":
    main(sys.argv[1:])
