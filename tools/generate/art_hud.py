"""The HUD and the speech bubble (icons, bubble, the overseer's and the informant's portraits), the
end-of-level overlay, and the loading pages of the game levels with the how-to-play page.

Atlas "Hud": HudClockIcon, HudSabotageIcon, HudEvidenceIcon, SpeechBubbleBG, santaPortrait_0..3 (the
overseer talking and blinking) and rudolfUI_0..3 (the informant, a reindeer in a scarf).
"""

import math
import os
import random

from PIL import Image, ImageDraw, ImageFont

import art

PAPER = (248, 238, 214, 255)
PAPER_SHADE = (226, 206, 170, 255)
SANTA_RED = (196, 40, 44, 255)
BEARD = (244, 244, 246, 255)
FUR = (150, 98, 60, 255)
ANTLER = (206, 170, 118, 255)
NOSE = (226, 36, 40, 255)
SCARF = (54, 138, 72, 255)
NIGHT = (26, 34, 64, 255)
DUSK = (66, 88, 140, 255)
SNOW = (236, 242, 250, 255)
WOOD = (150, 96, 56, 255)


# ---------------------------------------------------------------- HUD icons

def clock_icon(size=64):
    img = art.canvas(size, size)
    d = ImageDraw.Draw(img)
    # Two bells on top, the face, the hands at ten to two.
    art.ellipse(d, (6, 4, 22, 20), art.GOLD)
    art.ellipse(d, (42, 4, 58, 20), art.GOLD)
    art.ellipse(d, (6, 10, 58, 62), SANTA_RED, width=3)
    art.ellipse(d, (13, 17, 51, 55), PAPER)
    for i in range(12):
        a = i * math.pi / 6
        x, y = 32 + 15 * math.sin(a), 36 - 15 * math.cos(a)
        art.ellipse(d, (x - 1.2, y - 1.2, x + 1.2, y + 1.2), art.OUTLINE, width=0)
    d.line(art.s(32, 36, 32 - 8, 36 - 7), fill=art.OUTLINE, width=3 * art.SS)
    d.line(art.s(32, 36, 32 + 10, 36 - 8), fill=art.OUTLINE, width=2 * art.SS)
    art.ellipse(d, (29, 33, 35, 39), art.GOLD, width=1)
    return art.finish(img)


def sabotage_icon(size=64):
    img = art.canvas(size, size)
    d = ImageDraw.Draw(img)
    # A spanner across a cog, with a spark.
    cog = []
    for i in range(16):
        r = 22 if i % 2 == 0 else 17
        a = i * math.pi / 8
        cog.append((34 + r * math.cos(a), 34 + r * math.sin(a)))
    art.poly(d, cog, (130, 136, 150, 255))
    art.ellipse(d, (27, 27, 41, 41), PAPER)
    art.poly(d, [(8, 50), (44, 14), (52, 22), (16, 58)], (196, 200, 210, 255))
    art.ellipse(d, (40, 4, 60, 24), (196, 200, 210, 255))
    art.ellipse(d, (47, 8, 55, 16), PAPER, width=1)
    spark = [(14, 4), (17, 12), (25, 13), (18, 17), (20, 25), (14, 19), (8, 25), (10, 17), (3, 13), (11, 12)]
    art.poly(d, spark, art.GOLD, width=1)
    return art.finish(img)


def evidence_icon(size=64):
    img = art.canvas(size, size)
    d = ImageDraw.Draw(img)
    # A folder with a photo and a red "secret" stamp.
    art.rect(d, (6, 14, 30, 24), (206, 160, 80, 255), radius=3)
    art.rect(d, (6, 20, 58, 56), (226, 180, 96, 255), radius=3)
    art.rect(d, (14, 10, 48, 40), PAPER, width=2)
    art.rect(d, (18, 14, 34, 28), DUSK, width=1)
    art.ellipse(d, (22, 16, 28, 22), art.GOLD, width=0)
    art.rect(d, (10, 30, 54, 58), (236, 192, 108, 255), radius=3)
    art.rect(d, (30, 40, 52, 50), SANTA_RED, width=1, radius=2)
    return art.finish(img)


