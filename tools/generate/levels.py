"""Writes the showcase level files in the layout the engine's level writer uses,
and the older-format test level."""

import math
import os
from xml.sax.saxutils import escape

# Property tables of the components the files use: (key, type name, default), registration order.
SCHEMAS = {
    "Transform": [(k, "float", 0.0) for k in (
        "translationX", "translationY", "translationZ", "scaleX", "scaleY", "scaleZ", "rotation",
        "localTranslationX", "localTranslationY", "localTranslationZ")],
    "Sprite": [
        ("spriteSource", "string", ""), ("animationDelay", "float", 0.0), ("animationFramesX", "int", 0),
        ("animationFramesY", "int", 0), ("animationSet", "bool", False), ("enabled", "bool", True),
        ("transparency", "float", 1.0), ("tintRed", "float", 0.0), ("tintGreen", "float", 0.0),
        ("tintBlue", "float", 0.0)],
    "SpriteText": [("text", "string", ""), ("colorR", "float", 1.0), ("colorG", "float", 1.0),
                   ("colorB", "float", 1.0)],
    "RigidBody": [("dynamicState", "int", 1), ("mass", "float", 1.0), ("kineticFriction", "float", 0.05)],
    "BoxCollision": [(k, "float", 0.0) for k in (
        "AABBMaxX", "AABBMaxY", "AABBMinX", "AABBMinY", "scaleHorizontal", "scaleVertical", "offsetX",
        "offsetY")],
    # The tint keys are listed once: a second listing would overwrite the tint with zeros.
    "ParticleEmitter": [
        ("active", "bool", True), ("currentWarmUpTime", "float", 0.0), ("warmUpTime", "float", 0.0),
        ("emitCount", "int", 0), ("emitRate", "float", 10.0), ("emitVariance", "float", 0.0),
        ("size", "float", 1.0), ("sizeVariance", "float", 0.5), ("lifetime", "float", 1.0),
        ("lifetimeVariance", "float", 0.2), ("spin", "float", 0.0), ("spinVariance", "float", 50.0),
        ("randomSpin", "bool", True), ("emitterVelocityPercent", "float", 0.0), ("speed", "float", 10.0),
        ("eulerAngle", "float", 0.0), ("randomEulerAngle", "float", 0.0), ("particlePrepared", "int", 10),
        ("particleSprite", "string", ""), ("randomPositionX", "float", 0.0),
        ("randomPositionY", "float", 0.0), ("randomPositionZ", "float", 0.0),
        ("deltaPositionX", "float", 0.0), ("deltaPositionY", "float", 0.0),
        ("deltaPositionZ", "float", 0.0), ("tintColorX", "float", 0.0), ("tintColorY", "float", 0.0),
        ("tintColorZ", "float", 0.0), ("is this checkpoint?", "bool", False), ("willFading", "bool", False)],
    "PlayerLogic": [
        ("no", "int", 1), ("playerBack", "string", ""), ("playerFront", "string", ""),
        ("playerLeft", "string", ""), ("playerRight", "string", ""), ("grabFront", "string", ""),
        ("grabLeft", "string", ""), ("grabRight", "string", ""), ("grabBack", "string", ""),
        ("playerSpeed", "float", 1.0), ("controlIndex", "unsignedint", 1), ("controlAction", "int", 0),
        ("controlUp", "int", 8), ("controlDown", "int", 9), ("controlLeft", "int", 10),
        ("controlRight", "int", 11), ("controlUpLeft", "int", 12), ("controlUpRight", "int", 13),
        ("controlDownLeft", "int", 14), ("controlDownRight", "int", 15), ("penaltyPositionX", "float", 0.0),
        ("penaltyPositionY", "float", 0.0), ("shadowObject", "string", "")],
    "CameraLogic": [],
    "DeveloperScript": [],
}

# Where the players start; the checkpoint files hold the same positions.
PLAYER_START = {1: (-140.0, -220.0, 10.0), 2: (-60.0, -220.0, 10.0)}


def value_text(type_name, value):
    if type_name == "bool":
        return "1" if value else "0"
    if type_name in ("int", "unsignedint"):
        return str(int(value))
    if type_name == "float":
        return "%f" % value
    return str(value)


class Obj:
    def __init__(self, name):
        self.name = name
        self.components = []  # (type name, {key: value})

    def add(self, type_name, **values):
        self.components.append((type_name, values))
        return self


