"""The game levels' files: "UILevel" (the HUD and the speech bubble every game level loads) and
"NewLevel1" to "NewLevel4" (the four workshop levels), in the layout the engine's level writer uses.

Each workshop level has its floor and walls, the two players where their checkpoint files put them,
the follow camera, checkpoints and the end-of-level overlay "EndGameObj". The later features add
their own pieces here.
"""

import os

import levels
from levels import Obj, player, snowfall, solid, sprite_obj, transform  # noqa: F401 (snowfall: for the levels)

# Script components of the game levels, with their property tables (key, type, default).
SCHEMAS = dict(levels.SCHEMAS)
SCHEMAS.update({
    "AllUIScript": [],
    "EndGameLogic": [],
    "CameraLogic": [],
    "CheckPoint": [],
})

HUD_DEPTH = 1900.0


def write_level(path, objects):
    """The engine writer's layout, with a component without properties as one empty element."""
    levels.write_level(path, objects, SCHEMAS, empty_elements=True)


# ---------------------------------------------------------------- the HUD

def hud_text(name):
    o = Obj(name).add("SpriteText", text="", colorR=0.0, colorG=0.0, colorB=0.0)
    return transform(o, 0, 0, HUD_DEPTH, 1.0, 1.0)


def ui_level():
    """The HUD objects, each anchor before the objects placed from it. Sizes are window pixels at
    1280 by 720; the HUD script scales and places them every frame."""
    objs = [Obj("UIScript").add("AllUIScript")]
    for prefix, icon in (("Timer", "HudClockIcon"), ("Sabotage", "HudSabotageIcon"),
                         ("Evidence", "HudEvidenceIcon")):
        objs.append(sprite_obj(prefix + "UIObj", icon, 0, 0, HUD_DEPTH, 64, 64))
        objs.append(hud_text(prefix + "UITxt"))
        objs.append(hud_text(prefix + "UITxtShadow"))
    objs.append(sprite_obj("SpeechUIBG", "SpeechBubbleBG", -2000, 0, HUD_DEPTH, 480, 120, enabled=False,
                           transparency=0.0))
    objs.append(sprite_obj("charPortrait", "santaPortrait_0", -2000, 0, HUD_DEPTH + 1, 112, 112, enabled=False))
    objs.append(hud_text("SpeechUIChar"))
    objs.append(hud_text("SpeechUITxt"))
    objs.append(clock_face())
    return objs


# ---------------------------------------------------------------- workshop pieces

def floor(prefix, left, right, bottom, top, source="GameObjects/WoodFloor.png"):
    """Floor tiles (about 200 by 180) that cover the room from wall to wall and no further."""
    nx, ny = max(1, round((right - left) / 200.0)), max(1, round((top - bottom) / 180.0))
    w, h = (right - left) / float(nx), (top - bottom) / float(ny)
    # One unit wider and taller than the step, so no seams show.
    return [sprite_obj("%s%d" % (prefix, j * nx + i), source, left + w * (i + 0.5), bottom + h * (j + 0.5), 0,
                       w + 1, h + 1) for j in range(ny) for i in range(nx)]


def checkpoint(name, x, y):
    o = sprite_obj(name, "checkPoint_0", x, y, 2, 96, 96)
    # A ghost body: players walk over it and the overlap test still sees it.
    o.add("RigidBody", dynamicState=2, mass=1.0, kineticFriction=0.05)
    o.add("BoxCollision", AABBMaxX=x - 40, AABBMaxY=y - 40, AABBMinX=x + 40, AABBMinY=y + 40,
          scaleHorizontal=80, scaleVertical=80)
    return o.add("CheckPoint")


def common():
    """What every game level holds: the players, the camera and the end-of-level overlay."""
    end = sprite_obj("EndGameObj", "GameObjects/EndFade.png", 0, 0, 1000, 1280, 720, enabled=False,
                     transparency=0.0)
    end.add("EndGameLogic")
    camera = Obj("CameraLogic").add("CameraLogic")
    return [player(1), player(2), camera, end]


def props(items):
    """Loose and fixed workshop things: (name, source, x, y, size, loose)."""
    objs = []
    for name, source, x, y, size, loose in items:
        w, h = size
        if loose:
            objs.append(solid(name, source, x, y, 5, w, h, box=(w - 8, h - 8), state=0, mass=8, friction=0.3))
        else:
            objs.append(solid(name, source, x, y, 5, w, h, box=(w - 12, h - 26)))
    return objs


def belt(prefix, x0, y, count):
    return [sprite_obj("%s%d" % (prefix, n), "ConveyorBelt_0", x0 + 128 * n, y, 1, 128, 64) for n in range(count)]


# ---------------------------------------------------------------- the overseer's lesson (level one)

