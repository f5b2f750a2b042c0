"""Pieces the feature try-out levels share: the guard and worker property tables, the elves, guards
and workers, ghost-bodied sprites, floors, path files, the camera and end-of-level objects, and the
writer call that registers a feature's property tables before writing its level file."""

import os

import levels
from levels import Obj, body, solid, sprite_obj, transform

PATROL_AI_SCHEMA = [
    ("Patrol File", "string", "PathOne"), ("Put out fire path File", "string", "PutOutFireOne"),
    ("isFireFighter?", "bool", False), ("lengthOfFirepatrol", "float", 0.0),
    ("Only move in dark", "bool", False), ("StartingNoMove", "bool", False),
    ("default facing direction", "int", 1), ("Detection Timer", "float", 0.5),
    ("will catch npc?", "bool", False), ("Reappear Timer", "float", 0.0), ("is fight once?", "bool", False),
    ("is isSanta Anim?", "bool", False), ("is lvl4 FINALFINAL?", "bool", False)]
NPC_LOGIC_SCHEMA = [
    ("NPCstatic", "bool", False), ("Default Facing Direction", "int", 0), ("Is movement random?", "bool", True),
    ("Patrol File", "string", ""), ("Starting Will Move?", "bool", True), ("will respawn?", "bool", False),
    ("is isSanta Anim?", "bool", False), ("should Be caught?", "bool", True), ("willHitSanta?", "bool", False)]


def register(schemas):
    """Adds a feature's property tables to the writer's; a table already there is kept."""
    for type_name, schema in schemas.items():
        levels.SCHEMAS.setdefault(type_name, schema)


def write_level(ctx, name, objects, schemas=None):
    """Writes Data/Level/<name>.xml after registering the feature's property tables."""
    if schemas:
        register(schemas)
    folder = os.path.join(ctx.data, "Level")
    os.makedirs(folder, exist_ok=True)
    levels.write_level(os.path.join(folder, name + ".xml"), objects)


def path_text(points):
    return "".join("%g %g\n" % p for p in points)


def write_paths(ctx, folder, paths):
    """One text file of "x y" lines per path: PatrolPath/ for rounds, PutFirePath/ for fire runs."""
    for name, points in paths.items():
        ctx.file("%s/%s.txt" % (folder, name), path_text(points))


def floor(prefix, xs, ys, z):
    """Wooden floor tiles 257 units wide (one more than the step, so no seams show) over xs by ys."""
    return [sprite_obj("%s%d_%d" % (prefix, i, j), "GameObjects/WoodFloor.png", x, y, z, 257, 257)
            for i, x in enumerate(xs) for j, y in enumerate(ys)]


def ghost(name, source, x, y, z, w, h, box=None, **sprite):
    """A sprite with a body that moves through everything: areas, mats, switches, sabotage points."""
    o = sprite_obj(name, source, x, y, z, w, h, **sprite)
    bw, bh = box if box else (w, h)
    return body(o, x, y, bw, bh, state=2)


def walker(name, source, x, y, mass):
    """A moving character's sprite and body: 80 units tall, a 44 by 56 box."""
    return solid(name, source, x, y, 10, 80, 80, box=(44, 56), state=0, mass=mass, friction=0.1)


def player(no, x, y, penalty=None):
    """Player no (1 red, 2 green) at x, y; caught, it is sent to penalty (its start when not given)."""
    colour = "RedElf" if no == 1 else "GreenElf"
    px, py = penalty if penalty else (x, y)
    return walker("Player%d" % no, colour + "Front_0", x, y, 0.6).add(
        "PlayerLogic", no=no, playerBack=colour + "Back", playerFront=colour + "Front",
        playerLeft=colour + "Left", playerRight=colour + "Right", grabFront=colour + "CarryFront",
        grabLeft=colour + "CarryLeft", grabRight=colour + "CarryRight", grabBack=colour + "CarryBack",
        controlIndex=no - 1, penaltyPositionX=px, penaltyPositionY=py)


def guard(name, x, y, **logic):
    return walker(name, "guard_front_0", x, y, 1.0).add("PatrolAI", **logic)


def worker(name, x, y, **logic):
    return walker(name, "npc_front_0", x, y, 12.0).add("NPCLogic", **logic)


def camera():
    return Obj("CameraLogic").add("CameraLogic")


def end_game():
    """The white cover the end-of-level script fades in."""
    cover = Obj("EndGameObj").add("Sprite", spriteSource="GameObjects/WhiteBlock.png", enabled=False,
                                  transparency=0.0)
    return transform(cover, 0, 0, 90, 1280, 720).add("EndGameLogic")