def write_level(path, objects, schemas=None, empty_elements=False):
    """Writes objects in the engine writer's layout: every key of a component, in table order.
    With empty_elements, a component without properties is one empty element."""
    schemas = SCHEMAS if schemas is None else schemas
    nl = "\r\n"
    out = ["<ListOfGameObject>"]
    for o in objects:
        out.append("    <Object>")
        out.append('        <string name="Name">%s</string>' % escape(o.name))
        for type_name, values in o.components:
            schema = schemas[type_name]
            keys = {k for k, _, _ in schema}
            unknown = set(values) - keys
            if unknown:
                raise ValueError("%s has no keys %s" % (type_name, sorted(unknown)))
            if empty_elements and not schema:
                out.append("        <%s/>" % type_name)
                continue
            out.append("        <%s>" % type_name)
            for key, type_name_p, default in schema:
                text = value_text(type_name_p, values.get(key, default))
                attr = escape(key, {'"': "&quot;", "'": "&apos;"})
                if text == "":
                    out.append('            <%s name="%s"/>' % (type_name_p, attr))
                else:
                    out.append('            <%s name="%s">%s</%s>' % (type_name_p, attr, escape(text), type_name_p))
            out.append("        </%s>" % type_name)
        out.append("    </Object>")
    out.append("</ListOfGameObject>")
    folder = os.path.dirname(path)
    if folder:
        os.makedirs(folder, exist_ok=True)
    with open(path, "w", newline="") as f:
        f.write(nl.join(out) + nl)


# ---------------------------------------------------------------- building blocks

def transform(o, x, y, z, sx, sy, rotation=0.0):
    return o.add("Transform", translationX=x, translationY=y, translationZ=z, scaleX=sx, scaleY=sy,
                 scaleZ=sx, rotation=rotation)


def body(o, x, y, w, h, state=1, mass=1.0, friction=0.05):
    o.add("RigidBody", dynamicState=state, mass=mass, kineticFriction=friction)
    return o.add("BoxCollision", AABBMaxX=x - w / 2, AABBMaxY=y - h / 2, AABBMinX=x + w / 2,
                 AABBMinY=y + h / 2, scaleHorizontal=w, scaleVertical=h)


def sprite_obj(name, source, x, y, z, sx, sy, rotation=0.0, **sprite):
    o = Obj(name).add("Sprite", spriteSource=source, **sprite)
    return transform(o, x, y, z, sx, sy, rotation)


def solid(name, source, x, y, z, sx, sy, box=None, state=1, mass=1.0, friction=0.05, rotation=0.0):
    o = sprite_obj(name, source, x, y, z, sx, sy, rotation)
    bw, bh = box if box else (sx, sy)
    return body(o, x, y, bw, bh, state, mass, friction)


def text_obj(name, text, x, y, color=(1.0, 1.0, 1.0), z=60.0):
    o = Obj(name).add("SpriteText", text=text, colorR=color[0], colorG=color[1], colorB=color[2])
    return transform(o, x, y, z, 1.0, 1.0)


def emitter(name, x, y, z, **values):
    o = transform(Obj(name), x, y, z, 1.0, 1.0)
    return o.add("ParticleEmitter", **values)


def player(no):
    colour = "RedElf" if no == 1 else "GreenElf"
    x, y, z = PLAYER_START[no]
    # The walk force of 1000 gives about 250 units a second against this mass and friction.
    o = solid("Player%d" % no, colour + "Front_0", x, y, z, 80, 80, box=(44, 56), state=0, mass=0.6,
              friction=0.1)
    o.add("PlayerLogic", no=no, playerBack=colour + "Back", playerFront=colour + "Front",
          playerLeft=colour + "Left", playerRight=colour + "Right", grabFront=colour + "CarryFront",
          grabLeft=colour + "CarryLeft", grabRight=colour + "CarryRight", grabBack=colour + "CarryBack",
          controlIndex=no - 1, penaltyPositionX=x, penaltyPositionY=y)
    return o


