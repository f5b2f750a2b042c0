"""Level three: three sabotages in the wrapping works, each opening more of the way out.

    +--------------------------+--------------------------+----Exit----+   north wall  y = 576
    | WRAPPING HALL            | BACK WORKSHOP            |  PORCH mat |
    | Sec1 ~~ light ~~ S1 ~~   | furnace S3  lockers      |            |
    |         belt             |                          cDoor2 snow  |
    |  bench        switch     |  bench      bench    cp  |            |
    +--------doorway-----------+------------------cDoor1--+------------+   y = 64
    | informant                | STORE lookout<-aisle->S2 |
    |                          |   - - - shelves - - - lk |
    |   players                 doorway  south aisle      |
    +--------------------------+--------------------------+                  south wall  y = -448
   x = -448                   384                        1344         1728

The way: in the wrapping hall a camera's light sweeps the belt where "L3Sabotage1" sits; one
player switches it off at the wall switch (dark for four seconds) while the other runs in. In the
store a guard walks the north aisle from end to end and looks about at its west end; the players
slip along the south aisle behind the shelves and reach "L3Sabotage2" at the aisle's east end
while he walks away. Two sabotages open "cDoor1" into the back workshop; the third, at the
furnace, sends the guard running to the fire, so the players hide in the lockers beside it until
he stands sweating; it also opened "cDoor2" to the porch, where both stand on the mat to leave.
"Secret1" lies where the light turns at the belt's west end; the informant takes it in the start room.
Coordinates are world units; walls are 64 thick and lie on the lines below.
"""

import math

import files_levels as fl
import levelpieces as lp
import levels

# ---------------------------------------------------------------- the plan

# Wall lines.
X_WEST, X_MID, X_EAST, X_PORCH = -448, 384, 1344, 1728
Y_SOUTH, Y_MID, Y_NORTH = -448, 64, 576
HALF = 32  # half a wall's thickness

# Rooms: (left, right, bottom, top) on the wall lines.
START = (X_WEST, X_MID, Y_SOUTH, Y_MID)
HALL = (X_WEST, X_MID, Y_MID, Y_NORTH)
STORE = (X_MID, X_EAST, Y_SOUTH, Y_MID)
WORKSHOP = (X_MID, X_EAST, Y_MID, Y_NORTH)
PORCH = (X_EAST, X_PORCH, Y_MID, Y_NORTH)

# Doorways by their centres; (centre, width).
HALL_DOORWAY = (0, 160)       # start room to the wrapping hall, in the wall y = Y_MID
STORE_DOORWAY = (-320, 192)   # start room to the store, in the wall x = X_MID, down to the floor
CDOOR1_X = 1184               # store to back workshop (opens after two sabotages)
CDOOR2_Y = 416                # back workshop to porch (opens after three)
EXIT_X = 1536                 # the porch's north wall: the way out

# The wrapping hall: a camera's light sweeps the belt along the north wall, back and forth.
BELT_Y = 464
BELT_X = (-320, 256)                 # the belt's west and east ends
CAMERA_START = (-330, BELT_Y)        # its west end; it sweeps east first
CAMERA_SWEEP = 600                   # how far it goes before turning
CAMERA_SWITCH = (176, 128)           # on the hall's south wall, east of the doorway
SABOTAGE1 = (-30, BELT_Y)            # the belt's motor
SECRET1 = (-384, BELT_Y)             # where the light turns

# The store: the guard walks the north aisle; shelves keep him from seeing the south aisle.
# He walks east to the press, back west, looks north and south at the west end (the shelves hide
# the south aisle from him), then walks east again.
GUARD_START = (680, -150)            # his aisle's west end, clear of the doorway from the start room
GUARD_EAST_END = (1100, -150)
GUARD_LOOKOUT = (680, -40)
PATROL_PATHS = {
    "L3GuardRound": [GUARD_EAST_END, GUARD_START, GUARD_LOOKOUT],
}
SHELF_Y = -272                       # the row of shelves between the two aisles
SABOTAGE2 = (1256, -150)             # the paint press at the north aisle's east end
STORE_LOCKER = (1280, -290)          # against the east wall, below the press

# The back workshop: the furnace, the third sabotage and the lockers beside it.
FURNACE = (528, 432, 150)
SABOTAGE3 = (672, 352)
WORKSHOP_LOCKERS = [("L3Locker2", 816, 496), ("L3Locker3", 960, 496)]
# The guard's run to the furnace: east along his aisle, up through cDoor1, west to the fire.
FIRE_PATHS = {
    "L3FurnaceFire": [(CDOOR1_X, -150), (CDOOR1_X, 200), (760, 300)],
}
CHECKPOINT = (CDOOR1_X, 192)         # inside cDoor1: a caught player comes back here

