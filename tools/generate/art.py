"""Drawing of the workshop's images and sprite-sheet frames.

Everything is drawn at SS times the final size and scaled down, so edges stay smooth.
One style throughout: flat colours, one lighter highlight, a dark brown outline.
"""

import math
import random

from PIL import Image, ImageDraw, ImageFont

SS = 4  # supersampling factor
OUTLINE = (43, 29, 20, 255)
SKIN = (246, 204, 170, 255)
CHEEK = (232, 128, 120, 255)
GOLD = (242, 192, 64, 255)
WHITE = (250, 250, 252, 255)

PALETTES = {
    # name: (outfit, outfit highlight, hat, hat trim, boots)
    "RedElf": ((196, 48, 48, 255), (228, 92, 80, 255), (60, 140, 70, 255), WHITE, (70, 44, 30, 255)),
    "GreenElf": ((54, 138, 72, 255), (96, 176, 104, 255), (196, 48, 48, 255), WHITE, (70, 44, 30, 255)),
    "Worker": ((150, 110, 70, 255), (186, 146, 100, 255), (120, 70, 40, 255), GOLD, (60, 40, 28, 255)),
    "Guard": ((44, 62, 112, 255), (72, 96, 156, 255), (30, 40, 74, 255), GOLD, (24, 24, 30, 255)),
}


def canvas(w, h):
    return Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))