def room_walls(prefix, left, right, bottom, top, gaps=()):
    """Wall segments 128 by 64 along the room's edges; gaps are (side, centre) pairs left open."""
    objs = []
    n = 0
    for y, side in ((top, "top"), (bottom, "bottom")):
        x = left + 64
        while x < right:
            if (side, x) not in gaps:
                objs.append(solid("%s%d" % (prefix, n), "WallTile", x, y, 6, 128, 64))
                n += 1
            x += 128
    for x, side in ((left, "left"), (right, "right")):
        y = bottom + 96
        while y < top - 32:
            if (side, y) not in gaps:
                objs.append(solid("%s%d" % (prefix, n), "WallTile", x, y, 6, 128, 64, box=(64, 128),
                                  rotation=math.pi / 2))
                n += 1
            y += 128
    return objs


def snowfall(name, x, y, width, count=140, per_burst=3, drift=0.25):
    # A burst sends emitCount particles (one fewer the first time); 0 or 1 would send the whole pool.
    return emitter(name, x, y, 40, emitCount=per_burst, emitRate=0.25, emitVariance=0.1, size=14, sizeVariance=10,
                   lifetime=11, lifetimeVariance=2, spin=1.0, spinVariance=2.0, speed=70,
                   eulerAngle=-math.pi / 2, randomEulerAngle=drift, particlePrepared=count,
                   particleSprite="SnowflakeParticle", randomPositionX=width, randomPositionY=20)


def sparkles(name, x, y, z, spread, count=24, speed=8, per_burst=2):
    return emitter(name, x, y, z, emitCount=per_burst, emitRate=0.25, emitVariance=0.1, size=22, sizeVariance=12,
                   lifetime=1.2, lifetimeVariance=0.4, spinVariance=3.0, speed=speed, eulerAngle=math.pi / 2,
                   randomEulerAngle=1.0, particlePrepared=count, particleSprite="SparkleParticle",
                   randomPositionX=spread[0], randomPositionY=spread[1], willFading=True)


def embers(name, x, y, z, count=30):
    return emitter(name, x, y, z, emitCount=2, emitRate=0.12, emitVariance=0.08, size=12, sizeVariance=8,
                   lifetime=1.4, lifetimeVariance=0.4, spinVariance=1.0, speed=60, eulerAngle=math.pi / 2,
                   randomEulerAngle=0.6, particlePrepared=count, particleSprite="EmberParticle",
                   randomPositionX=60, randomPositionY=10, tintColorX=0.1, willFading=True)


# ---------------------------------------------------------------- the levels

def tavrel():
    objs = []
    # Snowy yard on the left, workshop floor on the right.
    for i, x in enumerate((-540, -340)):
        for j, y in enumerate((-270, -90, 90, 270)):
            objs.append(sprite_obj("YardSnow%d" % (i * 4 + j), "GameObjects/SnowGround.png", x, y, 0, 201, 181))
    for i, x in enumerate((-140, 60, 260, 460, 660)):
        for j, y in enumerate((-270, -90, 90, 270)):
            objs.append(sprite_obj("WorkshopFloor%d" % (i * 4 + j), "GameObjects/WoodFloor.png", x, y, 0, 201, 181))
    # The workshop's walls, with a doorway to the yard in the left wall.
    objs += room_walls("Wall", -240, 640, -328, 328, gaps={("left", -104), ("left", 24)})
    for n, y in enumerate((-136, 120)):
        objs.append(solid("DoorwayWall%d" % n, "WallTile", -240, y, 6, 128, 64, box=(64, 128),
                          rotation=math.pi / 2))
    # The yard's fence along the window's left edge.
    for n, y in enumerate((-256, -128, 0, 128)):
        objs.append(solid("YardFence%d" % n, "WallTile", -608, y, 6, 128, 64, box=(64, 128),
                          rotation=math.pi / 2))
    objs.append(solid("ChristmasTree", "ChristmasTree", -450, 160, 8, 180, 180, box=(70, 60)))
    objs.append(sparkles("TreeSparkles", -450, 170, 9, (120, 130)))
    for n, (x, y) in enumerate(((-470, -120), (-380, -240), (-470, 40))):
        objs.append(solid("YardCrate%d" % n, "CrateTop", x, y, 5, 64, 64, state=0, mass=8, friction=0.3))
    objs.append(snowfall("YardSnowfall", -440, 380, 320))
    # Workshop: a belt into the furnace, two benches, presents, crates, a worker and a guard.
    for n, x in enumerate((-60, 68, 196, 324)):
        objs.append(sprite_obj("Conveyor%d" % n, "ConveyorBelt_0", x, 170, 1, 128, 64))
    objs.append(solid("Furnace", "FurnaceGlow_0", 490, 190, 7, 170, 170, box=(150, 120)))
    objs.append(embers("FurnaceEmbers", 490, 175, 8))
    objs.append(solid("Workbench0", "WorkbenchTop", -20, -40, 5, 192, 96, box=(180, 70)))
    objs.append(solid("Workbench1", "WorkbenchTop", 260, -40, 5, 192, 96, box=(180, 70)))
    for n, (src, x, y) in enumerate((("PresentRed", -60, 172), ("PresentGreen", 140, 172),
                                      ("PresentBlue", 60, -130), ("PresentRed", 200, -140),
                                      ("PresentGreen", 330, -120))):
        objs.append(solid("Present%d" % n, src, x, y, 5, 56, 56, box=(48, 48), state=0, mass=2, friction=0.2))
    for n, (x, y) in enumerate(((460, -200), (530, -200), (495, -262))):
        objs.append(solid("Crate%d" % n, "CrateTop", x, y, 5, 64, 64, state=0, mass=8, friction=0.3))
    objs.append(solid("Worker", "ElfWalk_0", -20, 30, 9, 80, 80, box=(44, 56)))
    objs.append(solid("Guard", "GuardFront_0", 330, -250, 9, 88, 88, box=(48, 60)))
    objs.append(player(1))
    objs.append(player(2))
    # The follow camera keeps both players in view.
    objs.append(Obj("CameraLogic").add("CameraLogic"))
    objs.append(text_obj("TitleText", "Tavrel - snowed in", -560, 300, (0.55, 0.08, 0.08)))
    objs.append(text_obj("HintText", "Walk with W A S D and the arrow keys, push the presents and crates about",
                         -190, -345, (1.0, 0.95, 0.8)))
    # The developer overlay (F1).
    objs.append(Obj("DeveloperObj").add("DeveloperScript"))
    return objs


