"""The workshop floor: material bricks and presents, the belt sheet, doors of every kind, switches,
the overseer's poster frames, the exit door and its mat, and the suspicion meter.

Frame lists are read by key in atlas order, so each door's frames go closed first, open last.
"""

from PIL import Image, ImageDraw

import art

WOOD = (150, 98, 56, 255)
DARK_WOOD = (104, 66, 38, 255)
STEEL = (150, 156, 168, 255)
RED = (200, 56, 56, 255)
GREEN = (58, 146, 80, 255)
BLUE = (70, 110, 200, 255)
PAPER = (238, 226, 200, 255)
AMBER = (240, 170, 50, 255)

DOOR_FRAMES = 8


def brick(kind, size=64):
    """A crafting material seen from above: a paper roll, a ribbon spool or a flat box."""
    img = art.canvas(size, size)
    d = ImageDraw.Draw(img)
    if kind == "wrapper":
        art.rect(d, (8, 18, 56, 46), RED, radius=6)
        for x in range(14, 54, 10):
            d.line(art.s(x, 20, x + 6, 44), fill=art.lighter(RED, 60), width=2 * art.SS)
        art.ellipse(d, (4, 18, 14, 46), art.lighter(RED, 30))
        art.ellipse(d, (7, 28, 11, 36), PAPER, width=1)
    elif kind == "ribbon":
        art.ellipse(d, (10, 10, 54, 54), art.GOLD)
        art.ellipse(d, (18, 18, 46, 46), art.lighter(art.GOLD, 30), width=1)
        art.ellipse(d, (27, 27, 37, 37), DARK_WOOD, width=1)
        art.poly(d, [(50, 36), (62, 52), (54, 56), (44, 42)], art.GOLD, width=1)
    else:
        art.rect(d, (8, 8, 56, 56), (196, 156, 100, 255), radius=2)
        d.line(art.s(8, 32, 56, 32), fill=art.darker((196, 156, 100, 255), 50), width=2 * art.SS)
        d.line(art.s(12, 12, 52, 12), fill=art.lighter((196, 156, 100, 255), 30), width=art.SS)
        art.rect(d, (26, 28, 38, 36), PAPER, width=1)
    return art.finish(img)