def finish(img):
    return img.resize((img.width // SS, img.height // SS), Image.LANCZOS)


def lighter(c, amount=40):
    return tuple(min(255, v + amount) for v in c[:3]) + (c[3],)


def darker(c, amount=40):
    return tuple(max(0, v - amount) for v in c[:3]) + (c[3],)


def s(*values):
    """Scales coordinates from frame pixels to canvas pixels."""
    return [v * SS for v in values]


def ellipse(d, box, fill, width=2):
    d.ellipse(s(*box), fill=fill, outline=OUTLINE, width=width * SS)


def rect(d, box, fill, width=2, radius=0):
    if radius:
        d.rounded_rectangle(s(*box), radius=radius * SS, fill=fill, outline=OUTLINE, width=width * SS)
    else:
        d.rectangle(s(*box), fill=fill, outline=OUTLINE, width=width * SS)


def poly(d, points, fill, width=2):
    flat = [v * SS for p in points for v in p]
    d.polygon(flat, fill=fill, outline=OUTLINE)
    if width:
        d.line(flat + flat[:2], fill=OUTLINE, width=width * SS, joint="curve")


def font(size):
    for path in ("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                 "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"):
        try:
            return ImageFont.truetype(path, size * SS)
        except OSError:
            pass
    return ImageFont.load_default()


# ---------------------------------------------------------------- characters

def character(kind, facing, phase, carrying=False, size=64):
    """One frame of a worker seen from above at three quarters.

    facing: "Front" (down the screen), "Back", "Left", "Right"; phase 0..3 of the walk.
    """
    outfit, outfit_hi, hat, trim, boots = PALETTES[kind]
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    step = [1, 0, -1, 0][phase % 4] * 4
    bob = [0, -1, 0, -1][phase % 4]
    cx = size / 2
    side = facing in ("Left", "Right")
    flip = -1 if facing == "Left" else 1

    # Feet
    if side:
        ellipse(d, (cx - 9 + step, 50, cx - 1 + step, 58), boots)
        ellipse(d, (cx + 1 - step, 50, cx + 9 - step, 58), boots)
    else:
        ellipse(d, (cx - 11, 50 + step / 2, cx - 3, 58 + step / 2), boots)
        ellipse(d, (cx + 3, 50 - step / 2, cx + 11, 58 - step / 2), boots)

    # Arms behind the body when walking sideways
    arm_swing = step if not carrying else 0
    if side and not carrying:
        ellipse(d, (cx - 4 - flip * arm_swing, 34 + bob, cx + 4 - flip * arm_swing, 44 + bob), outfit)

    # Body, narrower seen from the side
    bw = 10 if side else 13
    ellipse(d, (cx - bw, 28 + bob, cx + bw, 54 + bob), outfit)
    d.ellipse(s(cx - 8, 31 + bob, cx + 2, 40 + bob), fill=outfit_hi)
    d.rectangle(s(cx - 12, 44 + bob, cx + 12, 47 + bob), fill=(40, 30, 24, 255))
    if facing != "Back":
        rect(d, (cx - 3, 43 + bob, cx + 3, 48 + bob), GOLD, width=1)

    # Arms
    if carrying:
        if facing == "Back":
            pass
        elif side:
            ellipse(d, (cx + flip * 10 - 4, 34 + bob, cx + flip * 10 + 4, 42 + bob), outfit)
        else:
            ellipse(d, (cx - 17, 33 + bob, cx - 9, 41 + bob), outfit)
            ellipse(d, (cx + 9, 33 + bob, cx + 17, 41 + bob), outfit)
    elif not side:
        ellipse(d, (cx - 19, 34 + bob + arm_swing / 2, cx - 11, 44 + bob + arm_swing / 2), outfit)
        ellipse(d, (cx + 11, 34 + bob - arm_swing / 2, cx + 19, 44 + bob - arm_swing / 2), outfit)
    else:
        ellipse(d, (cx - 4 + flip * arm_swing, 34 + bob, cx + 4 + flip * arm_swing, 44 + bob), outfit)

    # Head
    hy = 17 + bob
    if kind != "Guard":
        # pointed ears
        if facing in ("Front", "Back"):
            poly(d, [(cx - 11, hy + 6), (cx - 19, hy + 2), (cx - 11, hy + 12)], SKIN, width=1)
            poly(d, [(cx + 11, hy + 6), (cx + 19, hy + 2), (cx + 11, hy + 12)], SKIN, width=1)
        else:
            ex = cx - flip * 6
            poly(d, [(ex - 3, hy + 6), (ex - flip * 9, hy + 1), (ex + 3, hy + 11)], SKIN, width=1)
    hx = cx + (flip * 2 if side else 0)
    ellipse(d, (hx - 12, hy - 2, hx + 12, hy + 20), SKIN)
    if facing == "Front":
        d.ellipse(s(cx - 7, hy + 6, cx - 3, hy + 11), fill=OUTLINE)
        d.ellipse(s(cx + 3, hy + 6, cx + 7, hy + 11), fill=OUTLINE)
        d.ellipse(s(cx - 10, hy + 11, cx - 6, hy + 14), fill=CHEEK)
        d.ellipse(s(cx + 6, hy + 11, cx + 10, hy + 14), fill=CHEEK)
    elif side:
        ex = cx + flip * 5
        d.ellipse(s(ex - 2, hy + 6, ex + 2, hy + 11), fill=OUTLINE)
        d.ellipse(s(ex + flip * 2 - 2, hy + 11, ex + flip * 2 + 2, hy + 14), fill=CHEEK)
        ellipse(d, (cx + flip * 11 - 2, hy + 8, cx + flip * 11 + 3, hy + 13), SKIN, width=1)

    # Headwear
    if kind == "Guard":
        ellipse(d, (cx - 13, hy - 5, cx + 13, hy + 10), hat)
        d.rectangle(s(cx - 12, hy + 3, cx + 12, hy + 6), fill=trim)
        if facing == "Front":
            ellipse(d, (cx - 10, hy + 5, cx + 10, hy + 11), darker(hat, 10), width=1)
        elif side:
            ellipse(d, (cx + flip * 4 - 8, hy + 4, cx + flip * 4 + 8, hy + 10), darker(hat, 10), width=1)
        rect(d, (cx - 3, hy - 2, cx + 3, hy + 2), GOLD, width=1)
    else:
        tip_x = cx + (-flip * 16 if side else 10)
        poly(d, [(cx - 12, hy + 4), (cx + 12, hy + 4), (tip_x, hy - 12 - bob)], hat)
        rect(d, (cx - 13, hy + 1, cx + 13, hy + 6), trim, width=1, radius=2)
        ellipse(d, (tip_x - 4, hy - 16 - bob, tip_x + 4, hy - 8 - bob), trim, width=1)

    # Parcel held while carrying
    if carrying and facing != "Back":
        px = cx + (flip * 12 if side else 0)
        py = 36 + bob
        rect(d, (px - 9, py - 8, px + 9, py + 6), (204, 60, 60, 255), radius=1)
        d.rectangle(s(px - 1.5, py - 8, px + 1.5, py + 6), fill=GOLD)
        d.rectangle(s(px - 9, py - 2.5, px + 9, py + 0.5), fill=GOLD)
    elif carrying:
        px, py = cx, 24 + bob
        rect(d, (px - 9, py - 8, px + 9, py + 4), (204, 60, 60, 255), radius=1)
        d.rectangle(s(px - 1.5, py - 8, px + 1.5, py + 4), fill=GOLD)
    return finish(img)


# ---------------------------------------------------------------- tiles and props

def wood_floor(size=64, planks=4, seed=1):
    rng = random.Random(seed)
    img = Image.new("RGBA", (size * SS, size * SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    ph = size / planks
    base = [(168, 112, 64), (178, 120, 70), (160, 104, 58), (172, 116, 68)]
    for i in range(planks):
        c = base[i % len(base)] + (255,)
        y0, y1 = i * ph, (i + 1) * ph
        d.rectangle(s(0, y0, size, y1), fill=c)
        for _ in range(3):
            gy = rng.uniform(y0 + 2, y1 - 2)
            d.line(s(rng.uniform(0, size / 2), gy, rng.uniform(size / 2, size), gy),
                   fill=darker(c, 18), width=SS)
        joint = (i * 0.37 % 1.0) * size
        d.line(s(joint, y0, joint, y1), fill=darker(c, 55), width=SS)
        d.line(s(0, y1 - 0.5, size, y1 - 0.5), fill=darker(c, 60), width=SS)
        d.line(s(0, y0 + 0.5, size, y0 + 0.5), fill=lighter(c, 20), width=SS)
    return finish(img)


def snow_ground(size=64, seed=2):
    rng = random.Random(seed)
    img = Image.new("RGBA", (size * SS, size * SS), (236, 242, 250, 255))
    d = ImageDraw.Draw(img)
    for _ in range(size // 4):
        x, y, r = rng.uniform(0, size), rng.uniform(0, size), rng.uniform(3, 9)
        d.ellipse(s(x - r, y - r * 0.6, x + r, y + r * 0.6), fill=(214, 226, 242, 255))
        d.ellipse(s(x - r * 0.6, y - r * 0.5, x + r * 0.4, y), fill=(250, 252, 255, 255))
    for _ in range(size // 3):
        x, y = rng.uniform(0, size), rng.uniform(0, size)
        d.ellipse(s(x - 0.6, y - 0.6, x + 0.6, y + 0.6), fill=(190, 206, 230, 255))
    return finish(img)


def wall_tile(size=64):
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    d.rectangle(s(0, 0, size, size), fill=(92, 58, 40, 255))
    rows = 4
    rh = size / rows
    for r in range(rows):
        off = (r % 2) * size / 4
        for c in range(-1, 3):
            x0 = c * size / 2 + off
            box = (x0 + 1, r * rh + 1, x0 + size / 2 - 1, (r + 1) * rh - 1)
            d.rectangle(s(*box), fill=(128, 82, 56, 255), outline=(70, 44, 30, 255), width=SS)
            d.line(s(box[0] + 2, box[1] + 2, box[2] - 2, box[1] + 2), fill=(156, 104, 72, 255), width=SS)
    # snow on the top edge
    d.rectangle(s(0, 0, size, 6), fill=(240, 246, 252, 255))
    for i in range(0, size, 8):
        d.ellipse(s(i - 2, 2, i + 6, 10), fill=(240, 246, 252, 255))
    return finish(img)


def workbench(w=128, h=64):
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    rect(d, (2, 6, w - 2, h - 4), (150, 96, 54, 255), radius=3)
    for i in range(1, 4):
        y = 6 + i * (h - 10) / 4
        d.line(s(4, y, w - 4, y), fill=(118, 74, 40, 255), width=SS)
    d.line(s(6, 9, w - 6, 9), fill=(184, 128, 80, 255), width=SS)
    # hammer
    rect(d, (14, 20, 44, 25), (120, 80, 48, 255), width=1)
    rect(d, (38, 14, 48, 31), (140, 146, 156, 255), width=1)
    # saw
    poly(d, [(58, 34), (92, 34), (92, 44), (62, 44)], (196, 204, 212, 255), width=1)
    rect(d, (92, 32, 104, 46), (184, 64, 48, 255), width=1, radius=2)
    # nails and a toy wheel
    for x in (20, 26, 32):
        d.ellipse(s(x - 1.5, 38, x + 1.5, 41), fill=(110, 110, 120, 255))
    ellipse(d, (100, 12, 116, 28), (210, 60, 60, 255), width=1)
    d.ellipse(s(105, 17, 111, 23), fill=GOLD)
    return finish(img)


def crate(size=64):
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    rect(d, (3, 3, size - 3, size - 3), (196, 150, 92, 255), width=3, radius=2)
    rect(d, (9, 9, size - 9, size - 9), (176, 130, 76, 255), width=2)
    poly(d, [(10, 14), (14, 10), (size - 10, size - 14), (size - 14, size - 10)], (210, 166, 104, 255), width=2)
    for (x, y) in ((7, 7), (size - 7, 7), (7, size - 7), (size - 7, size - 7)):
        d.ellipse(s(x - 1.5, y - 1.5, x + 1.5, y + 1.5), fill=(90, 90, 100, 255))
    return finish(img)


def present(box, ribbon, size=64):
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    rect(d, (6, 12, size - 6, size - 4), box, radius=3)
    d.rectangle(s(8, 14, size - 8, 20), fill=lighter(box, 30))
    cx = size / 2
    d.rectangle(s(cx - 4, 12, cx + 4, size - 4), fill=ribbon)
    d.rectangle(s(6, 32, size - 6, 39), fill=ribbon)
    d.line(s(cx - 4, 12, cx - 4, size - 4), fill=darker(ribbon, 50), width=SS)
    # bow
    ellipse(d, (cx - 16, 4, cx - 1, 16), ribbon)
    ellipse(d, (cx + 1, 4, cx + 16, 16), ribbon)
    ellipse(d, (cx - 4, 7, cx + 4, 15), lighter(ribbon, 20), width=1)
    return finish(img)


def conveyor(frame, w=128, h=64, frames=4):
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    rect(d, (1, 4, w - 1, h - 4), (96, 100, 110, 255), radius=4)
    d.rectangle(s(6, 12, w - 6, h - 12), fill=(52, 54, 60, 255))
    spacing = 16
    shift = frame * spacing / frames
    for i in range(-1, w // spacing + 2):
        x = 6 + i * spacing + shift
        if 6 <= x <= w - 8:
            d.rectangle(s(x, 13, x + 5, h - 13), fill=(84, 88, 98, 255))
            d.line(s(x, 13, x, h - 13), fill=(120, 124, 134, 255), width=SS)
    # arrows and rails
    for ax in (w * 0.3, w * 0.7):
        poly(d, [(ax - 6, h / 2 - 6), (ax + 6, h / 2), (ax - 6, h / 2 + 6)], GOLD, width=1)
    d.line(s(4, 8, w - 4, 8), fill=(150, 154, 164, 255), width=2 * SS)
    d.line(s(4, h - 8, w - 4, h - 8), fill=(150, 154, 164, 255), width=2 * SS)
    for x in (10, w - 10):
        ellipse(d, (x - 3, 5, x + 3, 11), (180, 180, 190, 255), width=1)
        ellipse(d, (x - 3, h - 11, x + 3, h - 5), (180, 180, 190, 255), width=1)
    return finish(img)


def furnace(frame, size=128, frames=4):
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    glow = 0.5 + 0.5 * math.sin(frame / frames * 2 * math.pi)
    rect(d, (8, 14, size - 8, size - 6), (88, 84, 92, 255), width=3, radius=6)
    # bricks
    for r in range(6):
        y = 20 + r * 16
        off = (r % 2) * 12
        for c in range(-1, 6):
            x = 12 + c * 24 + off
            if x + 22 < 12 or x > size - 12:
                continue
            d.rectangle(s(max(12, x), y, min(size - 12, x + 22), y + 14), fill=(120, 112, 122, 255),
                        outline=(70, 66, 74, 255), width=SS)
    # chimney
    rect(d, (size - 40, 0, size - 20, 20), (70, 66, 74, 255), width=2)
    # mouth
    mouth = (28, 56, size - 28, size - 14)
    rect(d, mouth, (40, 20, 16, 255), width=3, radius=10)
    inner = (mouth[0] + 5, mouth[1] + 5, mouth[2] - 5, mouth[3] - 4)
    outer_c = (int(200 + 55 * glow), int(90 + 60 * glow), 30, 255)
    d.rounded_rectangle(s(*inner), radius=8 * SS, fill=outer_c)
    core = (inner[0] + 8, inner[1] + 8 + 4 * (1 - glow), inner[2] - 8, inner[3] - 2)
    d.rounded_rectangle(s(*core), radius=6 * SS, fill=(255, int(200 + 50 * glow), 90, 255))
    # flame tongues
    rng = random.Random(frame)
    for i in range(5):
        fx = inner[0] + 8 + i * (inner[2] - inner[0] - 16) / 4
        top = inner[1] + 2 + rng.uniform(0, 10)
        d.polygon(s(fx - 5, inner[3] - 2, fx, top, fx + 5, inner[3] - 2), fill=(255, 236, 150, 255))
    return finish(img)


def christmas_tree(size=128):
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    cx = size / 2
    rect(d, (cx - 8, size - 24, cx + 8, size - 6), (110, 70, 40, 255))
    green = [(40, 120, 60, 255), (50, 136, 70, 255), (60, 150, 80, 255)]
    for i, (top, bottom, half) in enumerate(((14, 60, 30), (34, 84, 42), (56, 110, 54))):
        poly(d, [(cx, top), (cx + half, bottom), (cx - half, bottom)], green[i])
        d.line(s(cx - half + 6, bottom - 4, cx + half - 6, bottom - 4), fill=(240, 246, 252, 255), width=2 * SS)
    rng = random.Random(7)
    for _ in range(12):
        y = rng.uniform(40, 104)
        half = (y - 14) * 0.5
        x = cx + rng.uniform(-half * 0.8, half * 0.8)
        c = rng.choice([(220, 50, 50, 255), GOLD, (80, 140, 230, 255)])
        ellipse(d, (x - 4, y - 4, x + 4, y + 4), c, width=1)
    star = [(cx + math.cos(a) * r, 14 + math.sin(a) * r)
            for k in range(10) for a, r in [(-math.pi / 2 + k * math.pi / 5, 11 if k % 2 == 0 else 5)]]
    poly(d, star, GOLD, width=1)
    return finish(img)


# ---------------------------------------------------------------- particles and icons

def snowflake(size=32):
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    c = size / 2
    for k in range(6):
        a = k * math.pi / 3
        x, y = c + math.cos(a) * (c - 3), c + math.sin(a) * (c - 3)
        d.line(s(c, c, x, y), fill=(255, 255, 255, 255), width=3 * SS)
        for t in (0.45, 0.7):
            bx, by = c + math.cos(a) * (c - 3) * t, c + math.sin(a) * (c - 3) * t
            for da in (0.6, -0.6):
                d.line(s(bx, by, bx + math.cos(a + da) * 5, by + math.sin(a + da) * 5),
                       fill=(255, 255, 255, 255), width=2 * SS)
    d.ellipse(s(c - 3, c - 3, c + 3, c + 3), fill=(220, 236, 255, 255))
    return finish(img)


def sparkle(size=32, color=(255, 240, 160)):
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    c = size / 2
    for r, alpha in ((c - 1, 60), (c * 0.6, 120)):
        d.ellipse(s(c - r, c - r, c + r, c + r), fill=color + (alpha,))
    pts = []
    for k in range(8):
        a = k * math.pi / 4
        r = c - 1 if k % 2 == 0 else c * 0.25
        pts.append((c + math.cos(a) * r, c + math.sin(a) * r))
    d.polygon([v * SS for p in pts for v in p], fill=(255, 255, 240, 255))
    return finish(img)


def ember(size=32):
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    c = size / 2
    d.ellipse(s(2, 2, size - 2, size - 2), fill=(255, 120, 30, 90))
    d.ellipse(s(c - 7, c - 7, c + 7, c + 7), fill=(255, 170, 60, 220))
    d.ellipse(s(c - 3, c - 3, c + 3, c + 3), fill=(255, 240, 180, 255))
    return finish(img)


def sweat(frame, size=32):
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    y = 4 + frame * 2
    drop = [(16, y), (23, y + 13), (16, y + 19), (9, y + 13)]
    poly(d, drop, (120, 190, 255, 255))
    d.ellipse(s(9, y + 8, 23, y + 21), fill=(120, 190, 255, 255), outline=OUTLINE, width=2 * SS)
    d.ellipse(s(12, y + 11, 16, y + 15), fill=(230, 246, 255, 255))
    return finish(img)


def key_icon(label, size=32, face=(236, 236, 240, 255)):
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    rect(d, (2, 4, size - 2, size - 2), darker(face, 70), radius=5)
    rect(d, (4, 3, size - 4, size - 7), face, radius=4)
    f = font(14 if len(label) == 1 else 8)
    d.text((size / 2 * SS, (size - 10) / 2 * SS), label, fill=OUTLINE, font=f, anchor="mm")
    return finish(img)


def pad_icon(size=32):
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    ellipse(d, (3, 3, size - 3, size - 3), (70, 170, 80, 255))
    f = font(14)
    d.text((size / 2 * SS, size / 2 * SS), "A", fill=WHITE, font=f, anchor="mm")
    return finish(img)


def shadow(w=64, h=32):
    img = Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse(s(2, 2, w - 2, h - 2), fill=(0, 0, 0, 200))
    return finish(img)


def white_block(size=32):
    return Image.new("RGBA", (size, size), (255, 255, 255, 255))
