"""The game levels' files: "UILevel" (the HUD and the speech bubble every game level loads) and
"NewLevel1" to "NewLevel4" (the four workshop levels), in the layout the engine's level writer uses.

Each workshop level has its floor and walls, the two players where their checkpoint files put them,
the follow camera, checkpoints and the end-of-level overlay "EndGameObj". The later features add
their own pieces here.
"""

import math
import os

import levels
from levels import Obj, player, room_walls, snowfall, solid, sprite_obj, transform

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
    objs, n = [], 0
    y = bottom + 90
    while y - 90 < top:
        x = left + 100
        while x - 100 < right:
            objs.append(sprite_obj("%s%d" % (prefix, n), source, x, y, 0, 201, 181))
            n += 1
            x += 200
        y += 180
    return objs


def wall_run(prefix, x0, x1, y, gap=None):
    """A horizontal inner wall from x0 to x1; gap = (centre, width) left open."""
    objs, n = [], 0
    x = x0 + 64
    while x < x1:
        if not gap or abs(x - gap[0]) >= gap[1] / 2:
            objs.append(solid("%s%d" % (prefix, n), "WallTile", x, y, 6, 128, 64))
            n += 1
        x += 128
    return objs


def wall_column(prefix, x, y0, y1, gap=None):
    """A vertical inner wall from y0 to y1; gap = (centre, height) left open."""
    objs, n = [], 0
    y = y0 + 64
    while y < y1:
        if not gap or abs(y - gap[0]) >= gap[1] / 2:
            objs.append(solid("%s%d" % (prefix, n), "WallTile", x, y, 6, 128, 64, box=(64, 128),
                              rotation=math.pi / 2))
            n += 1
        y += 128
    return objs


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


# ---------------------------------------------------------------- the four levels

def level_one():
    """The toy workshop's main hall: the players start in the bottom-left corner."""
    left, right, bottom, top = -320, 960, -400, 400
    objs = floor("Floor", left, right, bottom, top)
    # The east doorway leads to the wing of files_levelpieces.py; the belts and furnace come from there.
    objs += room_walls("Wall", left, right, bottom, top, gaps={("right", -176)})
    objs += wall_column("Divider", 320, bottom, 100, gap=(-200, 200))
    objs += props([("Workbench0", "WorkbenchTop", 0, 120, (192, 96), False),
                   ("Workbench1", "WorkbenchTop", 600, -40, (192, 96), False),
                   ("Crate0", "CrateTop", -230, 300, (64, 64), True),
                   ("Crate1", "CrateTop", -160, 300, (64, 64), True),
                   ("Present0", "PresentRed", 200, -300, (56, 56), True),
                   ("Present1", "PresentGreen", 700, -280, (56, 56), True)])
    objs.append(solid("Tree", "ChristmasTree", -220, 60, 8, 150, 150, box=(60, 50)))
    objs.append(checkpoint("CheckPoint1", 560, -260))
    objs += lesson_pieces()
    return objs + common()


def level_two():
    """Two rooms joined by a doorway: the packing room and the store."""
    left, right, bottom, top = -320, 1280, -400, 400
    objs = floor("Floor", left, right, bottom, top)
    # The east doorway leads to the machine hall of files_levelpieces.py.
    objs += room_walls("Wall", left, right, bottom, top, gaps={("right", 80)})
    objs += wall_column("Divider", 480, bottom, top, gap=(-140, 260))
    objs += props([("Workbench0", "WorkbenchTop", 140, 0, (192, 96), False),
                   ("Shelf0", "WorkbenchTop", 800, 250, (192, 96), False),
                   ("Shelf1", "WorkbenchTop", 1080, 250, (192, 96), False),
                   ("Crate0", "CrateTop", 760, -300, (64, 64), True),
                   ("Crate1", "CrateTop", 830, -300, (64, 64), True),
                   ("Crate2", "CrateTop", 795, -235, (64, 64), True),
                   ("Present0", "PresentBlue", 1100, -60, (56, 56), True)])
    objs.append(checkpoint("CheckPoint1", 640, 60))
    return objs + common()


def level_three():
    """A long hall of belts with a side room at the far end."""
    left, right, bottom, top = -320, 1600, -400, 280
    objs = floor("Floor", left, right, bottom, top)
    objs += room_walls("Wall", left, right, bottom, top)
    objs += wall_run("Rail", 0, 1100, -40, gap=(560, 260))
    # The side room's doorway holds "cDoor1" (files_levelpieces.py, with the belts and furnace).
    objs += wall_column("Divider", 1200, bottom, top, gap=(48, 128))
    objs += props([("Crate0", "CrateTop", 300, -300, (64, 64), True),
                   ("Crate1", "CrateTop", 900, -320, (64, 64), True),
                   ("Present0", "PresentRed", 1400, -300, (56, 56), True),
                   ("Workbench0", "WorkbenchTop", 1450, -120, (192, 96), False)])
    objs.append(checkpoint("CheckPoint1", 700, -280))
    objs.append(checkpoint("CheckPoint2", 1320, -300))
    return objs + common()