SCHEMAS.update({
    "GameText": [(k, "float", 0.0) for k in ("colorR", "colorG", "colorB", "scaleX", "scaleY", "scaleZ",
                                             "translationX", "translationY", "translationZ")]
    + [("maxTextShow", "int", 0), ("maxTextCount", "int", 0), ("fadingTime", "float", 0.0),
       ("perCharacter", "float", 0.0), ("speed", "float", 0.0), ("fadingSpeed", "float", 0.0),
       ("defaultText", "string", "")],
    "SantaUI": [],
    "SantaUIText": [],
    "Radio": [],
    "RadioText": [],
    "LevelTimer": [],
    "Arrow": [],
    "AreaAudioCues": [("Character", "int", 0), ("speechText", "string", ""), ("audio", "string", ""),
                      ("isDialogue", "bool", True)],
})


def clock_face():
    """The clock face in the view's top-right corner (window pixels at 1280 by 720)."""
    return sprite_obj("LevelTimerUI", "Time_00", 0, 0, 1000, 96, 96).add("LevelTimer")


# ---------------------------------------------------------------- the informant and the story events

SCHEMAS.update({
    "VurorazUI": [("lvl2Check", "bool", False), ("isLastVuroraz", "bool", False), ("tDoorName", "string", ""),
                  ("isVent", "bool", False), ("tutorialMode", "bool", False)],
    "VurorazUIText": [],
    "VurorazVent": [],
    "LevelEventManager": [("Level", "int", 0), ("explosives", "vectorstring", "")],
    "ConditionalDoor": [("triggersEndGame", "bool", False), ("idcName", "string", ""), ("direction", "int", 0)],
    "Sabotage": [
        ("triggerDistance", "float", 0.0), ("fireToActivate", "string", ""), ("compulsory", "bool", False),
        ("listOfFireMan", "vectorstring", ""), ("listOfNPC", "vectorstring", ""), ("destroyObj", "vectorstring", "")],
    "NPCLogic": [
        ("NPCstatic", "bool", False), ("Default Facing Direction", "int", 0), ("Is movement random?", "bool", True),
        ("Patrol File", "string", ""), ("Starting Will Move?", "bool", True), ("will respawn?", "bool", False),
        ("is isSanta Anim?", "bool", False), ("should Be caught?", "bool", True), ("willHitSanta?", "bool", False)],
})

def ghost(name, source, x, y, z, w, h, **sprite):
    return levels.body(sprite_obj(name, source, x, y, z, w, h, **sprite), x, y, w, h, state=2)


def informant(x, y, vent):
    """The informant (in a vent or behind his plaque) and his line of text."""
    source = "vurorazVent1" if vent else "rudolf_plaque_0"
    him = ghost("VurorazUI", source, x, y, 4, 96, 96).add("VurorazUI", isVent=vent)
    text = transform(Obj("VurorazUIText").add("SpriteText", text="", colorR=0.0, colorG=0.0, colorB=0.0),
                     x - 70, y + 25, 54, 1.0, 1.0).add("VurorazUIText")
    return [him, text]


def exit_door(x, y, direction):
    """The exit door and the mat the players stand on: direction 0 walks them out upwards through
    the top wall, 1 downwards through the bottom one."""
    my = y + (110 if direction else -110)
    # The exit hides its indicator: a plain mat under it shows the players where to stand.
    look = sprite_obj("ExitWelcomeMat", "WelcomeMat", x, my, 1, 160, 96)
    mat = ghost("ExitMat", "checkPoint_0", x, my, 2, 160, 96)
    door = solid("ExitDoor", "exitDoor_0", x, y, 3, 128, 96).add("ConditionalDoor", triggersEndGame=True,
                                                                 idcName="ExitMat", direction=direction)
    return [look, mat, door]


def level_events(number, explosives=""):
    """The level's story director."""
    return Obj("LevelEvents").add("LevelEventManager", Level=number, explosives=explosives)


# ---------------------------------------------------------------- gameplay pieces (levelpieces.py)

import levelpieces  # noqa: E402

for _name, _schema in levelpieces.SCHEMAS.items():
    SCHEMAS.setdefault(_name, _schema)


def game_level_modules():
    import level_one
    import level_two
    import level_three
    import level_four
    return (level_one, level_two, level_three, level_four)


def make_level(ctx, number):
    """One game level's file ("NewLevel<number>") and its guards' path files."""
    level = game_level_modules()[number - 1]
    write_level(os.path.join(ctx.data, "Level", "NewLevel%d.xml" % number), level.objects())
    levelpieces.write_paths(ctx, level.PATROL_PATHS, level.FIRE_PATHS)


def make(ctx):
    write_level(os.path.join(ctx.data, "Level", "UILevel.xml"), ui_level() + levelpieces.ui_pieces())
    for number in range(1, 5):
        make_level(ctx, number)
