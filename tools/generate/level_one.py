"""Level one: the workshop where the overseer teaches the crafting, then the informant's first job:
two pieces of evidence from the rooms across the guard's hall and one sabotage at the belt.

    +--------------------------+------------+------------+                y = 512
    | vent =belt=  furnace =d= | secret desk|       crate|
    | locker   X sabotage      |  evidence Door2 evidence|
    | locker                   |  checkpoint|            |
    |                          +--cDoor1----+------------+---exit---+   y = 64
    |  benches       informant | locker                  |  snowy   |
    |  start                 Door1   HALL: guard <---> cDoor2 porch |
    |  tree                    |                         |          |
    +--------------------------+-------------------------+----------+   y = -448
  x = -448                    576          1152         1728       2112

The way: craft a present (the overseer then opens the plain doors "Door1" and "Door2"); "cDoor1"
opened as soon as a player first carried something; slip past the guard into the office for
"Evidence1" and back to the informant; through the office into the store, where the crate hiding
"Evidence2" slides away (the informant's "santaIntro" chain starts at the store's door); hand it in;
sabotage the belt and hide in a locker while the guard runs to the fire; "cDoor2" opens once the
informant has said so, and both players stand on the mat in the snowy porch to leave.
Coordinates are world units; walls are 64 thick and lie on the lines below.
"""


import files_levels as fl
import levelpieces as lp
from levels import Obj

# ---------------------------------------------------------------- the plan

# Wall lines.
X_WEST, X_HALL, X_STORE, X_EAST, X_PORCH = -448, 576, 1152, 1728, 2112
Y_SOUTH, Y_HALL, Y_NORTH = -448, 64, 512

# Rooms: (left, right, bottom, top) on the wall lines.
WORKSHOP = (X_WEST, X_HALL, Y_SOUTH, Y_NORTH)
HALL = (X_HALL, X_EAST, Y_SOUTH, Y_HALL)
OFFICE = (X_HALL, X_STORE, Y_HALL, Y_NORTH)
STORE = (X_STORE, X_EAST, Y_HALL, Y_NORTH)
PORCH = (X_EAST, X_PORCH, Y_SOUTH, Y_HALL)

# Doorways, 128 wide, by their centres.
DOOR1_Y = -224     # workshop to hall (plain door, opened by the overseer)
CDOOR1_X = 768     # hall to office (opens once a player carries something)
DOOR2_Y = 288      # office to store (plain door)
CDOOR2_Y = -224    # hall to porch (opens after the sabotage)
EXIT_X = 1920      # the porch's north wall: the way out

# The guard walks the hall's middle from west to east and back, pausing at each end: the office
# door and the workshop door are safe to cross while he walks east.
GUARD_START = (820, -160)
PATROL_PATHS = {
    "L1GuardRound": [(1500, -160)],
}
# From his round out through the workshop door and up to the burning belt.
FIRE_PATHS = {
    "L1BeltFire": [(660, -200), (470, -224), (200, 60), (-110, 200)],
}

# The crafting corner along the workshop's north wall.
BELT = (-160, 350, 384, 96)          # bricks come out at its right end and ride left
FURNACE = (230, 360, 150)
DELIVERY = (410, 350, 160, 64)
CRAFTING_AREA = (70, 295, 940, 370)
SABOTAGE = (-230, 200)               # under the belt, below the reach of a player taking bricks
BELT_FIRES = [("on_fire_0", -200, 350, 110, True), ("small_fire_0", -60, 350, 64, False)]

INFORMANT = (496, -80, True)         # in the workshop's east wall, beside its door
EXIT_DOOR = (EXIT_X, Y_HALL, 0)      # walks the players out upwards
EVIDENCE1 = (1040, 400)              # on the office desk's far side
SECRET1 = (650, 440)                 # behind the office's crate shelf
EVIDENCE2 = (1600, 300)              # under the store's crate, which slides up when a player comes near
LOCKERS = [("L1Locker1", 648, -16),  # in the hall's corner between the two doors
           ("L1Locker2", -380, 200),  # in the workshop, for the guard's run to the fire
           ("L1Locker3", -380, 40)]


