"""The story: the cutscene panoramas and their captions, the contract the players sign, the ending
picture, the game-over and credits screens, the selection map's walker, stage cards and glow, the
guide arrow, the stage buildings and the bus of the stage avatar map, and the slideshow's slides."""

import math
import random

from PIL import Image, ImageDraw

import art
import art_menus

CREAM = art_menus.CREAM
WOOD = art_menus.WOOD
RED = art_menus.RED
GREEN = art_menus.GREEN
NIGHT = art_menus.NIGHT
PARCHMENT = art_menus.PARCHMENT
COIN = (250, 206, 70, 255)
SHADOW = (30, 24, 40, 255)

PANEL_W, PANEL_H = 480, 270  # one window width of a panorama


def text(d, xy, label, size, fill=art.OUTLINE, anchor="mm"):
    art_menus.text(d, xy, label, size, fill=fill, anchor=anchor)


def paste(img, picture, x, y, size):
    """Pastes a finished picture, scaled to `size` wide, centred on (x, y) in frame pixels."""
    h = int(picture.height * size / picture.width)
    scaled = picture.resize((int(size) * art.SS, h * art.SS), Image.LANCZOS)
    img.alpha_composite(scaled, (int((x - size / 2) * art.SS), int((y - h / 2) * art.SS)))


def elf(img, kind, x, y, size=72, facing="Front", phase=0, carrying=False):
    paste(img, art.character(kind, facing, phase, carrying=carrying), x, y, size)


def gradient(d, w, h, top, bottom):
    for y in range(h):
        t = y / max(1, h - 1)
        c = tuple(int(a + (b - a) * t) for a, b in zip(top[:3], bottom[:3])) + (255,)
        d.rectangle(art.s(0, y, w, y + 1), fill=c)


