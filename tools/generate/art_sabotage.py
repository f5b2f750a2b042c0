"""Sabotage points, the machine sabotage, fires and evidence.

Sprite sheet "Sabotage": the fire loops "on_fire_0".. (a big blaze) and "small_fire_0".., the
explosion "Explosion_0".., the spark "fireparticle.png", the evidence folders "Evi_anim_0"..
(required, brown) and "Secret_anim_0".. (optional, sealed in red), the HUD evidence icon
"evui_0".. (0 empty, one more folder each frame), the hint icon "indicator_0".., the bomb
"bomb_payload_0" (waiting) and "bomb_payload_1" (primed), the machines "sabo_machine_idle_0"..
and "sabo_machine_active_0" (off) / "sabo_machine_active_1" (held), the loader "bomb_loader" and
the sabotage point's editor marker "sabotage_spot".
"""

import math

from PIL import Image, ImageDraw

import art

FLAME = [(255, 214, 90, 255), (250, 150, 50, 255), (222, 72, 40, 255)]
SMOKE = (90, 84, 84, 255)
STEEL = (128, 140, 156, 255)
PAPER = (238, 226, 196, 255)
FOLDER = (188, 140, 80, 255)
SEAL = (196, 48, 48, 255)


def flame(d, cx, base, w, h, phase, colour):
    sway = math.sin(phase * math.pi / 2) * w * 0.15
    pts = [(cx - w / 2, base), (cx - w * 0.35, base - h * 0.45), (cx + sway, base - h),
           (cx + w * 0.35, base - h * 0.5), (cx + w / 2, base)]
    art.poly(d, pts, colour, width=1)


def fire(phase, size, tongues):
    img = art.canvas(size, size)
    d = ImageDraw.Draw(img)
    base = size - 4
    art.ellipse(d, (4, base - 8, size - 4, base + 2), art.darker(SMOKE, 20), width=1)
    for k in range(tongues):
        cx = size * (k + 1) / (tongues + 1)
        h = size * (0.55 + 0.25 * math.sin((phase + k) * 1.7) ** 2)
        for layer, colour in enumerate(reversed(FLAME)):
            scale = 1.0 - layer * 0.28
            flame(d, cx, base, size / tongues * 0.9 * scale, h * scale, phase + k, colour)
    return art.finish(img)


