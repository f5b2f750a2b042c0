"""The gameplay pieces the four game levels are built from: the crafting corner (material belt,
furnace, delivery belt, their vents, the crafting area and the suspicion meter), doors, sabotage
points with their fires, the machine sabotage, evidence, guards on their rounds, lockers and a
security camera. The levels themselves are laid out in level_one.py to level_four.py.

Coordinates are world units.
"""

import math

from levels import Obj, body, solid, sprite_obj, transform

import art_sabotage
import files_guards
import files_sabotage
import files_workshop

SCHEMAS = {}
for _module in (files_workshop, files_sabotage, files_guards):
    for _name, _schema in _module.SCHEMAS.items():
        SCHEMAS.setdefault(_name, _schema)
# One table for the guards: every level sets both path keys anyway.
SCHEMAS["PatrolAI"] = files_guards.SCHEMAS["PatrolAI"]
SCHEMAS.update({
    "DecoLogic": [("AddedDirection", "bool", False), ("Moving Direction", "int", 0)],
    "DeveloperScript": [],
})

def ghost(name, source, x, y, z, w, h, box=None, **sprite):
    """A sprite with a body everything passes through: areas, mats, switches, belts."""
    o = sprite_obj(name, source, x, y, z, w, h, **sprite)
    bw, bh = box if box else (w, h)
    return body(o, x, y, bw, bh, state=2)


# ---------------------------------------------------------------- the crafting corner

def crafting(prefix, belt, furnace, delivery, area):
    """belt and delivery: (x, y, width, height); furnace: (x, y, size); area: (x, y, width, height).
    Bricks come out at the material belt's right end and ride left into its vent; presents land at the
    delivery belt's lower left and ride right into its vent."""
    bx, by, bw, bh = belt
    dx, dy, dw, dh = delivery
    fx, fy, fs = furnace
    objs = [ghost("craftingArea", "GameObjects/WhiteBlock.png", *area[:2], -5, *area[2:], enabled=False)]
    objs.append(ghost(prefix + "MaterialBelt", "GameObjects/conveyorv2.png", bx, by, 1, bw, bh).add("ConveyorLogic"))
    objs.append(ghost(prefix + "MaterialVent", "GameObjects/brickVent.png", bx - bw / 2 - 28, by, 1, 56, bh)
                .add("VentLogic"))
    objs.append(solid("Furnace", "FurnaceGlow_0", fx, fy, 7, fs, fs, box=(fs - 20, fs - 40)).add("FurnaceLogic"))
    objs.append(ghost(prefix + "DeliveryBelt", "GameObjects/conveyorv2.png", dx, dy, 1, dw, dh)
                .add("ConveyorLogic", isDeliveryConveyor=True))
    objs.append(ghost(prefix + "DeliveryVent", "GameObjects/brickVent.png", dx + dw / 2 + 24, dy, 1, 48, dh)
                .add("VentLogic"))
    objs.append(transform(Obj("SuspicionUI").add("Sprite", spriteSource="p1_0"), 0, 0, 1000, 192, 48)
                .add("SuspicionBar"))
    return objs


# ---------------------------------------------------------------- doors and switches

def door(name, x, y, horizontal):
    """A plain door (name with DoorHorizontal for the horizontal frames)."""
    w, h = (128, 32) if horizontal else (32, 128)
    return solid(name, "doorH_0" if horizontal else "doorvertical_0", x, y, 4, w, h).add("Door")


def conditional_door(name, x, y, horizontal):
    w, h = (128, 32) if horizontal else (32, 128)
    return solid(name, "newDoorH_0" if horizontal else "newDoorV_0", x, y, 4, w, h).add("ConditionalDoor")


# ---------------------------------------------------------------- sabotage, fires and evidence

def sabotage_mark(name, x, y):
    """The point hides its own sprite in play; a plain sprite under it shows the players where it is."""
    return sprite_obj(name + "Mark", "sabotage_spot", x, y, 1, 64, 64)


def sabotage_point(name, x, y, **logic):
    return [ghost(name, "sabotage_spot", x, y, 2, 80, 80).add("Sabotage", **logic), sabotage_mark(name, x, y)]


def fire(name, source, x, y, size, smoke=True):
    o = sprite_obj(name, source, x, y, 8, size, size)
    if smoke:
        o.add("ParticleEmitter", particleSprite="fireparticle.png", emitRate=0.3, size=40, speed=60,
              eulerAngle=1.5708, randomEulerAngle=0.5, warmUpTime=0.0)
    return o.add("FireLogic", fire=True)


def evidence(name, x, y, optional=False):
    source = "Secret_anim_0" if optional else "Evi_anim_0"
    return ghost(name, source, x, y, 6, 48, 48).add("Evidence", optional=optional)