# ---------------------------------------------------------------- walls

def walls():
    """The outer walls run over the corners; the inner ones meet the faces of the walls they join."""
    half = 32
    objs = lp.hwall("L1WallSouth", X_WEST - half, X_PORCH + half, Y_SOUTH)
    objs += lp.hwall("L1WallNorth", X_WEST - half, X_EAST + half, Y_NORTH)
    objs += lp.hwall("L1WallHall", X_HALL, X_PORCH + half, Y_HALL, gaps=[(CDOOR1_X, 128), (EXIT_X, 128)])
    objs += lp.vwall("L1WallWest", X_WEST, Y_SOUTH + half, Y_NORTH - half)
    objs += lp.vwall("L1WallWorkshop", X_HALL, Y_SOUTH + half, Y_NORTH - half, gaps=[(DOOR1_Y, 128)])
    objs += lp.vwall("L1WallOffice", X_STORE, Y_HALL + half, Y_NORTH - half, gaps=[(DOOR2_Y, 128)])
    objs += lp.vwall("L1WallEast", X_EAST, Y_SOUTH + half, Y_NORTH - half, gaps=[(CDOOR2_Y, 128)])
    objs += lp.vwall("L1WallPorch", X_PORCH, Y_SOUTH + half, Y_HALL - half)
    return objs


# ---------------------------------------------------------------- rooms

def rooms():
    objs = fl.floor("L1WorkshopFloor", *WORKSHOP)
    objs += fl.floor("L1HallFloor", *HALL)
    objs += fl.floor("L1OfficeFloor", *OFFICE)
    objs += fl.floor("L1StoreFloor", *STORE)
    # Snow blown in under the way out.
    objs += fl.floor("L1PorchFloor", *PORCH, source="GameObjects/SnowGround.png")
    objs += walls()
    objs += fl.props([
        # Workshop: benches in the middle, the tree and presents by the start, away from the guard's run.
        ("Workbench0", "WorkbenchTop", -260, -60, (160, 80), False),
        ("Workbench1", "WorkbenchTop", 160, -120, (192, 96), False),
        ("Present0", "PresentRed", 300, -380, (56, 56), False),
        ("Present1", "PresentGreen", 360, -380, (56, 56), False),
        ("Present2", "PresentBlue", 330, -325, (56, 56), False),
        # Hall: crates against the south wall.
        ("Crate0", "CrateTop", 1000, -384, (64, 64), False),
        ("Crate1", "CrateTop", 1064, -384, (64, 64), False),
        ("Crate2", "CrateTop", 1600, -384, (64, 64), False),
        ("Workbench2", "WorkbenchTop", 1300, -376, (192, 96), False),
        # Office: the desk, and a shelf of crates with the secret behind it.
        ("Desk0", "WorkbenchTop", 960, 300, (192, 96), False),
        ("Shelf0", "CrateTop", 640, 360, (64, 64), False),
        ("Shelf1", "CrateTop", 704, 360, (64, 64), False),
        # Store: crate stacks and presents round the walls.
        ("Crate3", "CrateTop", 1300, 448, (64, 64), False),
        ("Crate4", "CrateTop", 1364, 448, (64, 64), False),
        ("Crate5", "CrateTop", 1332, 390, (64, 64), False),
        ("Present3", "PresentGreen", 1650, 130, (56, 56), False),
        ("Present4", "PresentRed", 1450, 130, (56, 56), False),
    ])
    objs.append(fl.solid("Tree", "ChristmasTree", -330, -320, 8, 150, 150, box=(60, 50)))
    # A caught player comes back inside the office door.
    objs.append(fl.checkpoint("CheckPoint1", CDOOR1_X, 150))
    return objs + fl.common()


# ---------------------------------------------------------------- the job