def explosion(frame, size=96, frames=8):
    img = art.canvas(size, size)
    d = ImageDraw.Draw(img)
    c = size / 2
    grow = (frame + 1) / frames
    r = c * (0.3 + 0.65 * grow)
    fade = int(255 * (1.0 - 0.6 * grow))
    pts = []
    for k in range(16):
        a = k * math.pi / 8 + frame * 0.2
        rr = r if k % 2 == 0 else r * 0.62
        pts.append((c + math.cos(a) * rr, c + math.sin(a) * rr))
    art.poly(d, pts, FLAME[1][:3] + (fade,), width=1)
    inner = r * 0.55
    art.ellipse(d, (c - inner, c - inner, c + inner, c + inner), FLAME[0][:3] + (fade,), width=1)
    if frame >= frames // 2:
        for k in range(5):
            a = k * 1.3 + frame
            x, y = c + math.cos(a) * r * 0.8, c + math.sin(a) * r * 0.8
            d.ellipse(art.s(x - 6, y - 6, x + 6, y + 6), fill=SMOKE[:3] + (fade // 2,))
    return art.finish(img)


def folder(phase, secret, size=48):
    img = art.canvas(size, size)
    d = ImageDraw.Draw(img)
    lift = [0, 1, 2, 1][phase % 4]
    art.rect(d, (6, 12 - lift, 42, 40 - lift), SEAL if secret else FOLDER, width=2, radius=3)
    art.rect(d, (10, 8 - lift, 38, 34 - lift), PAPER, width=1, radius=2)
    for k in range(3):
        d.line(art.s(14, 14 + k * 6 - lift, 34, 14 + k * 6 - lift), fill=art.OUTLINE, width=art.SS)
    if secret:
        art.ellipse(d, (18, 24 - lift, 30, 36 - lift), art.GOLD, width=1)
    # A glint that travels across the folder.
    gx = 10 + phase * 8
    d.line(art.s(gx, 40 - lift, gx + 6, 12 - lift), fill=(255, 255, 255, 120), width=2 * art.SS)
    return art.finish(img)


# The evidence icon is pinned to the view's top-left corner, where the countdown and the counters
# already stand: its frames are this tall, the folders drawn in the bottom 48 rows, below the counters.
EVIDENCE_UI_SIZE = (144, 320)


def evidence_icon(count, slots=3, w=144, h=48):
    """The folder row, on a frame of EVIDENCE_UI_SIZE transparent above it."""
    img = art.canvas(w, h)
    d = ImageDraw.Draw(img)
    for k in range(slots):
        x = 4 + k * 46
        if k < count:
            art.rect(d, (x, 8, x + 40, 40), FOLDER, width=2, radius=3)
            art.rect(d, (x + 4, 4, x + 36, 34), PAPER, width=1, radius=2)
        else:
            d.rounded_rectangle(art.s(x, 8, x + 40, 40), radius=3 * art.SS, outline=(255, 255, 255, 150),
                                width=2 * art.SS)
    row = art.finish(img)
    frame = Image.new("RGBA", EVIDENCE_UI_SIZE, (0, 0, 0, 0))
    frame.paste(row, (0, EVIDENCE_UI_SIZE[1] - h))
    return frame


def indicator(phase, size=64):
    img = art.canvas(size, size)
    d = ImageDraw.Draw(img)
    c = size / 2
    r = c - 4 - phase
    d.ellipse(art.s(c - r, c - r, c + r, c + r), outline=art.GOLD, width=4 * art.SS)
    art.poly(d, [(c - 8, 8), (c + 8, 8), (c, 20)], art.GOLD, width=1)
    return art.finish(img)


def bomb(primed, size=64):
    img = art.canvas(size, size)
    d = ImageDraw.Draw(img)
    art.ellipse(d, (10, 16, 54, 60), (52, 52, 60, 255))
    art.ellipse(d, (18, 22, 28, 32), (110, 110, 124, 255), width=0)
    art.rect(d, (26, 8, 38, 18), STEEL, width=2)
    d.line(art.s(32, 8, 40, 2), fill=art.OUTLINE, width=2 * art.SS)
    if primed:
        art.ellipse(d, (36, -2, 46, 8), FLAME[0], width=1)
        art.ellipse(d, (38, 38, 48, 48), SEAL, width=1)
    return art.finish(img)


def machine(phase, lit, size=96):
    img = art.canvas(size, size)
    d = ImageDraw.Draw(img)
    art.rect(d, (8, 16, 88, 88), STEEL, width=3, radius=6)
    art.rect(d, (20, 28, 76, 56), (60, 70, 84, 255), width=2, radius=3)
    wave = [(22 + k * 6, 42 + math.sin(k + phase) * 8) for k in range(10)]
    d.line([v * art.SS for p in wave for v in p], fill=(120, 230, 140, 255), width=2 * art.SS)
    lamp = SEAL if lit else art.darker(SEAL, 90)
    art.ellipse(d, (38, 64, 58, 84), lamp, width=2)
    art.rect(d, (30, 4, 66, 16), art.darker(STEEL, 30), width=2)
    return art.finish(img)


def loader(size=96):
    img = art.canvas(size, size)
    d = ImageDraw.Draw(img)
    art.rect(d, (8, 24, 88, 88), (120, 84, 52, 255), width=3, radius=4)
    art.poly(d, [(48, 4), (64, 20), (32, 20)], art.GOLD, width=2)
    return art.finish(img)


def spot(size=64):
    img = art.canvas(size, size)
    d = ImageDraw.Draw(img)
    d.ellipse(art.s(6, 6, size - 6, size - 6), outline=SEAL, width=4 * art.SS)
    d.line(art.s(18, 18, size - 18, size - 18), fill=SEAL, width=4 * art.SS)
    d.line(art.s(size - 18, 18, 18, size - 18), fill=SEAL, width=4 * art.SS)
    return art.finish(img)


def make(ctx):
    frames = [("on_fire_%d" % p, fire(p, 96, 3)) for p in range(4)]
    frames += [("small_fire_%d" % p, fire(p, 64, 2)) for p in range(4)]
    frames += [("Explosion_%d" % f, explosion(f)) for f in range(8)]
    frames.append(("fireparticle.png", art.ember(32)))
    frames += [("Evi_anim_%d" % p, folder(p, False)) for p in range(4)]
    frames += [("Secret_anim_%d" % p, folder(p, True)) for p in range(4)]
    frames += [("evui_%d" % n, evidence_icon(n)) for n in range(4)]
    frames += [("indicator_%d" % p, indicator(p)) for p in range(3)]
    frames += [("bomb_payload_%d" % p, bomb(p == 1)) for p in range(2)]
    frames += [("sabo_machine_idle_%d" % p, machine(p, False)) for p in range(4)]
    frames += [("sabo_machine_active_%d" % p, machine(0, p == 1)) for p in range(2)]
    frames.append(("bomb_loader", loader()))
    frames.append(("sabotage_spot", spot()))
    ctx.atlas("Sabotage", frames, width=512)