def speech_bubble(w=480, h=120):
    img = art.canvas(w, h)
    d = ImageDraw.Draw(img)
    art.rect(d, (4, 6, w - 4, h - 6), art.darker(PAPER, 30), width=3, radius=22)
    art.rect(d, (4, 4, w - 6, h - 10), PAPER, width=3, radius=22)
    # Stitched edge and a holly sprig in the corner.
    for x in range(30, w - 30, 14):
        d.line(art.s(x, 12, x + 7, 12), fill=PAPER_SHADE, width=2 * art.SS)
        d.line(art.s(x, h - 18, x + 7, h - 18), fill=PAPER_SHADE, width=2 * art.SS)
    art.ellipse(d, (w - 44, 12, w - 28, 24), SCARF, width=1)
    art.ellipse(d, (w - 36, 18, w - 20, 30), SCARF, width=1)
    art.ellipse(d, (w - 34, 14, w - 27, 21), SANTA_RED, width=1)
    return art.finish(img)


# ---------------------------------------------------------------- portraits

def santa(frame, size=112):
    """The overseer: frames 0 and 2 mouth shut, 1 and 3 open; 3 blinks."""
    img = art.canvas(size, size)
    d = ImageDraw.Draw(img)
    c = size / 2
    art.ellipse(d, (8, 8, size - 8, size - 8), art.darker(PAPER, 10), width=3)
    # Hat.
    art.poly(d, [(24, 40), (56, 8), (90, 40)], SANTA_RED)
    art.ellipse(d, (80, 8, 96, 24), BEARD)
    # Beard and face.
    art.ellipse(d, (22, 48, 90, 104), BEARD)
    art.ellipse(d, (32, 30, 80, 74), art.SKIN)
    art.rect(d, (22, 34, 90, 46), BEARD, radius=6)
    open_mouth = frame in (1, 3)
    if frame == 3:
        d.line(art.s(42, 56, 50, 56), fill=art.OUTLINE, width=2 * art.SS)
        d.line(art.s(62, 56, 70, 56), fill=art.OUTLINE, width=2 * art.SS)
    else:
        art.ellipse(d, (43, 52, 49, 59), art.OUTLINE, width=0)
        art.ellipse(d, (63, 52, 69, 59), art.OUTLINE, width=0)
    # Stern brows: the overseer.
    d.line(art.s(40, 48, 51, 51), fill=art.OUTLINE, width=2 * art.SS)
    d.line(art.s(72, 48, 61, 51), fill=art.OUTLINE, width=2 * art.SS)
    art.ellipse(d, (51, 58, 61, 68), art.CHEEK, width=1)
    art.ellipse(d, (36, 64, 76, 80), BEARD, width=1)
    if open_mouth:
        art.ellipse(d, (49, 76, 63, 88), (120, 40, 40, 255), width=1)
    else:
        d.line(art.s(48, 80, 64, 80), fill=art.OUTLINE, width=2 * art.SS)
    return art.finish(img)


def reindeer(frame, size=112):
    """The informant: frames 0 and 2 mouth shut, 1 and 3 open; 2 winks."""
    img = art.canvas(size, size)
    d = ImageDraw.Draw(img)
    art.ellipse(d, (8, 8, size - 8, size - 8), art.darker(PAPER, 10), width=3)
    # Antlers.
    for side in (-1, 1):
        x0 = 56 + side * 14
        pts = [(x0, 34), (x0 + side * 12, 14), (x0 + side * 20, 10)]
        d.line(art.s(*[v for p in pts for v in p]), fill=art.OUTLINE, width=7 * art.SS, joint="curve")
        d.line(art.s(*[v for p in pts for v in p]), fill=ANTLER, width=4 * art.SS, joint="curve")
        d.line(art.s(x0 + side * 8, 22, x0 + side * 2, 10), fill=ANTLER, width=4 * art.SS)
    # Ears, head, muzzle, nose.
    art.ellipse(d, (22, 36, 38, 48), FUR)
    art.ellipse(d, (74, 36, 90, 48), FUR)
    art.ellipse(d, (32, 30, 80, 86), FUR)
    art.ellipse(d, (40, 60, 72, 90), art.lighter(FUR, 50))
    art.ellipse(d, (50, 58, 62, 68), NOSE, width=1)
    if frame == 2:
        d.line(art.s(42, 50, 50, 50), fill=art.OUTLINE, width=2 * art.SS)
    else:
        art.ellipse(d, (43, 46, 49, 53), art.OUTLINE, width=0)
    art.ellipse(d, (63, 46, 69, 53), art.OUTLINE, width=0)
    if frame in (1, 3):
        art.ellipse(d, (50, 76, 62, 86), (100, 40, 40, 255), width=1)
    else:
        d.line(art.s(50, 80, 62, 80), fill=art.OUTLINE, width=2 * art.SS)
    # A green scarf.
    art.rect(d, (30, 88, 82, 98), SCARF, radius=4)
    art.rect(d, (66, 92, 76, 108), SCARF, radius=3)
    return art.finish(img)