def level_four():
    """The great hall on the last night, with the snowy yard beyond its open end."""
    left, right, bottom, top = -320, 1280, -400, 520
    objs = floor("Floor", left, right, bottom, top)
    objs += floor("Yard", right, right + 400, bottom, top, source="GameObjects/SnowGround.png")
    objs += room_walls("Wall", left, right, bottom, top, gaps={("right", -304), ("right", -176)})
    objs += wall_run("Gallery", 200, 1000, 200, gap=(600, 260))
    objs.append(solid("Tree", "ChristmasTree", 600, 380, 8, 180, 180, box=(70, 60)))
    objs += props([("Workbench0", "WorkbenchTop", 300, -120, (192, 96), False),
                   ("Workbench1", "WorkbenchTop", 900, -120, (192, 96), False),
                   ("Present0", "PresentRed", 260, 380, (56, 56), True),
                   ("Present1", "PresentGreen", 940, 380, (56, 56), True),
                   ("Present2", "PresentBlue", 600, -300, (56, 56), True)])
    objs.append(snowfall("YardSnowfall", right + 200, top + 60, 400))
    objs.append(checkpoint("CheckPoint1", 600, 40))
    return objs + common()


# ---------------------------------------------------------------- the overseer's lesson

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


def lesson_pieces():
    """Level one's lesson: the text boxes, the overseer's pop-up and lines, the furnace's radio and
    arrow, and the cue in the divider's doorway that starts the informant's chain."""
    boxes = Obj("GameText").add("GameText", colorR=0.17, colorG=0.11, colorB=0.08, translationZ=HUD_DEPTH - 10,
                                maxTextShow=3, maxTextCount=3, fadingTime=0.5, perCharacter=0.05, speed=1.0,
                                fadingSpeed=1.0)
    popup = sprite_obj("SantaUI", "santauianim_00", 0, 0, 100, 336, 92, enabled=False).add("SantaUI")
    lines = transform(Obj("SantaText").add("SpriteText", text="", colorR=0.0, colorG=0.0, colorB=0.0),
                      0, 0, 400, 1.0, 1.0).add("SantaUIText")
    radio = sprite_obj("Radio", "screen (1)", 700, 360, 6, 96, 64).add("Radio")
    radio_text = transform(Obj("RadioText").add("SpriteText", text=" ", colorR=0.0, colorG=0.0, colorB=0.0),
                           700, 330, 7, 1.0, 1.0).add("RadioText")
    arrow = sprite_obj("FurnaceArrow", "arrow_0", 850, 380, 9, 64, 64, enabled=False).add("Arrow")
    cue = sprite_obj("SantaIntroCue", "GameObjects/WhiteBlock.png", 320, -200, 1, 128, 200, enabled=False)
    levels.body(cue, 320, -200, 128, 200, state=2)
    cue.add("AreaAudioCues", Character=0, audio="santaIntro",
            speechText="Quit dawdling in the doorway! \n Those presents will not wrap themselves!")
    return [boxes, popup, lines, radio, radio_text, arrow, cue]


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

# Where each level's informant sits (x, y, in a vent?) and its exit door stands (x, y; none in level four).
INFORMANT = {1: (-200, -300, True), 2: (1150, -300, False), 3: (-200, 180, True), 4: (-200, 420, False)}
# (x, y, direction): 0 walks out upwards through the top wall, 1 downwards through the bottom one.
EXIT_DOOR = {1: (150, 340, 0), 2: (300, 340, 0), 3: (1520, -340, 1)}

# Level four's upper hall: the staging nook the players are placed in (x 300 to 700, up to the blocker),
# the main floor above it, and the overseer's run out through the gap in its top wall.
UPPER = dict(left=-320, right=1280, bottom=1560, top=2600)
SANTA_RUN_PATH = "SantaRunPath"
SANTA_RUN = [(1000, 1900), (1000, 2700), (1000, 3900)]


def ghost(name, source, x, y, z, w, h, **sprite):
    return levels.body(sprite_obj(name, source, x, y, z, w, h, **sprite), x, y, w, h, state=2)


def informant(number):
    x, y, vent = INFORMANT[number]
    source = "vurorazVent1" if vent else "rudolf_plaque_0"
    him = ghost("VurorazUI", source, x, y, 4, 96, 96).add("VurorazUI", isVent=vent)
    text = transform(Obj("VurorazUIText").add("SpriteText", text="", colorR=0.0, colorG=0.0, colorB=0.0),
                     x - 70, y + 25, 54, 1.0, 1.0).add("VurorazUIText")
    return [him, text]