def zq_playground():
    objs = []
    for i, x in enumerate((-540, -340, -140, 60, 260, 460, 660)):
        for j, y in enumerate((-270, -90, 90, 270)):
            src = "GameObjects/SnowGround.png" if (i + j) % 5 == 0 else "GameObjects/WoodFloor.png"
            objs.append(sprite_obj("Floor%d" % (i * 4 + j), src, x, y, 0, 201, 181))
    objs += room_walls("ArenaWall", -640, 640, -328, 328)
    # Static pillars to bounce off.
    for n, (x, y) in enumerate(((-320, 140), (320, 140), (-320, -140), (320, -140))):
        objs.append(solid("Pillar%d" % n, "WallTile", x, y, 6, 96, 48))
    # A stack of loose crates and presents in the middle.
    sources = ("CrateTop", "PresentRed", "PresentBlue", "PresentGreen")
    n = 0
    for row in range(3):
        for col in range(4):
            src = sources[(row + col) % 4]
            x, y = -90 + col * 60, -60 + row * 60
            heavy = src == "CrateTop"
            objs.append(solid("Loose%d" % n, src, x, y, 5, 52, 52, box=(46, 46), state=0,
                              mass=8 if heavy else 2, friction=0.3 if heavy else 0.15))
            n += 1
    # A ghost present: it moves but collides with nothing.
    objs.append(solid("GhostPresent", "PresentGreen", 420, 0, 5, 52, 52, state=2, mass=1))
    # The belt and furnace along the top, with their particles.
    for n, x in enumerate((-452, -324, -196)):
        objs.append(sprite_obj("Belt%d" % n, "ConveyorBelt_0", x, 240, 1, 128, 64))
    objs.append(solid("Furnace", "FurnaceGlow_2", -560, 210, 7, 150, 150, box=(130, 110)))
    objs.append(embers("Embers", -560, 200, 8))
    objs.append(solid("Tree", "ChristmasTree", 520, 200, 8, 160, 160, box=(60, 50)))
    objs.append(sparkles("Fountain", 0, 0, 30, (20, 20), count=60, speed=110, per_burst=6))
    objs.append(snowfall("Snow", 0, 380, 1300, count=200, per_burst=4))
    objs.append(sprite_obj("WorkerDemo", "ElfWalk_1", 200, -220, 9, 80, 80))
    objs.append(sprite_obj("GuardDemo", "GuardLeft_0", 520, -220, 9, 88, 88))
    p1, p2 = player(1), player(2)
    objs += [p1, p2]
    objs.append(text_obj("Title", "ZQ Playground", -600, 296, (1.0, 0.85, 0.3)))
    objs.append(text_obj("Note", "Loose things move, pillars do not, the green ghost passes through", -600, -345,
                         (1.0, 0.95, 0.8)))
    return objs