def machine(prefix, x, y, fire_name, firemen, target):
    """The machine sabotage along a belt from (x, y) to the right: loader below the belt's start, the
    bomb on it, the start machine left of it, the end machine right of it."""
    shared = dict(endName=prefix + "End", startName=prefix + "Start", conveyorName=prefix + "Belt",
                  payloadName=prefix + "Bomb")

    def part(name, source, px, py, w, h, **logic):
        return ghost(prefix + name, source, px, py, 4, w, h).add("AdvancedSabotage", **dict(shared, **logic))

    machine_look = dict(mcuseanim=True, mcSrc="sabo_machine_active", mcISrc="sabo_machine_idle")
    return [part("Loader", "bomb_loader", x, y - 120, 80, 80, mechanic=2),
            part("Bomb", "bomb_payload_0", x, y, 48, 48, mechanic=3, payloadSrc="bomb_payload")
            .add("Payload", cBeltName=prefix + "Belt"),
            part("Belt", "ConveyorBelt_0", x + 160, y, 320, 64, mechanic=0, override=True),
            part("Start", "sabo_machine_idle_0", x - 40, y, 96, 96, mechanic=1, **machine_look),
            part("End", "sabo_machine_idle_0", x + 360, y, 96, 96, mechanic=1, fireName=fire_name,
                 listOfFireMan=firemen, dTarget=target, compulsory=True, **machine_look)]


# ---------------------------------------------------------------- guards, lockers, cameras

def guard(name, x, y, round_file, fire_file="GuardPostOnly", facing=1):
    o = solid(name, "guard_front_0", x, y, 10, 80, 80, box=(44, 56), state=0, mass=1.0, friction=0.1)
    return o.add("PatrolAI", **{"Patrol File": round_file, "Put out fire path File": fire_file,
                                "StartingNoMove": False, "default facing direction": facing})


def locker(name, x, y):
    return solid(name, "locker_0", x, y, 5, 64, 96).add("LockerLogic")


def security_camera(name, x, y, length_x, length_y, switch_name, switch_at, nature=0, movement=0):
    """A camera's light and the wall switch that darkens it for a few seconds. nature 1 sweeps back and
    forth on one axis; movement 3 starts east."""
    cam = ghost(name, "GameObjects/securityCameraLight.png", x, y, 2, 150, 150, box=(110, 110))
    cam.add("SecurityCamera", cameraNature=nature, cameraState=1, cameraMovement=movement, lengthX=length_x,
            lengthY=length_y, speedModifier=1.0)
    switch = solid(switch_name, "lightswitch_1", *switch_at, 6, 64, 64).add("SecuritySwitch", camerasName=name)
    return [cam, switch]


# ---------------------------------------------------------------- the levels

def ui_pieces():
    """The evidence icon and the developer overlay every game level shares."""
    return [sprite_obj("EvidenceUI", "evui_0", 0, 0, 100, *art_sabotage.EVIDENCE_UI_SIZE).add("EvidenceUI"),
            Obj("DeveloperObj").add("DeveloperScript")]


def path_text(points):
    return "".join("%g %g\n" % p for p in points)


def write_paths(ctx, patrol, fire):
    """A level's guard rounds (PatrolPath/) and fire runs (PutFirePath/)."""
    for name, points in patrol.items():
        ctx.file("PatrolPath/%s.txt" % name, path_text(points))
    for name, points in fire.items():
        ctx.file("PutFirePath/%s.txt" % name, path_text(points))


# ---------------------------------------------------------------- walls with doorways

def wall_spans(a, b, gaps):
    """The stretches of [a, b] left once the (centre, width) gaps are cut out."""
    spans, start = [], a
    for centre, width in sorted(gaps):
        spans.append((start, centre - width / 2.0))
        start = centre + width / 2.0
    spans.append((start, b))
    return [(s, e) for s, e in spans if e - s > 0.5]


def wall_tiles(s, e):
    """Equal wall tiles, none longer than 128, that cover [s, e] exactly: (centre, length)."""
    n = max(1, int(math.ceil((e - s) / 128.0 - 1e-6)))
    length = (e - s) / float(n)
    return [(s + length * (i + 0.5), length) for i in range(n)]


def hwall(prefix, x0, x1, y, gaps=()):
    """A horizontal wall whose tiles run from x0 to x1 (their outer ends), doorways (centre x, width)
    left open. Each tile is drawn one unit longer than its box, so no seams show."""
    tiles = [t for s, e in wall_spans(x0, x1, gaps) for t in wall_tiles(s, e)]
    return [solid("%s%d" % (prefix, n), "WallTile", x, y, 6, length + 1, 64, box=(length, 64))
            for n, (x, length) in enumerate(tiles)]


def vwall(prefix, x, y0, y1, gaps=()):
    """A vertical wall from y0 to y1 (between the faces of the walls it meets), doorways (centre y,
    height) left open."""
    tiles = [t for s, e in wall_spans(y0, y1, gaps) for t in wall_tiles(s, e)]
    return [solid("%s%d" % (prefix, n), "WallTile", x, y, 6, length + 1, 64, box=(64, length), rotation=math.pi / 2)
            for n, (y, length) in enumerate(tiles)]