INFORMANT = (-296, -16, True)        # in a vent in the start room's north wall
EXIT_DOOR = (EXIT_X, Y_NORTH, 0)     # walks the players out upwards


# ---------------------------------------------------------------- walls

def walls():
    objs = lp.hwall("L3WallSouth", X_WEST - HALF, X_EAST + HALF, Y_SOUTH)
    objs += lp.hwall("L3WallNorth", X_WEST - HALF, X_PORCH + HALF, Y_NORTH, gaps=[(EXIT_X, 128)])
    objs += lp.hwall("L3WallMid", X_WEST + HALF, X_MID - HALF, Y_MID, gaps=[HALL_DOORWAY])
    objs += lp.hwall("L3WallStore", X_MID + HALF, X_EAST - HALF, Y_MID, gaps=[(CDOOR1_X, 128)])
    objs += lp.hwall("L3WallPorchSouth", X_EAST + HALF, X_PORCH + HALF, Y_MID)
    objs += lp.vwall("L3WallWest", X_WEST, Y_SOUTH + HALF, Y_NORTH - HALF)
    objs += lp.vwall("L3WallStartEast", X_MID, Y_SOUTH + HALF, Y_MID + HALF, gaps=[STORE_DOORWAY])
    objs += lp.vwall("L3WallHallEast", X_MID, Y_MID + HALF, Y_NORTH - HALF)
    objs += lp.vwall("L3WallStoreEast", X_EAST, Y_SOUTH + HALF, Y_MID + HALF)
    objs += lp.vwall("L3WallWorkshopEast", X_EAST, Y_MID + HALF, Y_NORTH - HALF, gaps=[(CDOOR2_Y, 128)])
    objs += lp.vwall("L3WallPorchEast", X_PORCH, Y_MID + HALF, Y_NORTH - HALF)
    return objs


def inside(room):
    """A room's floor between the faces of its walls."""
    left, right, bottom, top = room
    return left + HALF, right - HALF, bottom + HALF, top - HALF


# ---------------------------------------------------------------- rooms

def porch_snow():
    """Snow blowing in under the way out; the flakes melt before they reach the porch's south wall."""
    left, right, bottom, top = inside(PORCH)
    speed = 70
    lifetime = (top - bottom - 64) / float(speed)
    return levels.emitter("L3PorchSnow", (left + right) / 2.0, top, 40, emitCount=3, emitRate=0.25, emitVariance=0.1,
                          size=14, sizeVariance=10, lifetime=lifetime, lifetimeVariance=0.5, spin=1.0,
                          spinVariance=2.0, speed=speed, eulerAngle=-math.pi / 2, randomEulerAngle=0.25,
                          particlePrepared=60, particleSprite="SnowflakeParticle", randomPositionX=right - left - 32,
                          randomPositionY=20)


