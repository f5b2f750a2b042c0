"""Checkpoint pads: a round workshop mat with a lantern post, one flag per player who has it.

Frames, in this order: nobody, player 1 (red), player 2 (green), both.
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


def make(ctx):
    frames = [("checkPoint_%d" % i, checkpoint(p1, p2))
              for i, (p1, p2) in enumerate(((False, False), (True, False), (False, True), (True, True)))]
    ctx.atlas("Checkpoints", frames, width=256)