def belt_cell(frame, w=128, h=64, frames=4):
    """One step of the belt: the slats move left from cell to cell (a material belt steps forward
    through the cells and pushes left; a delivery belt steps backward and pushes right)."""
    img = art.canvas(w, h)
    d = ImageDraw.Draw(img)
    art.rect(d, (1, 4, w - 1, h - 4), (96, 100, 110, 255), radius=4)
    d.rectangle(art.s(6, 12, w - 6, h - 12), fill=(52, 54, 60, 255))
    spacing = 16
    shift = -frame * spacing / frames
    for i in range(-1, w // spacing + 2):
        x = 6 + i * spacing + shift
        if 6 <= x <= w - 11:
            d.rectangle(art.s(x, 13, x + 5, h - 13), fill=(84, 88, 98, 255))
            d.line(art.s(x, 13, x, h - 13), fill=(120, 124, 134, 255), width=art.SS)
    d.line(art.s(4, 8, w - 4, 8), fill=(150, 154, 164, 255), width=2 * art.SS)
    d.line(art.s(4, h - 8, w - 4, h - 8), fill=(150, 154, 164, 255), width=2 * art.SS)
    for x in (10, w - 10):
        art.ellipse(d, (x - 3, 5, x + 3, 11), (180, 180, 190, 255), width=1)
        art.ellipse(d, (x - 3, h - 11, x + 3, h - 5), (180, 180, 190, 255), width=1)
    return art.finish(img)


def belt_sheet():
    """The belt texture as a 4 x 1 grid, one cell per step of its slats."""
    cells = [belt_cell(f) for f in range(4)]
    sheet = Image.new("RGBA", (4 * 128, 64), (0, 0, 0, 0))
    for i, cell in enumerate(cells):
        sheet.paste(cell, (i * 128, 0))
    return sheet


def belt_end(left, size=64):
    """A roller housing that caps a belt's end."""
    img = art.canvas(size, size)
    d = ImageDraw.Draw(img)
    art.rect(d, (8, 2, 56, 62), STEEL, radius=6)
    art.ellipse(d, (18, 12, 46, 52), art.darker(STEEL, 40))
    art.ellipse(d, (28, 26, 36, 38), art.GOLD, width=1)
    x = 10 if left else 50
    d.line(art.s(x, 8, x, 56), fill=art.lighter(STEEL, 40), width=2 * art.SS)
    return art.finish(img)


def sliding_door(opening, w, h, body, trim, vertical=False, label=None):
    """A panel that slides aside: opening 0 shut, 1 fully open."""
    if vertical:
        return sliding_door(opening, h, w, body, trim, label=label).rotate(90, expand=True)
    img = art.canvas(w, h)
    d = ImageDraw.Draw(img)
    art.rect(d, (1, 1, w - 1, h - 1), art.darker(trim, 30), width=2, radius=3)
    panel = (w - 8) * (1.0 - 0.92 * opening)
    if panel > 4:
        art.rect(d, (4, 4, 4 + panel, h - 4), body, width=2, radius=2)
        d.line(art.s(8, h / 2, 4 + panel - 4, h / 2), fill=art.lighter(body, 30), width=art.SS)
        if label and panel > 24:
            art.ellipse(d, (panel / 2 - 4, h / 2 - 5, panel / 2 + 6, h / 2 + 5), label, width=1)
    return art.finish(img)


def safe_door(opening, right, size=96):
    """A round vault door swinging open to one side."""
    img = art.canvas(size, size)
    d = ImageDraw.Draw(img)
    art.rect(d, (2, 2, size - 2, size - 2), art.darker(STEEL, 50), radius=8)
    width = (size - 16) * (1.0 - 0.85 * opening)
    x0 = size - 8 - width if right else 8
    art.ellipse(d, (x0, 8, x0 + width, size - 8), STEEL)
    if width > 30:
        cx = x0 + width / 2
        art.ellipse(d, (cx - 10, 38, cx + 10, 58), art.GOLD, width=1)
        for dx, dy in ((0, -14), (0, 14), (-14, 0), (14, 0)):
            d.line(art.s(cx, 48, cx + dx, 48 + dy), fill=art.OUTLINE, width=2 * art.SS)
    return art.finish(img)


def hidden_door(opening, w=96, h=128):
    """A bookshelf in the wall that swings back."""
    img = art.canvas(w, h)
    d = ImageDraw.Draw(img)
    shelf_w = (w - 8) * (1.0 - 0.9 * opening)
    d.rectangle(art.s(4, 4, w - 4, h - 4), fill=(30, 22, 18, 255))
    if shelf_w > 6:
        art.rect(d, (4, 4, 4 + shelf_w, h - 4), DARK_WOOD, radius=2)
        for y in range(30, h - 8, 28):
            d.line(art.s(6, y, 2 + shelf_w, y), fill=WOOD, width=3 * art.SS)
            for i, colour in enumerate((RED, GREEN, BLUE, art.GOLD)):
                x = 10 + i * 12
                if x + 8 < shelf_w:
                    d.rectangle(art.s(x, y - 20, x + 8, y - 2), fill=colour)
    return art.finish(img)


def exit_door(frame, w=128, h=128):
    """The workshop's way out. 0 shut and dark; 1, 2, 3 the mat lamps for nobody, one, both players;
    4 to 7 the doors swinging open onto the snow."""
    img = art.canvas(w, h)
    d = ImageDraw.Draw(img)
    art.rect(d, (2, 10, w - 2, h - 2), DARK_WOOD, radius=4)
    opening = 0.0 if frame < 4 else (frame - 3) / 4.0
    if opening > 0:
        d.rectangle(art.s(10, 18, w - 10, h - 6), fill=(222, 234, 246, 255))
        for x, y in ((30, 40), (70, 60), (50, 90), (96, 36), (88, 100)):
            art.ellipse(d, (x - 3, y - 3, x + 3, y + 3), art.WHITE, width=0)
    leaf = (w / 2 - 10) * (1.0 - 0.9 * opening)
    art.rect(d, (10, 18, 10 + leaf, h - 6), WOOD, radius=2)
    art.rect(d, (w - 10 - leaf, 18, w - 10, h - 6), WOOD, radius=2)
    lamps = {0: (60, 60, 60, 255), 1: RED, 2: AMBER, 3: GREEN}
    lamp = lamps.get(frame, GREEN)
    art.ellipse(d, (w / 2 - 8, 0, w / 2 + 8, 16), lamp)
    art.rect(d, (w / 2 - 20, 24, w / 2 + 20, 34), art.GOLD, width=1)
    return art.finish(img)


def floor_switch(frame, size=64, frames=4):
    """A pressure plate sinking into the floor."""
    img = art.canvas(size, size)
    d = ImageDraw.Draw(img)
    art.ellipse(d, (4, 12, 60, 56), art.darker(STEEL, 40))
    sink = 6 * frame / (frames - 1)
    top = art.lighter(GREEN, 20) if frame == frames - 1 else art.GOLD
    art.ellipse(d, (12, 14 + sink, 52, 46 + sink), top)
    return art.finish(img)


def photo_frame(frame, frames=6, w=64, h=80):
    """The overseer's portrait, tilting aside to show the switch behind it."""
    img = art.canvas(w, h)
    d = ImageDraw.Draw(img)
    art.rect(d, (2, 2, w - 2, h - 2), (60, 44, 34, 255), radius=2)
    art.rect(d, (24, 30, 40, 50), STEEL, width=1)
    d.line(art.s(32, 34, 32, 46), fill=RED, width=3 * art.SS)
    tilt = frame / (frames - 1)
    picture = Image.new("RGBA", (w * art.SS, h * art.SS), (0, 0, 0, 0))
    p = ImageDraw.Draw(picture)
    art.rect(p, (4, 4, w - 4, h - 4), art.GOLD, width=2, radius=2)
    p.rectangle(art.s(9, 9, w - 9, h - 9), fill=PAPER)
    art.ellipse(p, (20, 16, 44, 40), art.SKIN, width=1)
    p.pieslice(art.s(16, 36, 48, 70), 180, 360, fill=RED)
    art.ellipse(p, (24, 34, 40, 46), art.WHITE, width=1)
    p.polygon(art.s(18, 20, 32, 6, 46, 20), fill=RED)
    picture = picture.rotate(-35 * tilt, center=(w * art.SS * 0.9, h * art.SS * 0.1), resample=Image.BICUBIC)
    img.alpha_composite(picture)
    return art.finish(img)


def suspicion(level, w=192, h=48):
    """The overseer's eye and a meter of five lamps, level 0 to 5 lit."""
    img = art.canvas(w, h)
    d = ImageDraw.Draw(img)
    art.rect(d, (2, 2, w - 2, h - 2), (70, 48, 34, 230), radius=10)
    art.ellipse(d, (8, 10, 44, 38), art.WHITE)
    art.ellipse(d, (20, 16, 32, 32), RED if level >= 4 else (60, 90, 150, 255), width=1)
    colours = [GREEN, GREEN, AMBER, AMBER, RED]
    for i in range(5):
        x = 54 + i * 26
        fill = colours[i] if i < level else (60, 52, 46, 255)
        art.rect(d, (x, 14, x + 20, 34), fill, width=1, radius=4)
    return art.finish(img)


def indicator(size=96):
    """The exit mat before the door: two footprints on a woven rug."""
    img = art.canvas(size, size)
    d = ImageDraw.Draw(img)
    art.rect(d, (6, 18, size - 6, size - 18), (176, 124, 78, 255), radius=10)
    art.rect(d, (14, 26, size - 14, size - 26), (226, 214, 190, 255), width=1, radius=6)
    for x in (34, 62):
        art.ellipse(d, (x - 7, 36, x + 7, 60), art.darker((176, 124, 78, 255), 30), width=0)
    return art.finish(img)


def vent(w=48, h=80):
    """A floor grate that swallows what the belts bring to it."""
    img = art.canvas(w, h)
    d = ImageDraw.Draw(img)
    art.rect(d, (2, 2, w - 2, h - 2), art.darker(STEEL, 30), radius=4)
    d.rectangle(art.s(8, 8, w - 8, h - 8), fill=(30, 30, 36, 255))
    for y in range(12, h - 8, 8):
        d.line(art.s(8, y, w - 8, y), fill=STEEL, width=2 * art.SS)
    return art.finish(img)


def darkness(size=64):
    """The sheet that darkens a room while its lights are off."""
    return Image.new("RGBA", (size, size), (8, 8, 20, 255))


def make(ctx):
    for kind in ("wrapper", "ribbon", "box"):
        ctx.image("GameObjects/%s.png" % kind, brick(kind))
    ctx.image("GameObjects/present.png", art.present(RED, art.GOLD))
    ctx.image("GameObjects/conveyorv2.png", belt_sheet())
    ctx.image("GameObjects/indicator.png", indicator())
    ctx.image("GameObjects/darkness.png", darkness())
    ctx.image("GameObjects/brickVent.png", vent())

    steps = [i / (DOOR_FRAMES - 1) for i in range(DOOR_FRAMES)]
    doors = []
    doors += [("doorH_%d" % i, sliding_door(o, 128, 32, WOOD, DARK_WOOD)) for i, o in enumerate(steps)]
    doors += [("doorvertical_%d" % i, sliding_door(o, 32, 128, WOOD, DARK_WOOD, vertical=True))
              for i, o in enumerate(steps)]
    doors += [("newDoorH_%d" % i, sliding_door(o, 128, 32, (120, 150, 176, 255), STEEL, label=RED))
              for i, o in enumerate(steps)]
    doors += [("newDoorV_%d" % i, sliding_door(o, 32, 128, (120, 150, 176, 255), STEEL, vertical=True, label=RED))
              for i, o in enumerate(steps)]
    ctx.atlas("WorkshopDoors", doors, width=1024)

    vaults = [("safeDoorL_%d" % i, safe_door(o, right=False)) for i, o in enumerate(steps)]
    vaults += [("safeDoorR_%d" % i, safe_door(o, right=True)) for i, o in enumerate(steps)]
    vaults += [("hiddenDoor_%d" % i, hidden_door(o)) for i, o in enumerate(steps)]
    vaults += [("exitDoor_%d" % i, exit_door(i)) for i in range(DOOR_FRAMES)]
    ctx.atlas("WorkshopVaults", vaults, width=1024)

    fittings = [("floor_switch_%d" % i, floor_switch(i)) for i in range(4)]
    fittings += [("photoFrame_%d" % i, photo_frame(i)) for i in range(6)]
    fittings += [("conveyor_endL", belt_end(True)), ("conveyor_endR", belt_end(False))]
    fittings += [("p1_%d" % i, suspicion(i)) for i in range(6)]
    ctx.atlas("WorkshopFittings", fittings, width=512)
