"""Checkpoint pads: a round workshop mat with a lantern post, one flag per player who has it.

Frames, in this order: nobody, player 1 (red), player 2 (green), both. Also the welcome mat that
shows where both players stand to leave by an exit door ("WelcomeMat").
"""

import math

from PIL import ImageDraw

import art

RED = (196, 48, 48, 255)
GREEN = (54, 138, 72, 255)
MAT = (176, 124, 78, 255)
WOOL = (226, 214, 190, 255)
POST = (112, 74, 44, 255)


def flag(d, x, colour):
    """A little pennant on a pole standing at x."""
    art.rect(d, (x - 1, 10, x + 1, 38), art.darker(POST, 10), width=1)
    art.poly(d, [(x + 1, 11), (x + 14, 16), (x + 1, 21)], colour, width=1)


def checkpoint(player1, player2, size=64):
    img = art.canvas(size, size)
    d = ImageDraw.Draw(img)
    # The mat, seen from above at three quarters, with a woven ring.
    art.ellipse(d, (4, 26, 60, 58), MAT)
    art.ellipse(d, (12, 31, 52, 53), WOOL, width=1)
    art.ellipse(d, (22, 37, 42, 47), art.GOLD, width=1)
    # A star stitched in the middle.
    cx, cy = 32, 42
    star = []
    for i in range(10):
        r = 5 if i % 2 == 0 else 2
        a = math.pi / 2 + i * math.pi / 5
        star.append((cx + r * math.cos(a), cy - r * 0.6 * math.sin(a)))
    art.poly(d, star, art.lighter(art.GOLD, 20), width=0)
    if player1:
        flag(d, 18, RED)
    if player2:
        flag(d, 44, GREEN)
    return art.finish(img)


def welcome_mat(w=160, h=96):
    """A doormat seen from above: a woven border, two pairs of footprints pointing at the door."""
    img = art.canvas(w, h)
    d = ImageDraw.Draw(img)
    art.rect(d, (6, 10, w - 6, h - 10), MAT, width=2, radius=8)
    art.rect(d, (16, 20, w - 16, h - 20), WOOL, width=1, radius=5)
    for cx in (w * 0.3, w * 0.7):
        for dx, dy in ((-9, 6), (9, -6)):
            art.ellipse(d, (cx + dx - 6, h / 2 + dy - 12, cx + dx + 6, h / 2 + dy + 10), art.darker(MAT, 30))
    return art.finish(img)


def make(ctx):
    frames = [("checkPoint_%d" % i, checkpoint(p1, p2))
              for i, (p1, p2) in enumerate(((False, False), (True, False), (False, True), (True, True)))]
    frames.append(("WelcomeMat", welcome_mat()))
    ctx.atlas("Checkpoints", frames, width=256)
