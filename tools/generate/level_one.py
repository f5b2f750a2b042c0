"""Level one: the workshop where the overseer teaches the crafting; the informant asks for evidence
and a sabotage at the belt."""

import files_levels as fl
import levelpieces as lp
from levels import Obj

PATROL_PATHS = {
    # Up and down the east wall: the doorway side of the room is clear while he is at the far end.
    "L1GuardRound": [(1540, -320)],
}
FIRE_PATHS = {
    # Out of the guard's room through both doorways and up to the belt.
    "L1BeltFire": [(1320, -190), (900, -190), (760, 60), (640, 160)],
}
INFORMANT = (-200, -300, True)
EXIT_DOOR = (150, 340, 0)


def rooms():
    """The toy workshop's main hall: the players start in the bottom-left corner."""
    left, right, bottom, top = -320, 960, -400, 400
    objs = fl.floor("Floor", left, right, bottom, top)
    # The east doorway leads to the guard's wing (pieces below).
    objs += fl.room_walls("Wall", left, right, bottom, top, gaps={("right", -176)})
    objs += fl.wall_column("Divider", 320, bottom, 100, gap=(-200, 200))
    objs += fl.props([("Workbench0", "WorkbenchTop", 0, 120, (192, 96), False),
                   ("Workbench1", "WorkbenchTop", 600, -40, (192, 96), False),
                   ("Crate0", "CrateTop", -230, 300, (64, 64), True),
                   ("Crate1", "CrateTop", -160, 300, (64, 64), True),
                   ("Present0", "PresentRed", 200, -300, (56, 56), True),
                   ("Present1", "PresentGreen", 700, -280, (56, 56), True)])
    objs.append(fl.solid("Tree", "ChristmasTree", -220, 60, 8, 150, 150, box=(60, 50)))
    objs.append(fl.checkpoint("CheckPoint1", 560, -260))
    objs += lesson_pieces()
    return objs + fl.common()


def pieces():
    """The crafting corner in the hall's north-east; the plain door east (unlocked after the first
    craft) into the guard's wing; "cDoor1" (opens once something is carried) to the first evidence;
    the sabotage point under the belt; "cDoor2" (opens after it) to the store with the decoration that
    hides the second evidence."""
    objs = lp.crafting("L1", belt=(560, 240, 320, 96), furnace=(850, 260, 150), delivery=(776, 120, 208, 64),
                    area=(640, 190, 640, 420))
    objs += lp.wing("L1East", 960, 1600, -400, 400)
    objs += fl.wall_column("L1EastDivider", 1280, -400, 0, gap=(-208, 128))
    objs += fl.wall_run("L1EastRail", 960, 1600, 0, gap=(1152, 128))
    objs.append(lp.door("Door1", 960, -176, False))
    objs.append(lp.conditional_door("cDoor1", 1280, -208, False))
    objs.append(lp.conditional_door("cDoor2", 1152, 0, True))
    objs.append(lp.locker("L1Locker1", 1020, -330))
    objs.append(lp.guard("L1Guard1", 1540, -80, "L1GuardRound", "L1BeltFire", facing=3))
    objs += (lp.sabotage_point("L1Sabotage1", 480, 130, compulsory=True, fireToActivate="L1BeltFire",
                               listOfFireMan="L1Guard1"))
    objs.append(lp.fire("L1BeltFire", "on_fire_0", 600, 250, 110))
    objs.append(lp.fire("L1BeltFire", "small_fire_0", 480, 250, 64, smoke=False))
    objs.append(lp.evidence("Evidence1", 1390, -350))
    # The store: the second evidence behind a crate stack that slides up as a player comes near.
    objs.append(lp.evidence("Evidence2", 1450, 250))
    objs.append(fl.sprite_obj("L1StoreDeco", "CrateTop", 1450, 250, 8, 96, 96).add("DecoLogic", **{"Moving Direction": 0}))
    objs.append(lp.evidence("Secret1", 1040, 340, optional=True))
    return objs


def lesson_pieces():
    """Level one's lesson: the text boxes, the overseer's pop-up and lines, the furnace's radio and
    arrow, and the cue in the divider's doorway that starts the informant's chain."""
    boxes = Obj("GameText").add("GameText", colorR=0.17, colorG=0.11, colorB=0.08, translationZ=fl.HUD_DEPTH - 10,
                                maxTextShow=3, maxTextCount=3, fadingTime=0.5, perCharacter=0.05, speed=1.0,
                                fadingSpeed=1.0)
    popup = fl.sprite_obj("SantaUI", "santauianim_00", 0, 0, 100, 336, 92, enabled=False).add("SantaUI")
    lines = fl.transform(Obj("SantaText").add("SpriteText", text="", colorR=0.0, colorG=0.0, colorB=0.0),
                      0, 0, 400, 1.0, 1.0).add("SantaUIText")
    radio = fl.sprite_obj("Radio", "screen (1)", 700, 360, 6, 96, 64).add("Radio")
    radio_text = fl.transform(Obj("RadioText").add("SpriteText", text=" ", colorR=0.0, colorG=0.0, colorB=0.0),
                           700, 330, 7, 1.0, 1.0).add("RadioText")
    arrow = fl.sprite_obj("FurnaceArrow", "arrow_0", 850, 380, 9, 64, 64, enabled=False).add("Arrow")
    cue = fl.sprite_obj("SantaIntroCue", "GameObjects/WhiteBlock.png", 320, -200, 1, 128, 200, enabled=False)
    lp.body(cue, 320, -200, 128, 200, state=2)
    cue.add("AreaAudioCues", Character=0, audio="santaIntro",
            speechText="Quit dawdling in the doorway! \n Those presents will not wrap themselves!")
    return [boxes, popup, lines, radio, radio_text, arrow, cue]


def objects():
    return rooms() + pieces() + fl.informant(*INFORMANT) + fl.exit_door(*EXIT_DOOR) + [fl.level_events(1)]
