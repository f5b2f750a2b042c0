"""Menus: the main menu's and pause menu's buttons (inactive and selected looks), the scroll the
pause menu unrolls on, the caption, the fader, the splash logos and their backdrop, the controller
picture, and the menu and map backgrounds. (The how-to-play page is the loading pages' own.)"""

import math
import random

from PIL import Image, ImageDraw

import art

CREAM = (246, 232, 204, 255)
WOOD = (150, 98, 58, 255)
RED = (190, 44, 44, 255)
GREEN = (50, 120, 66, 255)
NIGHT = (34, 44, 78, 255)
PARCHMENT = (240, 222, 178, 255)

# Button atlas entries: key -> label. Keys must not contain one another.
BUTTONS = [("MenuStart", "Start"), ("MenuHow", "How to play"), ("MenuQuit", "Quit"),
           ("PauseResume", "Resume"), ("PauseHowTo", "How to play"), ("PauseLeave", "Quit"),
           ("AnswerYes", "Yes, quit"), ("AnswerNo", "No, stay")]


def text(d, xy, label, size, fill=art.OUTLINE, anchor="mm"):
    d.text((xy[0] * art.SS, xy[1] * art.SS), label, fill=fill, font=art.font(size), anchor=anchor)


def button(label, selected, w=256, h=128):
    """A pill in the middle half of the frame (buttons are laid out half a frame apart)."""
    img = art.canvas(w, h)
    d = ImageDraw.Draw(img)
    top, bottom = 36, 92
    face = RED if selected else CREAM
    art.rect(d, (10, top + 4, w - 10, bottom + 4), art.darker(face, 60), radius=24)
    art.rect(d, (10, top, w - 10, bottom), face, radius=24, width=3 if selected else 2)
    art.rect(d, (20, top + 6, w - 20, top + 14), art.lighter(face, 30), width=0, radius=4)
    if selected:
        # Holly at both ends.
        for cx in (34, w - 34):
            art.ellipse(d, (cx - 10, top + 18, cx + 2, top + 30), GREEN, width=1)
            art.ellipse(d, (cx - 2, top + 18, cx + 10, top + 30), GREEN, width=1)
            art.ellipse(d, (cx - 4, top + 26, cx + 4, top + 34), (220, 40, 40, 255), width=1)
    text(d, (w / 2, (top + bottom) / 2 + 1), label, 24, fill=art.WHITE if selected else art.OUTLINE)
    return art.finish(img)


def scroll(frame, frames=6, w=384, h=256):
    """The parchment unrolled to frame / (frames - 1) of its height, rods at top and bottom."""
    img = art.canvas(w, h)
    d = ImageDraw.Draw(img)
    open_part = 0.12 + 0.88 * frame / (frames - 1)
    half = (h - 40) / 2 * open_part
    cy = h / 2
    art.rect(d, (36, cy - half, w - 36, cy + half), PARCHMENT, width=2)
    rng = random.Random(7)
    for _ in range(40):
        x, y = rng.uniform(44, w - 44), rng.uniform(cy - half + 4, cy + half - 4)
        d.ellipse(art.s(x, y, x + 3, y + 2), fill=art.darker(PARCHMENT, 18))
    art.rect(d, (44, cy - half + 6, w - 44, cy + half - 6), None, width=1)
    for y in (cy - half, cy + half):
        art.rect(d, (20, y - 10, w - 20, y + 10), WOOD, radius=9)
        art.ellipse(d, (12, y - 12, 32, y + 12), art.GOLD)
        art.ellipse(d, (w - 32, y - 12, w - 12, y + 12), art.GOLD)
    return art.finish(img)


def caption(label="Game paused", w=384, h=96):
    img = art.canvas(w, h)
    d = ImageDraw.Draw(img)
    text(d, (w / 2 + 2, h / 2 + 2), label, 44, fill=(120, 70, 40, 160))
    text(d, (w / 2, h / 2), label, 44, fill=RED)
    return art.finish(img)