def rooms():
    objs = fl.floor("L3StartFloor", *inside(START))
    objs += fl.floor("L3HallFloor", *inside(HALL))
    objs += fl.floor("L3StoreFloor", *inside(STORE))
    objs += fl.floor("L3WorkshopFloor", *inside(WORKSHOP))
    objs += fl.floor("L3PorchFloor", *inside(PORCH), source="GameObjects/SnowGround.png")
    # The floor runs on under the doorways.
    hx, hw = HALL_DOORWAY
    sy, sh = STORE_DOORWAY
    for name, x, y, w, h, source in (("L3HallDoorway", hx, Y_MID, hw, 64, "GameObjects/WoodFloor.png"),
                                     ("L3StoreDoorway", X_MID, sy, 64, sh, "GameObjects/WoodFloor.png"),
                                     ("L3Door1Way", CDOOR1_X, Y_MID, 128, 64, "GameObjects/WoodFloor.png"),
                                     ("L3Door2Way", X_EAST, CDOOR2_Y, 64, 128, "GameObjects/WoodFloor.png"),
                                     ("L3ExitWay", EXIT_X, Y_NORTH, 128, 64, "GameObjects/SnowGround.png")):
        objs.append(fl.sprite_obj(name + "Floor", source, x, y, 0, w, h))
    objs += walls()
    # The wrapping belt under the camera's sweep, with its end pieces.
    x0, x1 = BELT_X
    objs += fl.belt("L3Belt", x0 + 64, BELT_Y, int((x1 - x0) / 128))
    objs.append(fl.sprite_obj("L3BeltEndL", "conveyor_endL", x0 - 16, BELT_Y, 1, 32, 64))
    objs.append(fl.sprite_obj("L3BeltEndR", "conveyor_endR", x1 + 16, BELT_Y, 1, 32, 64))
    objs += fl.props([
        # Start room: the tree in the corner, a bench of wrapped presents.
        ("L3Workbench0", "WorkbenchTop", 200, -40, (192, 96), False),
        ("L3Present0", "PresentRed", 170, -40, (48, 48), False),
        ("L3Present1", "PresentGreen", 230, -40, (48, 48), False),
        # Wrapping hall: paper stacks along the west wall, a bench below the belt.
        ("L3Crate0", "CrateTop", -376, 160, (64, 64), False),
        ("L3Crate1", "CrateTop", -376, 224, (64, 64), False),
        ("L3Workbench1", "WorkbenchTop", -200, 264, (192, 96), False),
        ("L3Present2", "PresentBlue", 288, 280, (56, 56), False),
        # Store: the shelf row between the aisles, with gaps at both ends.
        ("L3Shelf0", "CrateTop", 672, SHELF_Y, (64, 64), False),
        ("L3Shelf1", "CrateTop", 736, SHELF_Y, (64, 64), False),
        ("L3Shelf2", "CrateTop", 800, SHELF_Y, (64, 64), False),
        ("L3Shelf3", "CrateTop", 928, SHELF_Y, (64, 64), False),
        ("L3Shelf4", "CrateTop", 992, SHELF_Y, (64, 64), False),
        ("L3Shelf5", "CrateTop", 1056, SHELF_Y, (64, 64), False),
        ("L3Present3", "PresentRed", 864, SHELF_Y, (56, 56), False),
        # Back workshop: benches of unwrapped toys, crates in the south-east corner.
        ("L3Workbench2", "WorkbenchTop", 1000, 150, (192, 96), False),
        ("L3Workbench3", "WorkbenchTop", 560, 170, (192, 96), False),
        ("L3Present5", "PresentBlue", 530, 170, (48, 48), False),
        ("L3Crate2", "CrateTop", 1272, 128, (64, 64), False),
        # Porch: crates against the snowy walls.
        ("L3Crate3", "CrateTop", 1664, 128, (64, 64), False),
        ("L3Crate4", "CrateTop", 1664, 192, (64, 64), False),
        ("L3Present4", "PresentGreen", 1410, 128, (56, 56), False),
    ])
    objs.append(fl.solid("L3Tree", "ChristmasTree", -350, -340, 8, 150, 150, box=(60, 50)))
    objs.append(fl.solid("L3Furnace", "FurnaceGlow_0", FURNACE[0], FURNACE[1], 7, FURNACE[2], FURNACE[2],
                         box=(FURNACE[2] - 20, FURNACE[2] - 40)))
    objs.append(fl.checkpoint("CheckPoint1", *CHECKPOINT))
    objs.append(porch_snow())
    return objs + fl.common()


# ---------------------------------------------------------------- the job

def pieces():
    objs = [lp.conditional_door("cDoor1", CDOOR1_X, Y_MID, True),
            lp.conditional_door("cDoor2", X_EAST, CDOOR2_Y, False)]
    # The camera sweeps east and back along the belt (back and forth on one axis).
    objs += lp.security_camera("SecurityCam1", *CAMERA_START, CAMERA_SWEEP, 0, "CameraSwitch1", CAMERA_SWITCH, nature=1,
                               movement=3)
    objs += lp.sabotage_point("L3Sabotage1", *SABOTAGE1, compulsory=True, fireToActivate="L3BeltFire")
    objs.append(lp.fire("L3BeltFire", "small_fire_0", SABOTAGE1[0] + 40, BELT_Y + 8, 64, smoke=False))
    objs += lp.sabotage_point("L3Sabotage2", *SABOTAGE2, compulsory=True, fireToActivate="L3PressFire")
    objs.append(lp.fire("L3PressFire", "small_fire_0", SABOTAGE2[0], SABOTAGE2[1] + 50, 64, smoke=False))
    objs += lp.sabotage_point("L3Sabotage3", *SABOTAGE3, compulsory=True, fireToActivate="L3FurnaceFire",
                              listOfFireMan="L3Guard1")
    objs.append(lp.fire("L3FurnaceFire", "on_fire_0", FURNACE[0], FURNACE[1] - 20, 110))
    objs.append(lp.guard("L3Guard1", *GUARD_START, "L3GuardRound", "L3FurnaceFire", facing=3))
    objs.append(lp.locker("L3Locker1", *STORE_LOCKER))
    for name, x, y in WORKSHOP_LOCKERS:
        objs.append(lp.locker(name, x, y))
    objs.append(lp.evidence("Secret1", *SECRET1, optional=True))
    return objs


def objects():
    return rooms() + pieces() + fl.informant(*INFORMANT) + fl.exit_door(*EXIT_DOOR) + [fl.level_events(3)]
