"""Guards, the overseer and the other workers, with their icons, the locker, the flashlight cone,
the security camera's light and its wall switch.

Sprite sheet "Guards": walk sets in four facings ("guard_left_0".., "santa_front_0".., "npc_back_0"..),
idle, flashlight and panic frames, the fight cloud, the alert and suspicious icons, the locker door
(frame 0 closed, the last open) and the switch (frame 0 off, frame 1 on).
"""

import math

from PIL import Image, ImageDraw

import art

FACINGS = (("left", "Left"), ("right", "Right"), ("back", "Back"), ("front", "Front"))
BEAM = (255, 236, 150, 255)
LAMP = (250, 214, 90, 255)
STEEL = (128, 140, 156, 255)
RED = (210, 52, 52, 255)
SNOW_GREY = (226, 232, 240, 255)

# The overseer in red with white fur; the other workers in the workshop's brown aprons.
art.PALETTES.setdefault("Santa", ((200, 40, 44, 255), (232, 84, 80, 255), (200, 40, 44, 255), art.WHITE,
                                  (30, 24, 20, 255)))


def with_flashlight(base, facing):
    """A guard frame holding a lit torch that points the way it faces."""
    img = base.copy()
    size = img.width
    big = Image.new("RGBA", (size * art.SS, size * art.SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(big)
    hand = {"Left": (14, 40), "Right": (50, 40), "Back": (46, 32), "Front": (46, 44)}[facing]
    tip = {"Left": (2, 40), "Right": (62, 40), "Back": (46, 20), "Front": (46, 58)}[facing]
    hx, hy = hand
    tx, ty = tip
    spread = 6
    if facing in ("Left", "Right"):
        beam = [(hx, hy - 1), (tx, ty - spread), (tx, ty + spread), (hx, hy + 1)]
    else:
        beam = [(hx - 1, hy), (tx - spread, ty), (tx + spread, ty), (hx + 1, hy)]
    d.polygon([v * art.SS for p in beam for v in p], fill=BEAM[:3] + (150,))
    art.ellipse(d, (hx - 3, hy - 3, hx + 3, hy + 3), LAMP, width=1)
    img.alpha_composite(art.finish(big))
    return img


def panic(phase, size=64):
    """A guard waving its arms, with sweat flying off."""
    img = art.character("Guard", "Front", phase).copy()
    big = Image.new("RGBA", (size * art.SS, size * art.SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(big)
    lift = [0, 3, 6, 3][phase % 4]
    outfit = art.PALETTES["Guard"][0]
    art.ellipse(d, (6, 22 - lift, 14, 34 - lift), outfit, width=1)
    art.ellipse(d, (50, 22 - lift, 58, 34 - lift), outfit, width=1)
    for k, (x, y) in enumerate(((8, 10), (54, 8), (30, 2))):
        y += (phase + k) % 3
        art.poly(d, [(x, y), (x + 3, y + 5), (x, y + 7), (x - 3, y + 5)], (120, 190, 255, 255), width=1)
    img.alpha_composite(art.finish(big))
    return img


def fight_cloud(frame, size=64):
    """A dusty scuffle: puffs turning around a few stars."""
    img = art.canvas(size, size)
    d = ImageDraw.Draw(img)
    c = size / 2
    for k in range(7):
        a = frame * 0.5 + k * 2 * math.pi / 7
        x, y = c + 17 * math.cos(a), c + 13 * math.sin(a)
        r = 10 + (k + frame) % 3 * 2
        art.ellipse(d, (x - r, y - r, x + r, y + r), SNOW_GREY, width=1)
    art.ellipse(d, (c - 15, c - 12, c + 15, c + 12), (240, 244, 248, 255), width=1)
    for k in range(3):
        a = -frame * 0.7 + k * 2 * math.pi / 3
        x, y = c + 9 * math.cos(a), c + 7 * math.sin(a)
        star = []
        for i in range(10):
            r = 5 if i % 2 == 0 else 2
            b = math.pi / 2 + i * math.pi / 5
            star.append((x + r * math.cos(b), y - r * math.sin(b)))
        art.poly(d, star, art.GOLD, width=1)
    return art.finish(img)


def bubble(mark, colour, size=64):
    """A round speech bubble holding one mark: "!" when the chase starts, "?" while noticing."""
    img = art.canvas(size, size)
    d = ImageDraw.Draw(img)
    art.poly(d, [(26, 50), (32, 62), (38, 50)], art.WHITE, width=2)
    art.ellipse(d, (6, 4, 58, 54), art.WHITE, width=3)
    f = art.font(34)
    d.text((32 * art.SS, 30 * art.SS), mark, fill=colour, font=f, anchor="mm")
    return art.finish(img)


def locker(opening, w=64, h=96):
    """A tall green workshop locker; opening 0 is shut, 1 wide open."""
    img = art.canvas(w, h)
    d = ImageDraw.Draw(img)
    body = (72, 124, 96, 255)
    art.rect(d, (6, 4, w - 6, h - 4), body, radius=3)
    art.rect(d, (10, 8, w - 10, h - 8), (28, 36, 40, 255), width=1, radius=2)
    door_w = (w - 20) * (1.0 - 0.8 * opening)
    art.rect(d, (10, 8, 10 + door_w, h - 8), art.lighter(body, 20), width=2, radius=2)
    for i in range(3):
        y = 16 + i * 6
        d.line(art.s(16, y, 10 + door_w - 6, y), fill=art.darker(body, 30), width=2 * art.SS)
    if door_w > 12:
        art.rect(d, (10 + door_w - 8, h / 2 - 6, 10 + door_w - 4, h / 2 + 6), STEEL, width=1)
    d.rectangle(art.s(6, 2, w - 6, 7), fill=SNOW_GREY)
    return art.finish(img)


def wall_switch(on, size=64):
    """The camera switch on a wooden plate: a red lever up (on) or down (off) beside a lamp."""
    img = art.canvas(size, size)
    d = ImageDraw.Draw(img)
    art.rect(d, (10, 6, 54, 58), (150, 100, 60, 255), radius=4)
    art.rect(d, (22, 16, 42, 48), (60, 48, 40, 255), width=1, radius=3)
    y = 20 if on else 36
    art.rect(d, (26, y, 38, y + 8), RED, width=1, radius=2)
    lamp = (120, 230, 120, 255) if on else (90, 60, 60, 255)
    art.ellipse(d, (44, 8, 52, 16), lamp, width=1)
    return art.finish(img)


def cone(w=256, h=160):
    """The flashlight's warm cone pointing right (the guard turns it), brightest at the lamp."""
    img = Image.new("RGBA", (w * art.SS, h * art.SS), (0, 0, 0, 0))
    for k in range(12, 0, -1):
        layer = Image.new("RGBA", img.size, (0, 0, 0, 0))
        d = ImageDraw.Draw(layer)
        reach = w * k / 12
        half = h / 2 * k / 12
        d.polygon(art.s(0, h / 2, reach, h / 2 - half, reach, h / 2 + half), fill=BEAM[:3] + (22,))
        img.alpha_composite(layer)
    return art.finish(img)


def camera_light(size=128):
    """The patch of a security camera's light on the floor: a soft ring with a scan line."""
    img = Image.new("RGBA", (size * art.SS, size * art.SS), (0, 0, 0, 0))
    for k in range(10, 0, -1):
        layer = Image.new("RGBA", img.size, (0, 0, 0, 0))
        d = ImageDraw.Draw(layer)
        r = size / 2 * k / 10
        c = size / 2
        d.ellipse(art.s(c - r, c - r, c + r, c + r), fill=(255, 110, 90, 20))
        img.alpha_composite(layer)
    d = ImageDraw.Draw(img)
    d.ellipse(art.s(3, 3, size - 3, size - 3), outline=(220, 60, 50, 200), width=3 * art.SS)
    d.line(art.s(14, size / 2, size - 14, size / 2), fill=(255, 190, 170, 160), width=2 * art.SS)
    return art.finish(img)


def prison_floor(size=128):
    """Barred floor of the holding pen."""
    img = art.canvas(size, size)
    d = ImageDraw.Draw(img)
    d.rectangle(art.s(0, 0, size, size), fill=(112, 112, 124, 255))
    for i in range(0, size, 16):
        d.line(art.s(i, 0, i, size), fill=(80, 80, 92, 255), width=art.SS)
        d.line(art.s(0, i, size, i), fill=(80, 80, 92, 255), width=art.SS)
    for x in range(8, size, 24):
        art.rect(d, (x, 2, x + 5, size - 2), STEEL, width=1)
    return art.finish(img)


def make(ctx):
    frames = []
    for key, facing in FACINGS:
        frames += [("guard_%s_%d" % (key, p), art.character("Guard", facing, p)) for p in range(4)]
    for key, facing in FACINGS:
        frames += [("guard_idle_%s" % key, art.character("Guard", facing, 0))]
    for key, facing in FACINGS:
        frames += [("guard_flash_%s_%d" % (key, p), with_flashlight(art.character("Guard", facing, p), facing))
                   for p in range(4)]
    frames += [("guard_panic_%d" % p, panic(p)) for p in range(4)]
    for key, facing in FACINGS:
        frames += [("santa_%s_%d" % (key, p), art.character("Santa", facing, p)) for p in range(4)]
    for key, facing in FACINGS:
        frames += [("npc_%s_%d" % (key, p), art.character("Worker", facing, p)) for p in range(4)]
    frames += [("fightcloud_%d" % f, fight_cloud(f)) for f in range(4)]
    frames += [("guardalert", bubble("!", RED)), ("guardsuspicious", bubble("?", (60, 90, 170, 255)))]
    frames += [("locker_%d" % f, locker(f / 3.0)) for f in range(4)]
    frames += [("lightswitch_0", wall_switch(False)), ("lightswitch_1", wall_switch(True))]
    ctx.atlas("Guards", frames, width=1024)

    ctx.image("GameObjects/patrolAICone.png", cone())
    ctx.image("Vfx/guardalert.png", bubble("!", RED))
    ctx.image("GameObjects/securityCameraLight.png", camera_light())
    ctx.image("GameObjects/prisonFloor.png", prison_floor())
