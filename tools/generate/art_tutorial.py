"""The overseer's lesson boxes, the radio screens, the clock face and the controls panel.

Atlas "Tutorial": santauianim_00..15 (the text box with the overseer talking; the last frame is the
resting box), santauiopen_0..3 (the box unfolding), "screen (1)".."screen (24)" (the radio: eight
screens of three frames, one for each furnace state: 0 the idle screen, then the filled slots as
the furnace numbers them),
Time_00..Time_23 (the clock face, one frame per 15 s of a six-minute shift) and controls_0..3 (the
controls panel: both players' keys, the action key blinking).
"""

import math

from PIL import Image, ImageDraw

import art
import art_hud

PAPER = art_hud.PAPER
PAPER_SHADE = art_hud.PAPER_SHADE
SANTA_RED = art_hud.SANTA_RED
HOLLY = art_hud.SCARF
WOOD = art_hud.WOOD
SCREEN_DARK = (34, 52, 46, 255)
SCREEN_GLOW = (120, 220, 160, 255)
WRAPPER = (200, 56, 56, 255)
BOX = (176, 128, 76, 255)
RIBBON = art.GOLD

BOX_W, BOX_H = 336, 92


# ---------------------------------------------------------------- the overseer's text box

def text_box(frame, opening=None):
    """The box with the overseer's portrait on the left; `opening` (0..1) folds the paper open."""
    img = art.canvas(BOX_W, BOX_H)
    d = ImageDraw.Draw(img)
    w = BOX_W if opening is None else max(40, int(BOX_W * opening))
    art.rect(d, (3, 5, w - 3, BOX_H - 3), art.darker(PAPER, 30), width=3, radius=16)
    art.rect(d, (3, 3, w - 5, BOX_H - 7), PAPER, width=3, radius=16)
    if w > 120:
        # Ruled lines for the text, a holly sprig in the far corner.
        for y in (36, 54, 72):
            d.line(art.s(104, y, w - 18, y), fill=PAPER_SHADE, width=art.SS)
        art.ellipse(d, (w - 38, 9, w - 24, 20), HOLLY, width=1)
        art.ellipse(d, (w - 30, 14, w - 16, 25), HOLLY, width=1)
        art.ellipse(d, (w - 28, 11, w - 21, 18), SANTA_RED, width=1)
    face = art_hud.santa(frame % 4 if frame < 15 else 0).resize((84, 84), Image.LANCZOS)
    img = art.finish(img)
    img.alpha_composite(face, (6, 4))
    return img


# ---------------------------------------------------------------- the radio

# The furnace's state -> which slots (wrapper, box, ribbon) are filled; 0 is the idle screen.
FILLED = {0: None, 1: (), 2: (1,), 3: (2,), 4: (0,), 5: (1, 2), 6: (0, 2), 7: (0, 1)}


def radio_screen(state, blink, size=(96, 64)):
    """The radio's screen for a furnace state; blink 0..2 moves the scan line."""
    w, h = size
    img = art.canvas(w, h)
    d = ImageDraw.Draw(img)
    art.rect(d, (2, 2, w - 2, h - 2), WOOD, width=2, radius=8)
    art.rect(d, (8, 8, w - 8, h - 16), SCREEN_DARK, width=2, radius=4)
    filled_slots = FILLED[state]
    for i, colour in enumerate((WRAPPER, BOX, RIBBON)):
        x = 14 + i * 24
        if filled_slots is None:
            # Idle: a small bell in the middle slot only.
            if i == 1:
                art.ellipse(d, (x + 3, 18, x + 15, 32), art.GOLD, width=1)
            continue
        filled = i in filled_slots
        fill = colour if filled else art.darker(SCREEN_DARK, 10)
        art.rect(d, (x, 16, x + 18, 34), fill, width=1, radius=3)
        if filled:
            d.line(art.s(x + 4, 25, x + 8, 30, x + 15, 19), fill=art.WHITE, width=2 * art.SS)
    y = 14 + blink * 8
    d.line(art.s(10, y, w - 10, y), fill=SCREEN_GLOW, width=art.SS)
    # Speaker grille and the dial.
    for x in range(14, 60, 6):
        d.line(art.s(x, h - 11, x, h - 6), fill=art.darker(WOOD, 40), width=art.SS)
    art.ellipse(d, (w - 22, h - 14, w - 12, h - 4), art.GOLD, width=1)
    return art.finish(img)


# ---------------------------------------------------------------- the clock face

def clock_face(step, steps=24, size=96):
    img = art.canvas(size, size)
    d = ImageDraw.Draw(img)
    c = size / 2
    art.ellipse(d, (4, 4, size - 4, size - 4), SANTA_RED, width=3)
    art.ellipse(d, (12, 12, size - 12, size - 12), PAPER)
    # The time gone, as a darkening slice from twelve o'clock.
    if step:
        late = step / (steps - 1)
        shade = (255, int(200 - 80 * late), int(150 - 110 * late), 255)
        d.pieslice(art.s(14, 14, size - 14, size - 14), -90, -90 + 360 * step / (steps - 1), fill=shade)
    for i in range(12):
        a = i * math.pi / 6
        x, y = c + 30 * math.sin(a), c - 30 * math.cos(a)
        art.ellipse(d, (x - 1.5, y - 1.5, x + 1.5, y + 1.5), art.OUTLINE, width=0)
    a = 2 * math.pi * step / (steps - 1)
    d.line(art.s(c, c, c + 26 * math.sin(a), c - 26 * math.cos(a)), fill=art.OUTLINE, width=3 * art.SS)
    art.ellipse(d, (c - 4, c - 4, c + 4, c + 4), art.GOLD, width=1)
    return art.finish(img)


# ---------------------------------------------------------------- the controls panel

def controls_panel(frame, w=256, h=144):
    img = art.canvas(w, h)
    d = ImageDraw.Draw(img)
    art.rect(d, (3, 3, w - 3, h - 3), PAPER, width=3, radius=14)
    small = art.font(10)
    for col, (title, keys, action) in enumerate((("Player 1", "W A S D", "E"), ("Player 2", "Arrows", "M"))):
        x = 16 + col * 120
        d.text(art.s(x, 12), title, font=small, fill=art.OUTLINE)
        art.rect(d, (x, 34, x + 100, 62), art.WHITE, width=2, radius=6)
        d.text(art.s(x + 8, 41), keys, font=small, fill=art.OUTLINE)
        lit = frame % 2 == 1
        art.rect(d, (x + 30, 76, x + 70, 112), art.GOLD if lit else art.WHITE, width=2, radius=6)
        d.text(art.s(x + 44, 85), action, font=small, fill=art.OUTLINE)
    d.text(art.s(16, 120), "walk" if frame < 2 else "grab / use", font=small, fill=art.darker(PAPER_SHADE, 60))
    return art.finish(img)


def make(ctx):
    frames = [("santauianim_%02d" % f, text_box(f)) for f in range(16)]
    frames += [("santauiopen_%d" % f, text_box(0, opening=(f + 1) / 4)) for f in range(4)]
    frames += [("screen (%d)" % (state * 3 + blink + 1), radio_screen(state, blink))
               for state in range(8) for blink in range(3)]
    frames += [("Time_%02d" % step, clock_face(step)) for step in range(24)]
    frames += [("controls_%d" % f, controls_panel(f)) for f in range(4)]
    ctx.atlas("Tutorial", frames, width=1024)
