"""The informant in the levels: his vent and his plaque, the vent he takes pushed evidence through, and
his screen frames.

Atlas "Informant": vurorazVent1..6 (a floor vent whose grate slides aside while the reindeer rises;
the first is the shut vent), rudolf_plaque_0..5 (a wall plaque swinging open on him), rudolphplaqueanim_0..3
(the evidence vent with its sign), vurorazUIopen_0..3 (him popping up on screen) and vurorazUIanim_0..3
(him talking).
"""

from PIL import Image, ImageDraw

import art
import art_hud

METAL = (128, 136, 150, 255)
METAL_DARK = (74, 80, 94, 255)
HOLE = (30, 24, 22, 255)
WOOD = (150, 96, 56, 255)
WOOD_LIGHT = (186, 128, 78, 255)
BRASS = (214, 170, 80, 255)

SIZE = 96


def head(frame=0, size=72):
    """The informant's portrait, scaled to the frame."""
    return art_hud.reindeer(frame % 4).resize((size, size), Image.LANCZOS)


def with_head(base, rise, frame=0, size=72):
    """The head pasted over base, `rise` pixels up from hidden, clipped to the opening."""
    img = base.copy()
    if rise <= 0:
        return img
    face = head(frame, size)
    top = SIZE - 16 - rise
    layer = Image.new("RGBA", img.size, (0, 0, 0, 0))
    layer.paste(face, ((SIZE - size) // 2, top), face)
    # Only what stands above the opening's lower lip shows.
    mask = Image.new("L", img.size, 0)
    ImageDraw.Draw(mask).rectangle((0, 0, SIZE, SIZE - 16), fill=255)
    img.paste(layer, (0, 0), Image.composite(layer, Image.new("RGBA", img.size), mask).split()[3])
    return img


def vent_frame(step, steps=6):
    img = art.canvas(SIZE, SIZE)
    d = ImageDraw.Draw(img)
    art.rect(d, (8, 20, 88, 84), METAL_DARK, radius=6)
    art.rect(d, (14, 26, 82, 78), HOLE, width=1, radius=4)
    # The grate slides to the right as the steps go on.
    shift = 66 * step / (steps - 1)
    left = 14 + shift
    if left < 82:
        art.rect(d, (left, 26, min(82, left + 68), 78), METAL, width=2, radius=4)
        for i in range(6):
            x = left + 8 + i * 10
            if x < 80:
                d.line(art.s(x, 30, x, 74), fill=art.OUTLINE, width=2 * art.SS)
    base = art.finish(img)
    return with_head(base, int(52 * step / (steps - 1)), frame=step)


def plaque_frame(step, steps=6):
    img = art.canvas(SIZE, SIZE)
    d = ImageDraw.Draw(img)
    art.rect(d, (10, 10, 86, 86), HOLE, radius=8)
    base = art.finish(img)
    base = with_head(base, int(56 * step / (steps - 1)), frame=step)
    over = art.canvas(SIZE, SIZE)
    d = ImageDraw.Draw(over)
    # The plaque narrows as it swings open on its left hinge.
    width = 76 * (1 - step / (steps - 1))
    if width > 2:
        art.rect(d, (10, 10, 10 + width, 86), WOOD, radius=8)
        art.rect(d, (14, 40, 6 + width, 56), BRASS, width=1, radius=3)
    art.rect(d, (6, 12, 12, 84), WOOD_LIGHT, width=1, radius=2)
    over = art.finish(over)
    base.paste(over, (0, 0), over)
    return base


def evidence_vent_frame(step):
    img = art.canvas(SIZE, SIZE)
    d = ImageDraw.Draw(img)
    art.rect(d, (6, 30, 90, 90), METAL_DARK, radius=6)
    art.rect(d, (14, 38, 82, 82), HOLE, width=1, radius=4)
    for i in range(6):
        y = 42 + i * 7
        d.line(art.s(16, y, 80, y), fill=METAL, width=2 * art.SS)
    # A small sign above it with a blinking envelope.
    art.rect(d, (26, 4, 70, 28), WOOD, radius=4)
    glow = art.GOLD if step % 2 == 0 else art.lighter(art.GOLD, 50)
    art.rect(d, (36, 9, 60, 23), glow, width=1, radius=2)
    d.line(art.s(36, 9, 48, 17, 60, 9), fill=art.OUTLINE, width=2 * art.SS)
    return art.finish(img)


def screen_open(step, steps=4):
    img = Image.new("RGBA", (112, 112), (0, 0, 0, 0))
    size = int(40 + 72 * (step + 1) / steps)
    face = art_hud.reindeer(0).resize((size, size), Image.LANCZOS)
    img.paste(face, ((112 - size) // 2, 112 - size), face)
    return img


def screen_talk(step):
    return art_hud.reindeer(step % 4)


def make(ctx):
    frames = [("vurorazVent%d" % (i + 1), vent_frame(i)) for i in range(6)]
    frames += [("rudolf_plaque_%d" % i, plaque_frame(i)) for i in range(6)]
    frames += [("rudolphplaqueanim_%d" % i, evidence_vent_frame(i)) for i in range(4)]
    frames += [("vurorazUIopen_%d" % i, screen_open(i)) for i in range(4)]
    frames += [("vurorazUIanim_%d" % i, screen_talk(i)) for i in range(4)]
    ctx.atlas("Informant", frames, width=512)