def snow_scene(w, h, seed, title=None):
    """Night sky over snowy roofs of the workshop, with falling snow."""
    img = art.canvas(w, h)
    d = ImageDraw.Draw(img)
    for y in range(h):
        t = y / h
        c = tuple(int(a + (b - a) * t) for a, b in zip(NIGHT[:3], (92, 112, 160))) + (255,)
        d.rectangle(art.s(0, y, w, y + 1), fill=c)
    rng = random.Random(seed)
    ground = h * 0.72
    # Workshop: a long wooden hall with lit windows and a snowy roof.
    art.rect(d, (w * 0.18, ground - h * 0.26, w * 0.82, ground + 4), WOOD, width=2)
    art.poly(d, [(w * 0.14, ground - h * 0.25), (w * 0.5, ground - h * 0.46), (w * 0.86, ground - h * 0.25)],
             art.WHITE)
    for k in range(5):
        x = w * (0.24 + k * 0.12)
        art.rect(d, (x, ground - h * 0.19, x + w * 0.06, ground - h * 0.09), (255, 214, 120, 255), width=2)
    art.rect(d, (w * 0.47, ground - h * 0.14, w * 0.53, ground), (110, 60, 36, 255), width=2)
    art.poly(d, [(0, ground), (w * 0.3, ground - 10), (w * 0.7, ground + 6), (w, ground - 8), (w, h), (0, h)],
             art.WHITE, width=0)
    for x in (w * 0.07, w * 0.92):
        tree = art.christmas_tree(128)
        tw = int(h * 0.3)
        img.alpha_composite(tree.resize((tw * art.SS, tw * art.SS)), (int((x - tw / 2) * art.SS),
                                                                      int((ground - tw * 0.9) * art.SS)))
    for _ in range(w * h // 900):
        x, y, r = rng.uniform(0, w), rng.uniform(0, h), rng.uniform(0.8, 2.2)
        d.ellipse(art.s(x - r, y - r, x + r, y + r), fill=(255, 255, 255, 220))
    if title:
        text(d, (w / 2 + 3, h * 0.16 + 3), title, int(h * 0.09), fill=(20, 20, 40, 200))
        text(d, (w / 2, h * 0.16), title, int(h * 0.09), fill=art.GOLD)
    return art.finish(img)


def school_logo(size=256):
    img = art.canvas(size, size)
    d = ImageDraw.Draw(img)
    art.ellipse(d, (16, 16, size - 16, size - 16), NIGHT, width=4)
    art.ellipse(d, (34, 34, size - 34, size - 34), None, width=2)
    # An open book with a star over it.
    c = size / 2
    art.poly(d, [(c - 66, c), (c, c + 18), (c, c + 60), (c - 66, c + 42)], CREAM)
    art.poly(d, [(c + 66, c), (c, c + 18), (c, c + 60), (c + 66, c + 42)], CREAM)
    star = [(c + math.cos(-math.pi / 2 + k * math.pi / 5) * (38 if k % 2 == 0 else 16),
             c - 40 + math.sin(-math.pi / 2 + k * math.pi / 5) * (38 if k % 2 == 0 else 16)) for k in range(10)]
    art.poly(d, star, art.GOLD)
    text(d, (c, size - 48), "NORTH STAR ACADEMY", 11, fill=art.WHITE)
    return art.finish(img)


def group_logo(w=384, h=192):
    img = art.canvas(w, h)
    d = ImageDraw.Draw(img)
    art.rect(d, (12, 40, w - 12, h - 40), RED, radius=28, width=3)
    art.rect(d, (w / 2 - 10, 40, w / 2 + 10, h - 40), art.GOLD, width=0)
    art.rect(d, (12, h / 2 - 10, w - 12, h / 2 + 10), art.GOLD, width=0)
    art.ellipse(d, (w / 2 - 40, 10, w / 2, 48), art.GOLD)
    art.ellipse(d, (w / 2, 10, w / 2 + 40, 48), art.GOLD)
    art.rect(d, (40, h / 2 - 26, w - 40, h / 2 + 26), CREAM, radius=12, width=2)
    text(d, (w / 2, h / 2), "TINSEL TEAM", 34, fill=RED)
    return art.finish(img)


def controller(w=384, h=256):
    img = art.canvas(w, h)
    d = ImageDraw.Draw(img)
    body = (70, 76, 92, 255)
    art.ellipse(d, (20, 70, 150, 230), body, width=3)
    art.ellipse(d, (w - 150, 70, w - 20, 230), body, width=3)
    art.rect(d, (80, 60, w - 80, 170), body, radius=40, width=3)
    art.rect(d, (70, 110, 120, 126), (40, 40, 48, 255), width=1)
    art.rect(d, (87, 93, 103, 143), (40, 40, 48, 255), width=1)
    for (x, y, c) in ((w - 95, 92, (230, 190, 50, 255)), (w - 120, 117, (60, 110, 220, 255)),
                      (w - 70, 117, (210, 50, 50, 255)), (w - 95, 142, (60, 170, 80, 255))):
        art.ellipse(d, (x - 11, y - 11, x + 11, y + 11), c, width=2)
    art.ellipse(d, (135, 150, 175, 190), (40, 40, 48, 255))
    art.ellipse(d, (w - 175, 150, w - 135, 190), (40, 40, 48, 255))
    art.rect(d, (w / 2 - 24, 96, w / 2 - 6, 104), art.WHITE, width=1)
    art.rect(d, (w / 2 + 6, 96, w / 2 + 24, 104), art.WHITE, width=1)
    return art.finish(img)


def paper(w=256, h=192):
    """Warm cream paper with a few faint snowflakes, behind the splash screens."""
    img = art.canvas(w, h)
    d = ImageDraw.Draw(img)
    art.rect(d, (0, 0, w, h), CREAM, width=0)
    rng = random.Random(5)
    for _ in range(14):
        x, y, r = rng.uniform(0, w), rng.uniform(0, h), rng.uniform(4, 9)
        for k in range(3):
            a = k * math.pi / 3
            d.line(art.s(x - math.cos(a) * r, y - math.sin(a) * r, x + math.cos(a) * r, y + math.sin(a) * r),
                   fill=art.darker(CREAM, 16), width=art.SS)
    return art.finish(img)


def make(ctx):
    frames = []
    for key, label in BUTTONS:
        frames += [("%s_0" % key, button(label, False)), ("%s_1" % key, button(label, True))]
    ctx.atlas("MenuButtons", frames, width=1024)
    ctx.atlas("Scroll", [("emptyScroll_%d" % f, scroll(f)) for f in range(6)], width=768)

    ctx.image("Menus/pausedCaption.png", caption())
    ctx.image("Menus/introBackdrop.png", paper())
    ctx.image("Menus/fader.png", Image.new("RGBA", (16, 16), (8, 8, 16, 255)))
    ctx.image("Menus/menuBackground.png", snow_scene(640, 360, 11, title="Quillo - The Workshop"))
    ctx.image("Menus/selectionMap.png", snow_scene(640, 360, 23, title="Choose a workshop"))
    ctx.image("Menus/schoolLogo.png", school_logo())
    ctx.image("Menus/groupLogo.png", group_logo())
    ctx.image("Menus/controller.png", controller())