def pieces():
    objs = lp.crafting("L1", belt=BELT, furnace=FURNACE, delivery=DELIVERY, area=CRAFTING_AREA)
    # The overseer locks every plain door until the first present is made.
    objs.append(lp.door("Door1", X_HALL, DOOR1_Y, False))
    objs.append(lp.door("Door2", X_STORE, DOOR2_Y, False))
    objs.append(lp.conditional_door("cDoor1", CDOOR1_X, Y_HALL, True))
    objs.append(lp.conditional_door("cDoor2", X_EAST, CDOOR2_Y, False))
    for name, x, y in LOCKERS:
        objs.append(lp.locker(name, x, y))
    objs.append(lp.guard("L1Guard1", *GUARD_START, "L1GuardRound", "L1BeltFire", facing=3))
    objs += lp.sabotage_point("L1Sabotage1", *SABOTAGE, compulsory=True, fireToActivate="L1BeltFire",
                              listOfFireMan="L1Guard1")
    for source, x, y, size, smoke in BELT_FIRES:
        objs.append(lp.fire("L1BeltFire", source, x, y, size, smoke=smoke))
    objs.append(lp.evidence("Evidence1", *EVIDENCE1))
    objs.append(lp.evidence("Secret1", *SECRET1, optional=True))
    # The crate over the second evidence: drawn above it, it slides up as a player comes within 300.
    objs.append(lp.evidence("Evidence2", *EVIDENCE2))
    objs.append(fl.sprite_obj("L1StoreDeco", "CrateTop", *EVIDENCE2, 8, 96, 96)
                .add("DecoLogic", **{"Moving Direction": 0}))
    return objs


def lesson_pieces():
    """The overseer's lesson: the text boxes, his pop-up and lines, the furnace's radio and arrow;
    and the cue at the store's door that starts the informant's chain. The cue comes before the
    director in the file, so its voice is the one registered under "santaIntro"."""
    boxes = Obj("GameText").add("GameText", colorR=0.17, colorG=0.11, colorB=0.08, translationZ=fl.HUD_DEPTH - 10,
                                maxTextShow=3, maxTextCount=3, fadingTime=0.5, perCharacter=0.05, speed=1.0,
                                fadingSpeed=1.0)
    popup = fl.sprite_obj("SantaUI", "santauianim_00", 0, 0, 100, 336, 92, enabled=False).add("SantaUI")
    lines = fl.transform(Obj("SantaText").add("SpriteText", text="", colorR=0.0, colorG=0.0, colorB=0.0),
                         0, 0, 400, 1.0, 1.0).add("SantaUIText")
    fx, fy, fs = FURNACE
    radio = fl.sprite_obj("Radio", "screen (1)", -10, 445, 6, 96, 64).add("Radio")
    radio_text = fl.transform(Obj("RadioText").add("SpriteText", text=" ", colorR=0.0, colorG=0.0, colorB=0.0),
                              -10, 415, 7, 1.0, 1.0).add("RadioText")
    arrow = fl.sprite_obj("FurnaceArrow", "arrow_0", fx, fy + fs / 2 + 32, 9, 64, 64, enabled=False).add("Arrow")
    # In the store's doorway; the line is the one its voice speaks.
    cue_x, cue_y, cue_w, cue_h = X_STORE, DOOR2_Y, 96, 160
    cue = fl.sprite_obj("SantaIntroCue", "GameObjects/WhiteBlock.png", cue_x, cue_y, 1, cue_w, cue_h, enabled=False)
    lp.body(cue, cue_x, cue_y, cue_w, cue_h, state=2)
    cue.add("AreaAudioCues", Character=0, audio="santaIntro",
            speechText="Quit dawdling in the doorway! \n Those presents will not wrap themselves!")
    return [boxes, popup, lines, radio, radio_text, arrow, cue]


def objects():
    return (rooms() + pieces() + lesson_pieces() + fl.informant(*INFORMANT) + fl.exit_door(*EXIT_DOOR)
            + [fl.level_events(1)])