def lummet(path):
    """The older format: Level / ListOfGameObject / one element per object."""
    def obj(type_name, components="", transform=None, sprite=None, state=None, aabb=None):
        lines = ["        <GameObject>", "            <Type>%s</Type>" % escape(type_name)]
        if components:
            lines.append("            <Component>%s</Component>" % components)
        if transform:
            (x, y, z), (sx, sy, sz) = transform
            lines += ["            <TransformData>",
                      "                <WorldCoord>%g %g %g</WorldCoord>" % (x, y, z),
                      "                <WorldScaling>%g %g %g</WorldScaling>" % (sx, sy, sz),
                      "            </TransformData>"]
        if sprite:
            source, (fx, fy), speed = sprite
            lines += ["            <SpriteData>",
                      "                <SpriteSource>%s</SpriteSource>" % escape(source),
                      "                <SpriteSize>%d %d</SpriteSize>" % (fx, fy),
                      "                <AnimationSpeed>%g</AnimationSpeed>" % speed,
                      "            </SpriteData>"]
        if state is not None:
            lines += ["            <RigidBodyData>",
                      "                <DynamicState>%d</DynamicState>" % state,
                      "            </RigidBodyData>"]
        if aabb is not None:
            lines += ["            <BoxCollisionData>",
                      "                <AABB>%d %d %d %d</AABB>" % aabb,
                      "            </BoxCollisionData>"]
        lines.append("        </GameObject>")
        return lines

    def box(x, y, w, h):
        return (x - w // 2, y - h // 2, x + w // 2, y + h // 2)

    out = ['<?xml version="1.0" encoding="UTF-8"?>', "<Level>", "    <ListOfGameObject>"]
    for n, x in enumerate((-400, 0, 400)):
        out += obj("Floor", transform=((x, 0, 0), (400, 720, 1)),
                   sprite=("GameObjects/WoodFloor.png" if n else "GameObjects/SnowGround.png", (1, 1), 0))
    out += obj("SheetWalker", transform=((-200, 0, 10), (96, 96, 1)), sprite=("TestP2SS.png", (4, 8), 0.2),
               state=0, aabb=box(-200, 0, 96, 96))
    for n, x in enumerate((-96, 0, 96)):
        out += obj("Crate", transform=((x, 160, 5), (64, 64, 1)), sprite=("CrateTop", (1, 1), 0), state=0,
                   aabb=box(x, 160, 64, 64))
    for x in range(-576, 577, 128):
        out += obj("Wall", transform=((x, -328, 6), (128, 64, 1)), sprite=("WallTile", (1, 1), 0), state=1,
                   aabb=box(x, -328, 128, 64))
    out += obj("Present", transform=((200, -120, 5), (56, 56, 1)), sprite=("PresentBlue", (1, 1), 0), state=0,
               aabb=box(200, -120, 56, 56))
    out += obj("Ghost", transform=((320, 80, 9), (80, 80, 1)), sprite=("ElfWalk_2", (1, 1), 0), state=2,
               aabb=box(320, 80, 80, 80))
    out += obj("Bench", components="RigidBody BoxCollision", transform=((0, -120, 5), (192, 96, 1)),
               sprite=("WorkbenchTop", (1, 1), 0))
    out += obj("Tree", transform=((420, 220, 8), (160, 160, 1)), sprite=("ChristmasTree", (1, 1), 0))
    out += ["    </ListOfGameObject>", "</Level>", ""]
    with open(path, "w", newline="") as f:
        f.write("\n".join(out))


def write_all(data_dir):
    level_dir = os.path.join(data_dir, "Level")
    os.makedirs(level_dir, exist_ok=True)
    write_level(os.path.join(level_dir, "Tavrel.xml"), tavrel())
    write_level(os.path.join(level_dir, "Level_ZQPlayground.xml"), zq_playground())
    lummet(os.path.join(level_dir, "Lummet.xml"))