def falling_snow(d, w, h, seed, count=None):
    rng = random.Random(seed)
    for _ in range(count or w * h // 700):
        x, y, r = rng.uniform(0, w), rng.uniform(0, h), rng.uniform(0.8, 2.0)
        d.ellipse(art.s(x - r, y - r, x + r, y + r), fill=(255, 255, 255, 210))


def interior(w, h, seed):
    """The workshop floor seen from the side: a plank wall, a window on the snow, the floor."""
    img = art.canvas(w, h)
    d = ImageDraw.Draw(img)
    gradient(d, w, h, (132, 84, 50), (96, 60, 36))
    for x in range(0, w, 24):
        d.line(art.s(x, 0, x, h * 0.56), fill=art.darker(WOOD, 50), width=art.SS)
    art.rect(d, (0, h * 0.56, w, h), (170, 120, 76, 255), width=0)
    for y in (h * 0.64, h * 0.76):
        d.line(art.s(0, y, w, y), fill=art.darker(WOOD, 30), width=art.SS)
    rng = random.Random(seed)
    wx = rng.uniform(w * 0.1, w * 0.2)
    art.rect(d, (wx, h * 0.08, wx + 70, h * 0.34), NIGHT, width=3)
    falling_snow(d, int(wx + 70), int(h * 0.34), seed, count=14)
    art.rect(d, (wx, h * 0.08, wx + 70, h * 0.34), None, width=3)
    d.line(art.s(wx + 35, h * 0.08, wx + 35, h * 0.34), fill=art.OUTLINE, width=2 * art.SS)
    return img, d


def caption(label, w=720, h=126):
    """A line of story on a soft cream ribbon."""
    img = art.canvas(w, h)
    d = ImageDraw.Draw(img)
    art.rect(d, (16, 18, w - 16, h - 18), (246, 232, 204, 235), radius=22, width=3)
    for cx in (34, w - 34):
        art.ellipse(d, (cx - 7, h / 2 - 7, cx + 7, h / 2 + 7), RED, width=2)
    size = 24 if len(label) < 44 else 20
    text(d, (w / 2, h / 2), label, size)
    return art.finish(img)


# ---------------------------------------------------------------- panels

def panel_snowed_in(seed):
    return art_menus.snow_scene(PANEL_W, PANEL_H, seed)


def panel_hard_work(seed):
    img, d = interior(PANEL_W, PANEL_H, seed)
    belt_y = PANEL_H * 0.50
    for k in range(4):
        paste(img, art.conveyor(k % 4), 120 + k * 90, belt_y, 96)
    for k, colour in enumerate(((200, 56, 56, 255), (58, 146, 80, 255), (70, 110, 200, 255))):
        paste(img, art.present(colour, art.GOLD), 110 + k * 110, belt_y - 18, 40)
    elf(img, "RedElf", 150, PANEL_H * 0.34, 80, carrying=True)
    elf(img, "GreenElf", 300, PANEL_H * 0.34, 80, phase=1, carrying=True)
    elf(img, "Guard", 420, PANEL_H * 0.32, 96, facing="Left")
    return art.finish(img)


def panel_overseer(seed):
    img, d = interior(PANEL_W, PANEL_H, seed)
    art.rect(d, (140, PANEL_H * 0.39, 360, PANEL_H * 0.54), art.darker(WOOD, 20), width=3)
    rng = random.Random(seed)
    for _ in range(22):
        x, y = rng.uniform(180, 320), rng.uniform(PANEL_H * 0.37, PANEL_H * 0.39)
        art.ellipse(d, (x - 9, y - 5, x + 9, y + 5), COIN, width=1)
    elf(img, "Guard", 250, PANEL_H * 0.26, 120)
    art.ellipse(d, (300, 40, 420, 96), art.WHITE, width=2)
    text(d, (360, 68), "More toys!", 16)
    return art.finish(img)


def panel_vent(seed):
    img, d = interior(PANEL_W, PANEL_H, seed)
    art.rect(d, (300, 60, 420, 140), (120, 124, 136, 255), width=3)
    for y in range(72, 136, 12):
        d.line(art.s(310, y, 410, y), fill=art.OUTLINE, width=2 * art.SS)
    for x in (342, 376):
        art.ellipse(d, (x - 8, 92, x + 8, 104), (255, 236, 110, 255), width=1)
    art.ellipse(d, (210, 30, 300, 74), art.WHITE, width=2)
    text(d, (255, 52), "Psst!", 18)
    elf(img, "RedElf", 150, PANEL_H * 0.46, 80, facing="Right")
    elf(img, "GreenElf", 230, PANEL_H * 0.50, 80, facing="Right", phase=2)
    return art.finish(img)


def panel_informant(seed):
    img, d = interior(PANEL_W, PANEL_H, seed)
    art.ellipse(d, (270, 90, 380, 250), SHADOW, width=2)
    art.ellipse(d, (300, 60, 350, 110), SHADOW, width=2)
    for x in (316, 334):
        art.ellipse(d, (x - 4, 80, x + 4, 88), (255, 236, 110, 255), width=1)
    art.rect(d, (250, 150, 282, 176), PARCHMENT, width=2)
    elf(img, "RedElf", 130, PANEL_H * 0.46, 80, facing="Right")
    elf(img, "GreenElf", 200, PANEL_H * 0.48, 80, facing="Right", phase=1)
    art.ellipse(d, (360, 20, 470, 70), art.WHITE, width=2)
    text(d, (415, 45), "Bring proof.", 14)
    return art.finish(img)


def panel_plan(seed):
    """The escape plan pinned to the wall: the workshop's rooms, a dotted route and the way out."""
    img, d = interior(PANEL_W, PANEL_H, seed)
    art.rect(d, (180, 40, 380, 180), (70, 110, 170, 255), width=3)
    for x0, y0, x1, y1 in ((192, 52, 260, 110), (270, 52, 368, 110), (192, 120, 290, 168), (300, 120, 368, 168)):
        art.rect(d, (x0, y0, x1, y1), None, width=1)
    route = [(210, 160), (230, 140), (266, 116), (290, 90), (330, 80), (360, 60)]
    for (ax, ay), (bx, by) in zip(route, route[1:]):
        for k in range(4):
            t0, t1 = k / 4, (k + 0.5) / 4
            d.line(art.s(ax + (bx - ax) * t0, ay + (by - ay) * t0, ax + (bx - ax) * t1, ay + (by - ay) * t1),
                   fill=art.WHITE, width=2 * art.SS)
    text(d, (360, 60), "X", 18, fill=RED)
    elf(img, "RedElf", 100, PANEL_H * 0.48, 80, facing="Right")
    elf(img, "GreenElf", 430, PANEL_H * 0.48, 80, facing="Left", phase=1)
    return art.finish(img)


def panel_proof(seed, handed=True):
    img, d = interior(PANEL_W, PANEL_H, seed)
    art.rect(d, (190, 110, 300, 190), (226, 178, 92, 255), width=3)
    art.rect(d, (200, 100, 260, 114), (226, 178, 92, 255), width=2)
    art.ellipse(d, (236, 130, 276, 170), None, width=3)
    text(d, (256, 150), "!", 20, fill=RED)
    if handed:
        art.ellipse(d, (320, 90, 420, 250), SHADOW, width=2)
        art.ellipse(d, (345, 60, 395, 110), SHADOW, width=2)
    elf(img, "RedElf", 110, PANEL_H * 0.48, 80, facing="Right")
    elf(img, "GreenElf", 170, PANEL_H * 0.52, 80, facing="Right", phase=2)
    return art.finish(img)


def panel_suspicion(seed):
    img, d = interior(PANEL_W, PANEL_H, seed)
    elf(img, "Guard", 320, PANEL_H * 0.34, 110, facing="Left")
    art.poly(d, [(290, 130), (120, 100), (120, 220)], (255, 240, 150, 110), width=0)
    elf(img, "RedElf", 110, PANEL_H * 0.50, 64, facing="Right")
    art.ellipse(d, (360, 40, 420, 84), art.WHITE, width=2)
    text(d, (390, 62), "?!", 20, fill=RED)
    return art.finish(img)


def panel_office(seed):
    img, d = interior(PANEL_W, PANEL_H, seed)
    art.rect(d, (190, 40, 300, 190), (110, 60, 36, 255), width=3)
    art.rect(d, (204, 56, 286, 84), CREAM, radius=6, width=2)
    text(d, (245, 70), "OVERSEER", 11, fill=RED)
    art.ellipse(d, (276, 118, 288, 130), art.GOLD, width=1)
    elf(img, "RedElf", 110, PANEL_H * 0.48, 80, facing="Right")
    elf(img, "GreenElf", 380, PANEL_H * 0.48, 80, facing="Left", phase=1)
    return art.finish(img)


def panel_escape(seed):
    img = art.canvas(PANEL_W, PANEL_H)
    img.alpha_composite(art_menus.snow_scene(PANEL_W, PANEL_H, seed).resize((PANEL_W * art.SS, PANEL_H * art.SS)))
    elf(img, "RedElf", 170, PANEL_H * 0.60, 64, facing="Right", phase=1)
    elf(img, "GreenElf", 240, PANEL_H * 0.62, 64, facing="Right", phase=3)
    return art.finish(img)


def panel_word_spreads(seed):
    img = art.canvas(PANEL_W, PANEL_H)
    d = ImageDraw.Draw(img)
    gradient(d, PANEL_W, PANEL_H, NIGHT, (92, 112, 160))
    falling_snow(d, PANEL_W, PANEL_H, seed)
    rng = random.Random(seed)
    for k in range(7):
        x, y = 60 + k * 60, rng.uniform(60, 200)
        art.rect(d, (x - 18, y - 12, x + 18, y + 12), PARCHMENT, width=2)
        art.poly(d, [(x - 18, y - 12), (x, y + 2), (x + 18, y - 12)], art.lighter(PARCHMENT, 10), width=1)
    art.ellipse(d, (200, 100, 280, 180), SHADOW, width=2)
    return art.finish(img)


def panel_gold_kept(seed):
    img, d = interior(PANEL_W, PANEL_H, seed)
    rng = random.Random(seed)
    for _ in range(30):
        x, y = rng.uniform(170, 330), rng.uniform(PANEL_H * 0.46, PANEL_H * 0.56)
        art.ellipse(d, (x - 9, y - 5, x + 9, y + 5), COIN, width=1)
    elf(img, "Guard", 250, PANEL_H * 0.32, 110)
    return art.finish(img)


def panel_celebrate(seed, title):
    img = art.canvas(PANEL_W, PANEL_H)
    img.alpha_composite(art_menus.snow_scene(PANEL_W, PANEL_H, seed, title=title)
                        .resize((PANEL_W * art.SS, PANEL_H * art.SS)))
    for k, colour in enumerate(((200, 56, 56, 255), (58, 146, 80, 255), (70, 110, 200, 255))):
        paste(img, art.present(colour, art.GOLD), 200 + k * 40, PANEL_H * 0.64, 34)
    elf(img, "RedElf", 150, PANEL_H * 0.58, 64, phase=1)
    elf(img, "GreenElf", 340, PANEL_H * 0.58, 64, phase=3)
    return art.finish(img)


def panel_council(seed):
    img, d = interior(PANEL_W, PANEL_H, seed)
    art.rect(d, (90, PANEL_H * 0.44, 390, PANEL_H * 0.56), art.darker(WOOD, 10), width=3)
    for k, kind in enumerate(("Worker", "Worker", "Worker")):
        elf(img, kind, 150 + k * 90, PANEL_H * 0.38, 80)
    art.rect(d, (210, PANEL_H * 0.40, 270, PANEL_H * 0.46), (226, 178, 92, 255), width=2)
    return art.finish(img)


def panel_seized(seed):
    img, d = interior(PANEL_W, PANEL_H, seed)
    art.rect(d, (170, 120, 310, 210), (120, 80, 50, 255), width=3)
    art.rect(d, (170, 104, 310, 124), art.darker(WOOD, 10), width=3)
    d.line(art.s(160, 100, 320, 220), fill=RED, width=6 * art.SS)
    d.line(art.s(320, 100, 160, 220), fill=RED, width=6 * art.SS)
    elf(img, "Guard", 390, PANEL_H * 0.34, 96, facing="Left")
    return art.finish(img)


def panorama(panels):
    img = Image.new("RGB", (PANEL_W * len(panels), PANEL_H), (0, 0, 0))
    for k, p in enumerate(panels):
        img.paste(p.convert("RGB"), (k * PANEL_W, 0))
    return img


SCENES = {
    "BeforeLevel1": ("cutscenes.jpg", [
        (panel_snowed_in(31), "Snow has buried the toy workshop. Work never stops."),
        (panel_hard_work(32), "Two elves toil on the belts, night after night."),
        (panel_overseer(33), "The Overseer counts his coins and wants more toys."),
        (panel_vent(34), "One night, a whisper comes from the vents..."),
        (panel_informant(35), "\"Bring me proof of his greed, and we end this.\""),
    ]),
    "AfterLevel1": ("cutscenes_v2.jpg", [
        (panel_proof(41), "The first proof is in the informant's hands."),
        (panel_suspicion(42), "But the Overseer grows suspicious. Stay sharp!"),
    ]),
    "BeforeLevel4": ("cutscenes.jpg", [
        (panel_office(51), "Every clue points to the Overseer's office."),
        (panel_plan(52), "Tonight the elves take the last proof and run."),
    ]),
    "Endgame(Good)": ("cutscenes.jpg", [
        (panel_escape(61), "The elves break out into the snow."),
        (panel_word_spreads(62), "The informant spreads the word."),
        (panel_gold_kept(63), "But without every proof, the Overseer keeps his gold."),
        (panel_celebrate(64, "Free at last!"), "Free at last. Merry Christmas!"),
    ]),
    "Endgame(Better)": ("cutscenes.jpg", [
        (panel_escape(71), "The elves break out with every single proof."),
        (panel_council(72), "The informant lays it all before the elves' council."),
        (panel_seized(73), "The Overseer's fortune is seized."),
        (panel_celebrate(74, "The workshop is ours!"), "The workshop belongs to the elves again!"),
    ]),
}


def no_money(w=480, h=170):
    """The Overseer with his pockets turned out; it slides down over the last panel."""
    img = art.canvas(w, h)
    d = ImageDraw.Draw(img)
    art.rect(d, (10, 10, w - 10, h - 10), CREAM, radius=20, width=3)
    elf(img, "Guard", 90, h / 2, 110)
    for x in (60, 120):
        art.poly(d, [(x - 10, h / 2 + 24), (x + 10, h / 2 + 24), (x, h / 2 + 44)], art.WHITE)
    text(d, (300, h / 2 - 18), "No more money!", 34, fill=RED)
    text(d, (300, h / 2 + 26), "The Overseer's pockets are empty.", 16)
    return art.finish(img)


# ---------------------------------------------------------------- the contract and its scroll

def clause(w=384, h=256):
    """The plain scroll the banner and the contract start from."""
    return art_menus.scroll(5, frames=6, w=w, h=h)


def contract(frame, frames=6, w=384, h=256):
    """The night-shift contract: each frame adds more of the two signatures."""
    img = art.canvas(w, h)
    img.alpha_composite(art_menus.scroll(5, frames=6, w=w, h=h).resize((w * art.SS, h * art.SS)))
    d = ImageDraw.Draw(img)
    text(d, (w / 2, 62), "CONTRACT", 22, fill=RED)
    for k, line in enumerate(("We, the elves, agree to work", "the night shift, and to keep",
                              "our eyes open.")):
        text(d, (w / 2, 92 + k * 18), line, 12)
    for x0 in (70, 214):
        d.line(art.s(x0, 196, x0 + 100, 196), fill=art.OUTLINE, width=art.SS)
    progress = frame / (frames - 1)
    for k, (x0, colour) in enumerate(((70, (170, 40, 40, 255)), (214, (40, 110, 60, 255)))):
        share = max(0.0, min(1.0, progress * 2 - k))
        points = []
        for i in range(int(40 * share) + 1):
            t = i / 40
            points.append((x0 + t * 100, 186 - math.sin(t * math.pi * 5) * 8 * (1 - t * 0.4)))
        if len(points) > 1:
            d.line([v * art.SS for p in points for v in p], fill=colour, width=3 * art.SS, joint="curve")
    if frame == frames - 1:
        art.ellipse(d, (w / 2 - 18, 206, w / 2 + 18, 242), RED, width=2)
        text(d, (w / 2, 224), "OK", 12, fill=art.WHITE)
    return art.finish(img)


# ---------------------------------------------------------------- game over and credits

def game_over(bright, w=640, h=360):
    img = art.canvas(w, h)
    d = ImageDraw.Draw(img)
    gradient(d, w, h, (24, 20, 40), (60, 40, 60))
    falling_snow(d, w, h, 81)
    # The prison bars over the two caught elves.
    elf(img, "RedElf", w / 2 - 50, h * 0.62, 96, phase=0)
    elf(img, "GreenElf", w / 2 + 50, h * 0.62, 96, phase=2)
    for x in range(int(w / 2 - 120), int(w / 2 + 130), 30):
        art.rect(d, (x, h * 0.42, x + 8, h * 0.86), (120, 124, 136, 255), width=2)
    art.rect(d, (w / 2 - 128, h * 0.4, w / 2 + 136, h * 0.44), (120, 124, 136, 255), width=2)
    title = (255, 90, 80, 255) if bright else (170, 50, 50, 255)
    text(d, (w / 2 + 3, h * 0.2 + 3), "GAME OVER", 60, fill=(10, 8, 20, 200))
    text(d, (w / 2, h * 0.2), "GAME OVER", 60, fill=title)
    if bright:
        text(d, (w / 2, h * 0.93), "Press any key to try again", 18, fill=art.WHITE)
    return art.finish(img)


def credits(w=640, h=360):
    img = art.canvas(w, h)
    d = ImageDraw.Draw(img)
    gradient(d, w, h, NIGHT, (92, 112, 160))
    falling_snow(d, w, h, 91)
    art.rect(d, (120, 30, w - 120, h - 30), (246, 232, 204, 235), radius=24, width=3)
    text(d, (w / 2, 64), "Thank you for playing!", 26, fill=RED)
    lines = [("Game design", "The Tinsel Team"), ("Programming", "The Tinsel Team"),
             ("Art and music", "The Tinsel Team"), ("Special thanks", "Every elf on the night shift")]
    for k, (role, who) in enumerate(lines):
        text(d, (w / 2, 112 + k * 48), role, 14, fill=GREEN)
        text(d, (w / 2, 132 + k * 48), who, 16)
    for x in (150, w - 150):
        paste(img, art.christmas_tree(128), x, h - 80, 60)
    return art.finish(img)


# ---------------------------------------------------------------- the selection map

def stage_card(number, title, opened, w=192, h=256):
    img = art.canvas(w, h)
    d = ImageDraw.Draw(img)
    face = CREAM if opened else (150, 150, 164, 255)
    art.rect(d, (8, 8, w - 8, h - 8), face, radius=18, width=3)
    art.rect(d, (20, 46, w - 20, h - 70), NIGHT if opened else (90, 94, 110, 255), radius=10, width=2)
    text(d, (w / 2, 28), "Stage %d" % number, 20, fill=RED if opened else art.OUTLINE)
    if opened:
        paste(img, art.present(((200, 56, 56, 255), (58, 146, 80, 255), (70, 110, 200, 255),
                                (226, 178, 92, 255))[number - 1], art.GOLD), w / 2, h / 2 - 4, 72)
        text(d, (w / 2, h - 44), title, 15)
    else:
        # A padlock over the picture.
        cx, cy = w / 2, h / 2 - 6
        art.ellipse(d, (cx - 22, cy - 40, cx + 22, cy + 4), None, width=6)
        art.rect(d, (cx - 32, cy - 14, cx + 32, cy + 34), art.GOLD, radius=6, width=3)
        art.ellipse(d, (cx - 6, cy + 2, cx + 6, cy + 14), art.OUTLINE, width=1)
        text(d, (w / 2, h - 44), "Locked", 15)
    return art.finish(img)


def glow(w=256, h=320):
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    px = img.load()
    for y in range(h):
        for x in range(w):
            dx, dy = (x - w / 2) / (w / 2), (y - h / 2) / (h / 2)
            r = math.sqrt(dx * dx + dy * dy)
            a = max(0.0, 1.0 - r) ** 1.5
            px[x, y] = (255, 226, 110, int(200 * a))
    return img


def map_backdrop(w=640, h=360):
    """The snowy valley the cards stand in, with a path running along them."""
    img = art.canvas(w, h)
    d = ImageDraw.Draw(img)
    gradient(d, w, h, NIGHT, (110, 130, 176))
    rng = random.Random(27)
    for k in range(5):
        x = k * 160 - 40
        art.poly(d, [(x, h * 0.55), (x + 90, h * 0.22 + rng.uniform(-20, 20)), (x + 200, h * 0.55)],
                 (210, 220, 236, 255), width=2)
    art.poly(d, [(0, h * 0.55), (w, h * 0.5), (w, h), (0, h)], art.WHITE, width=0)
    art.rect(d, (0, h * 0.8, w, h * 0.86), (196, 176, 150, 255), width=0)
    for x in (30, 600):
        paste(img, art.christmas_tree(128), x, h * 0.5, 70)
    falling_snow(d, w, h, 29)
    text(d, (w / 2 + 2, 30 + 2), "Choose a workshop", 26, fill=(10, 10, 30, 200))
    text(d, (w / 2, 30), "Choose a workshop", 26, fill=art.GOLD)
    return art.finish(img)


# ---------------------------------------------------------------- arrows, buildings, bus, slides

def arrow(frame, size=64):
    img = art.canvas(size, size)
    d = ImageDraw.Draw(img)
    bob = (0, 5, 9, 5)[frame]
    c = (255, 206, 60, 255) if frame % 2 == 0 else (255, 236, 140, 255)
    art.poly(d, [(20, 6 + bob), (44, 6 + bob), (44, 28 + bob), (56, 28 + bob), (32, 54 + bob), (8, 28 + bob),
                 (20, 28 + bob)], c, width=3)
    return art.finish(img)


def building(frame, frames=6, size=128):
    """A stage's workshop whose door swings open and whose windows light up frame by frame."""
    img = art.canvas(size, size)
    d = ImageDraw.Draw(img)
    t = frame / (frames - 1)
    art.rect(d, (16, 52, size - 16, size - 8), WOOD, width=3)
    art.poly(d, [(8, 56), (size / 2, 14), (size - 8, 56)], art.WHITE, width=3)
    lit = tuple(int(a + (b - a) * t) for a, b in zip((60, 60, 80), (255, 214, 120))) + (255,)
    for x in (28, size - 50):
        art.rect(d, (x, 64, x + 22, 84), lit, width=2)
    door_w = 30 * (1 - t * 0.8)
    art.rect(d, (size / 2 - 15, 82, size / 2 + 15, size - 8), (30, 20, 14, 255), width=2)
    art.rect(d, (size / 2 - 15, 82, size / 2 - 15 + max(4, door_w), size - 8), (110, 60, 36, 255), width=2)
    return art.finish(img)


def bus(frame, w=128, h=80):
    img = art.canvas(w, h)
    d = ImageDraw.Draw(img)
    art.rect(d, (8, 10, w - 8, h - 20), RED, radius=12, width=3)
    for x in range(18, w - 30, 22):
        art.rect(d, (x, 18, x + 16, 34), (200, 226, 246, 255), width=2)
    art.rect(d, (w - 28, 18, w - 14, 50), (200, 226, 246, 255), width=2)
    for cx in (32, w - 32):
        art.ellipse(d, (cx - 11, h - 30, cx + 11, h - 8), (40, 40, 48, 255), width=2)
        a = frame * math.pi / 4
        d.line(art.s(cx, h - 19, cx + math.cos(a) * 8, h - 19 + math.sin(a) * 8), fill=art.WHITE,
               width=2 * art.SS)
    art.rect(d, (8, 38, w - 8, 44), art.WHITE, width=0)
    return art.finish(img)


def slide(number, w=320, h=180):
    """The closing slideshow's pictures."""
    scenes = [(panel_snowed_in(101), "The night shift"), (panel_hard_work(102), "The belts never stop"),
              (panel_escape(103), "Out into the snow"), (panel_celebrate(104, None), "Merry Christmas!")]
    picture, label = scenes[number - 1]
    img = picture.resize((w, h), Image.LANCZOS).convert("RGBA")
    d = ImageDraw.Draw(img)
    d.rectangle((0, h - 30, w, h), fill=(246, 232, 204, 220))
    d.text((w / 2, h - 15), label, fill=art.OUTLINE, font=art.font(4), anchor="mm")
    return img


def make(ctx):
    for folder, (picture, panels) in SCENES.items():
        ctx.image("cutscenes/%s/%s" % (folder, picture), panorama([p for p, _ in panels]))
        for k, (_, line) in enumerate(panels, start=1):
            ctx.image("cutscenes/%s/text%d.png" % (folder, k), caption(line))
    ctx.image("cutscenes/Endgame(Better)/nomoney.png", no_money())

    ctx.image("GameOver/gameover1.png", game_over(True))
    ctx.image("GameOver/gameover2.png", game_over(False))
    ctx.image("credits/credits1.png", credits())
    ctx.image("GameObjects/clause.png", clause())
    ctx.image("Level1Art/black.png", Image.new("RGBA", (16, 16), (0, 0, 0, 255)))
    ctx.image("Map/selectionBackdrop.png", map_backdrop())

    ctx.atlas("Contract", [("contract_%d" % f, contract(f)) for f in range(6)], width=768)
    cards = []
    for number, (key, title) in enumerate((("One", "The belts"), ("Two", "The vents"), ("Three", "The furnace"),
                                           ("Four", "The escape")), start=1):
        cards += [("Card%sOpen" % key, stage_card(number, title, True)),
                  ("Card%sShut" % key, stage_card(number, title, False))]
    walker = [("MapWalkLeft_%d" % p, art.character("RedElf", "Left", p)) for p in range(4)]
    walker += [("MapWalkRight_%d" % p, art.character("RedElf", "Right", p)) for p in range(4)]
    ctx.atlas("StoryMap", cards + walker + [("MapGlow", glow())], width=1024)
    props = [("arrow_%d" % f, arrow(f)) for f in range(4)]
    props += [("building_%d" % f, building(f)) for f in range(6)]
    props += [("bus_%d" % f, bus(f)) for f in range(4)]
    ctx.atlas("StoryProps", props, width=512)
    ctx.atlas("Slideshow", [("cutsceneSlide_%d" % k, slide(k)) for k in range(1, 5)], width=640)