def end_fade(size=16):
    return Image.new("RGBA", (size, size), (8, 10, 20, 255))


# ---------------------------------------------------------------- loading pages

W, H = 1280, 720


def first_font(paths, size):
    """The first of the font files that loads, else Pillow's own."""
    for path in paths:
        try:
            return ImageFont.truetype(path, size)
        except OSError:
            pass
    return ImageFont.load_default()


def title_font(size):
    here = os.path.dirname(os.path.abspath(__file__))
    return first_font((os.path.join(here, "..", "..", "Data", "Fonts", "baveuse.ttf"),
                       "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"), size)


def body_font(size):
    return first_font(("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                       "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"), size)


def sky(top, bottom):
    img = Image.new("RGBA", (W, H))
    d = ImageDraw.Draw(img)
    for y in range(H):
        t = y / (H - 1)
        d.line((0, y, W, y), fill=tuple(int(a + (b - a) * t) for a, b in zip(top[:3], bottom[:3])) + (255,))
    return img


def workshop_scene(night, seed):
    """The workshop seen from the snowy yard: a long wooden hall with lit windows, pines, snow."""
    rng = random.Random(seed)
    img = sky(NIGHT if night else DUSK, (120, 140, 190, 255) if not night else (60, 50, 90, 255))
    d = ImageDraw.Draw(img)
    # Hills and snow.
    d.ellipse((-300, 470, 700, 900), fill=(214, 224, 240, 255))
    d.ellipse((500, 500, 1600, 960), fill=(226, 234, 246, 255))
    # The hall.
    d.rectangle((300, 300, 1000, 560), fill=WOOD, outline=art.OUTLINE, width=5)
    d.polygon([(270, 310), (650, 150), (1030, 310)], fill=(110, 60, 40, 255), outline=art.OUTLINE)
    d.polygon([(270, 310), (650, 150), (1030, 310), (1000, 290), (650, 170), (300, 290)], fill=SNOW)
    glow = (255, 214, 120, 255) if not night else (255, 120, 60, 255)
    for x in range(350, 960, 130):
        d.rectangle((x, 360, x + 70, 440), fill=glow, outline=art.OUTLINE, width=4)
        d.line((x + 35, 360, x + 35, 440), fill=art.OUTLINE, width=3)
        d.line((x, 400, x + 70, 400), fill=art.OUTLINE, width=3)
    d.rectangle((610, 460, 690, 560), fill=(90, 54, 34, 255), outline=art.OUTLINE, width=4)
    # Chimney smoke.
    d.rectangle((820, 170, 860, 250), fill=(120, 70, 50, 255), outline=art.OUTLINE, width=4)
    for i in range(4):
        r = 18 + i * 8
        d.ellipse((840 - r + i * 20, 140 - i * 40 - r, 840 + r + i * 20, 140 - i * 40 + r),
                  fill=(200, 200, 214, 180))
    # Pines.
    for x, s_ in ((120, 1.2), (210, 0.9), (1120, 1.1), (1210, 0.8)):
        base = 600
        for k in range(3):
            w_ = (90 - k * 22) * s_
            top = base - (110 + k * 60) * s_
            d.polygon([(x - w_, base - k * 55 * s_), (x, top), (x + w_, base - k * 55 * s_)],
                      fill=(40, 100, 60, 255), outline=art.OUTLINE)
        d.rectangle((x - 10, base, x + 10, base + 30), fill=WOOD)
    # Falling snow.
    for _ in range(260):
        x, y, r = rng.randint(0, W), rng.randint(0, H), rng.choice((2, 2, 3, 4))
        d.ellipse((x - r, y - r, x + r, y + r), fill=SNOW)
    return img, d


def loading_page(page, night):
    tips = ("Work together: one keeps watch while the other sneaks.",
            "Guards see along their path; walls and crates block their sight.",
            "A sabotage starts the clock. Get out before it reaches 0:00!",
            "Bring the evidence to the informant in the vents.")
    img, d = workshop_scene(night, seed=page + (10 if night else 0))
    title = "The Last Night" if night else "Snowed In at the Workshop"
    tf = title_font(64)
    d.text((W // 2 + 3, 63), title, font=tf, fill=art.OUTLINE, anchor="mt")
    d.text((W // 2, 60), title, font=tf, fill=SNOW, anchor="mt")
    # The loading bar: one more present for each page.
    d.rounded_rectangle((340, 610, 940, 660), radius=18, fill=(40, 28, 20, 220), outline=art.OUTLINE, width=4)
    colours = ((200, 56, 56, 255), (58, 146, 80, 255), (70, 110, 200, 255), art.GOLD)
    for i in range(page + 1):
        x = 352 + i * 148
        d.rounded_rectangle((x, 618, x + 136, 652), radius=10, fill=colours[i], outline=art.OUTLINE, width=3)
        d.rectangle((x + 62, 618, x + 74, 652), fill=SNOW)
    bf = body_font(26)
    d.text((W // 2 + 2, 588), tips[page], font=bf, fill=art.OUTLINE, anchor="mb")
    d.text((W // 2, 586), tips[page], font=bf, fill=SNOW, anchor="mb")
    return img.convert("RGB")


def key(d, x, y, label, w=56):
    d.rounded_rectangle((x, y, x + w, y + 56), radius=10, fill=(236, 236, 240, 255), outline=art.OUTLINE, width=4)
    d.text((x + w / 2, y + 29), label, font=body_font(26), fill=art.OUTLINE, anchor="mm")


def how_to_play():
    img, d = workshop_scene(False, seed=99)
    d.rounded_rectangle((120, 90, 1160, 640), radius=30, fill=PAPER, outline=art.OUTLINE, width=6)
    tf, bf = title_font(56), body_font(24)
    d.text((W // 2, 110), "How to play", font=tf, fill=SANTA_RED, anchor="mt")
    for n, (x, colour, keys, action) in enumerate(((200, (196, 48, 48, 255), ("W", "A", "S", "D"), "E"),
                                                    (700, (54, 138, 72, 255), ("\u2191", "\u2190", "\u2193", "\u2192"),
                                                     "M"))):
        d.text((x, 200), "Player %d" % (n + 1), font=body_font(32), fill=colour)
        up, left, down, right = keys
        key(d, x + 70, 250, up)
        key(d, x + 10, 312, left)
        key(d, x + 70, 312, down)
        key(d, x + 130, 312, right)
        d.text((x + 10, 380), "walk", font=bf, fill=art.OUTLINE)
        key(d, x + 260, 312, action)
        d.text((x + 250, 380), "use, grab", font=bf, fill=art.OUTLINE)
    lines = ("Sabotage the machines, gather the evidence, and never get caught.",
             "The clock starts with the first sabotage. Controllers work too.",
             "Press any key to start")
    for i, line in enumerate(lines):
        d.text((W // 2, 470 + i * 48), line, font=bf if i < 2 else body_font(30),
               fill=art.OUTLINE if i < 2 else SANTA_RED, anchor="mt")
    return img.convert("RGB")


def make(ctx):
    frames = [("HudClockIcon", clock_icon()), ("HudSabotageIcon", sabotage_icon()),
              ("HudEvidenceIcon", evidence_icon()), ("SpeechBubbleBG", speech_bubble())]
    frames += [("santaPortrait_%d" % f, santa(f)) for f in range(4)]
    frames += [("rudolfUI_%d" % f, reindeer(f)) for f in range(4)]
    ctx.atlas("Hud", frames, width=512)
    ctx.image("GameObjects/EndFade.png", end_fade())
    for page in range(4):
        ctx.image("LoadingStuff/v2/loadscreen%d.png" % (page + 1), loading_page(page, night=False))
        ctx.image("LoadingStuff/v2/lv4loadscreen%d.png" % (page + 1), loading_page(page, night=True))
    ctx.image("LoadingStuff/v2/howtoplay.png", how_to_play())