def exit_door(number):
    if number not in EXIT_DOOR:
        return []
    x, y, direction = EXIT_DOOR[number]
    mat = ghost("ExitMat", "checkPoint_0", x, y + (110 if direction else -110), 2, 160, 96)
    door = solid("ExitDoor", "exitDoor_0", x, y, 3, 128, 96).add("ConditionalDoor", triggersEndGame=True,
                                                                 idcName="ExitMat", direction=direction)
    return [mat, door]


def finale():
    """Level four: three compulsory sabotage points below, the upper hall with the blocker, the trigger
    area and its explosives, the overseer and his run, and the endgame explosive with its workers."""
    objs = [ghost("L4Sabotage%d" % (i + 1), "sabotage_spot", x, y, 2, 64, 64).add("Sabotage", compulsory=True)
            for i, (x, y) in enumerate(((0, -250), (1100, -250), (1100, 400)))]
    objs += [files_levelpieces.sabotage_mark("L4Sabotage%d" % (i + 1), x, y)
             for i, (x, y) in enumerate(((0, -250), (1100, -250), (1100, 400)))]
    u = UPPER
    objs += floor("UpperFloor", u["left"], u["right"], u["bottom"], u["top"])
    objs += room_walls("UpperWall", u["left"], u["right"], u["bottom"], u["top"], gaps={("top", 1000)})
    objs += wall_column("NookLeft", 250, u["bottom"], 1760)
    objs += wall_column("NookRight", 750, u["bottom"], 1760)
    objs.append(sprite_obj("mainFloor", "GameObjects/WoodFloor.png", 500, 1900, 0, 201, 181))
    objs.append(ghost("blocker", "WallTile", 500, 1770, 6, 512, 40))
    objs.append(ghost("TriggerArea", "GameObjects/WhiteBlock.png", 500, 2250, 1, 700, 120, enabled=False))
    objs += props([("L4Crate1", "CrateTop", 200, 2300, (64, 64), False),
                   ("L4Crate2", "CrateTop", 800, 2300, (64, 64), False)])
    objs.append(ghost("L4Bomb1", "bomb_payload_0", 200, 2380, 3, 48, 48).add("Sabotage", destroyObj="L4Crate1"))
    objs.append(ghost("L4Bomb2", "bomb_payload_0", 800, 2380, 3, 48, 48).add("Sabotage", destroyObj="L4Crate2"))
    # A ghost: the workers sent after him reach him.
    objs.append(solid("Santa", "santa_front_0", 1000, 2450, 10, 80, 80, box=(44, 56), state=2))
    run = solid("santaRun", "santa_back_0", *SANTA_RUN[0], 10, 80, 80, box=(44, 56), state=2)
    objs.append(run.add("NPCLogic", **{"NPCstatic": False, "Is movement random?": False, "Patrol File": SANTA_RUN_PATH,
                                       "Starting Will Move?": False, "is isSanta Anim?": True,
                                       "should Be caught?": False}))
    for i, x in enumerate((850, 1150)):
        # Ghosts: both reach the overseer instead of blocking each other at his side.
        worker = solid("L4Worker%d" % (i + 1), "npc_front_0", x, 2300, 10, 80, 80, box=(44, 56), state=2, mass=12,
                       friction=0.1)
        worker.components[0][1]["enabled"] = False
        objs.append(worker.add("NPCLogic", **{"NPCstatic": True, "Starting Will Move?": False,
                                              "willHitSanta?": True}))
    objs.append(ghost("endgameExplosive", "sabotage_spot", 1000, 2200, 2, 64, 64)
                .add("Sabotage", compulsory=False, listOfNPC="L4Worker1 L4Worker2"))
    return objs


def story_pieces(number):
    """The informant, the exit door, the event director (and level four's finale) of a game level."""
    objs = informant(number) + exit_door(number)
    if number == 2:
        objs.append(ghost("VurorazVent", "rudolphplaqueanim_0", -200, -300, 3, 96, 96).add("VurorazVent"))
    explosives = ""
    if number == 4:
        objs += finale()
        explosives = "L4Bomb1 L4Bomb2"
    objs.append(Obj("LevelEvents").add("LevelEventManager", Level=number, explosives=explosives))
    return objs


def write_story_files(ctx):
    ctx.file("PatrolPath/%s.txt" % SANTA_RUN_PATH, "".join("%g %g\n" % p for p in SANTA_RUN[1:]))


# ---------------------------------------------------------------- gameplay pieces (files_levelpieces.py)

import files_levelpieces  # noqa: E402

for _name, _schema in files_levelpieces.SCHEMAS.items():
    SCHEMAS.setdefault(_name, _schema)


def make(ctx):
    folder = os.path.join(ctx.data, "Level")
    write_level(os.path.join(folder, "UILevel.xml"), ui_level() + files_levelpieces.ui_pieces())
    for number, build in enumerate((level_one, level_two, level_three, level_four), start=1):
        write_level(os.path.join(folder, "NewLevel%d.xml" % number),
                    build() + files_levelpieces.pieces(number) + story_pieces(number))
    write_story_files(ctx)
