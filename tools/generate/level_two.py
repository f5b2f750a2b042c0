"""Level two: the packing room, the store behind it and the machine hall behind a timed door.

                          +-------------------------------------------+-----------+
                          | MACHINE HALL (its lights can go out)      |  CLOSET   |
    +-------[exit]--------+ crates   shelves     shelves     portrait sPDoor Secret1 |
    | PACKING ROOM        |              . . guard's beat . . evidence  +-----------+
    | (start, crafting)   | light  locker  [start]=belt=[end]  locker   |
    |                     +--[timed door]--+----------------------------+
    |                   doorway  STORE     |
    |  players start       plates,         |
    |                      informant       |
    +--------------------------------------+

The lesson: a floor plate opens the hall's door for a few seconds (a plate inside lets the players
out again); the light switch by the door darkens the hall, and in the dark the guard sees only as
far as his flashlight; the machine at the south wall is sabotaged by two players holding its two
ends; the explosion sends the guard running to the fire, so the players hide in the lockers beside
it. The overseer's portrait beside the east door opens the closet with the secret.

Coordinates are world units; walls are given by their centre lines and are 64 thick.
"""


import files_levels as fl
import levelpieces as lp

HALF = 32  # half a wall's thickness

# Rooms: (left, right, bottom, top) of their walls' centre lines.
PACKING = (-448, 576, -448, 320)
STORE = (576, 1344, -448, 64)
HALL = (576, 1984, 64, 704)
CLOSET = (1984, 2368, 320, 704)

# Doorways: centre and width along their wall.
STORE_DOORWAY = (-256, 192)      # packing room -> store, in the wall x = 576
HALL_DOOR = (800, 128)           # store -> hall, the timed door in the wall y = 64
CLOSET_DOOR = (512, 128)         # hall -> closet, the poster's secret door in the wall x = 1984
EXIT_DOOR = (-160, 320, 0)       # in the packing room's north wall; the players walk out upwards
INFORMANT = (1150, -384, False)  # his plaque on the store's south wall

# The guard walks the hall's middle, east and back, pausing at each end; his fire run ends at the
# fire above the machine's east end, where he stands in a panic.
GUARD_START = (1216, 320)
PATROL_PATHS = {"L2GuardRound": [(1760, 320)]}
FIRE_PATHS = {"L2MachineFire": [(1700, 330)]}

# The machine along the hall's south wall: the bomb starts at MACHINE and rides east.
MACHINE = (1380, 170)
LIGHT_SECONDS = 25.0  # how long the hall stays dark
DOOR_SECONDS = 5.0    # how long the timed door stays open


# ---------------------------------------------------------------- walls

def walls():
    """Horizontal walls run over the corners; vertical ones run between them, so every corner and
    join is closed."""
    pl, pr, pb, pt = PACKING
    sl, sr, sb, st = STORE
    hl, hr, hb, ht = HALL
    cl, cr, cb, ct = CLOSET
    objs = []
    # South: the packing room and the store share one wall.
    objs += lp.hwall("WallSouth", pl - HALF, sr + HALF, pb)
    # The packing room's north wall with the exit, up to the hall's west wall.
    objs += lp.hwall("WallPackingNorth", pl - HALF, hl - HALF, pt, [EXIT_DOOR[:1] + (128,)])
    # The store's north wall is the hall's south wall, with the timed door.
    objs += lp.hwall("WallHallSouth", hl - HALF, hr + HALF, hb, [HALL_DOOR])
    # North: the hall and the closet share one wall.
    objs += lp.hwall("WallNorth", hl - HALF, cr + HALF, ht)
    objs += lp.hwall("WallClosetSouth", cl + HALF, cr + HALF, cb)
    objs += lp.vwall("WallPackingWest", pl, pb + HALF, pt - HALF)
    # x = 576: packing room | store below the hall's south wall, packing room | hall above it.
    objs += lp.vwall("WallStoreWest", sl, sb + HALF, st - HALF, [STORE_DOORWAY])
    objs += lp.vwall("WallHallWest", hl, hb + HALF, ht - HALF)
    objs += lp.vwall("WallStoreEast", sr, sb + HALF, st - HALF)
    objs += lp.vwall("WallHallEast", hr, hb + HALF, ht - HALF, [CLOSET_DOOR])
    objs += lp.vwall("WallClosetEast", cr, cb + HALF, ct - HALF)
    return objs


# ---------------------------------------------------------------- rooms

def rooms():
    objs = fl.floor("Floor", *PACKING)
    objs += fl.floor("StoreFloor", *STORE)
    objs += fl.floor("HallFloor", *HALL)
    objs += fl.floor("ClosetFloor", *CLOSET)
    objs += walls()
    objs += fl.props([
        # Packing room: a bench and a few loose presents and crates away from the start.
        ("Workbench0", "WorkbenchTop", -280, 60, (192, 96), False),
        ("Present0", "PresentRed", -340, -360, (56, 56), True),
        ("Present1", "PresentGreen", -260, -370, (56, 56), True),
        ("Crate0", "CrateTop", 490, -360, (64, 64), True),
        ("Crate1", "CrateTop", 420, -365, (64, 64), True),
        # Store: shelves along its east side, crates in its corner.
        ("Shelf0", "WorkbenchTop", 1220, -120, (192, 96), False),
        ("Shelf1", "WorkbenchTop", 1220, -260, (192, 96), False),
        ("Crate2", "CrateTop", 660, -370, (64, 64), True),
        ("Crate3", "CrateTop", 730, -375, (64, 64), True),
        # Hall: packing shelves along the north wall and crates in its corner, out of the guard's way.
        ("HallShelf0", "WorkbenchTop", 1000, 620, (192, 96), False),
        ("HallShelf1", "WorkbenchTop", 1400, 620, (192, 96), False),
        ("HallCrate0", "CrateTop", 650, 630, (64, 64), False),
        ("HallCrate1", "CrateTop", 720, 630, (64, 64), False),
        ("HallCrate2", "CrateTop", 650, 560, (64, 64), False),
    ])
    objs.append(fl.solid("Tree", "ChristmasTree", -350, 200, 8, 150, 150, box=(60, 50)))
    # Caught players are brought back to the store, on the way from its doorway to the timed door.
    objs.append(fl.checkpoint("CheckPoint1", 720, -130))
    return objs + fl.common()


# ---------------------------------------------------------------- the lesson's pieces

def machine(prefix, fire_name, firemen):
    """The machine sabotage: the bomb waits at the belt's west end (its loader on the same spot, so
    the hint icon over the bomb shows where to load it), the end machine at the belt's east end. The
    hint icons then move to the two machines, to be held together."""
    x, y = MACHINE
    shared = dict(endName=prefix + "End", startName=prefix + "Start", conveyorName=prefix + "Belt",
                  payloadName=prefix + "Bomb", tutorialMode=True)

    def part(name, source, px, py, w, h, **logic):
        return lp.ghost(prefix + name, source, px, py, 4, w, h).add("AdvancedSabotage", **dict(shared, **logic))

    look = dict(mcuseanim=True, mcSrc="sabo_machine_active", mcISrc="sabo_machine_idle")
    return [part("Loader", "bomb_loader", x, y, 80, 80, mechanic=2),
            part("Bomb", "bomb_payload_0", x, y, 48, 48, mechanic=3, payloadSrc="bomb_payload")
            .add("Payload", cBeltName=prefix + "Belt"),
            part("Belt", "ConveyorBelt_0", x + 160, y, 320, 64, mechanic=0, override=True),
            part("Start", "sabo_machine_idle_0", x - 40, y, 96, 96, mechanic=1, **look),
            part("End", "sabo_machine_idle_0", x + 360, y, 96, 96, mechanic=1, fireName=fire_name,
                 listOfFireMan=firemen, compulsory=True, **look)]


def timed_door():
    """The hall's door slides open for a few seconds from either plate (each sets off the other)."""
    x, width = HALL_DOOR
    y = HALL[2]
    # A switch-driven door carries no Door: the plates slide it with the horizontal door frames.
    objs = [fl.solid("SwitchDoor1", "newDoorH_0", x, y, 5, width, 64)]
    for name, at, other in (("FloorSwitch1", (x + 128, -30), "FloorSwitch2"),
                            ("FloorSwitch2", (x + 128, 150), "FloorSwitch1")):
        objs.append(lp.ghost(name, "floor_switch_0", at[0], at[1], 2, 64, 64)
                    .add("ModularSwitch", doorName="SwitchDoor1", isTimerBased=True, defaultTimer=DOOR_SECONDS,
                         hasLinkedSwitch=True, LinkedSwitchName=other))
    return objs


def dark_hall():
    """The hall's darkness and the light switch on its west wall by the door."""
    hl, hr, hb, ht = HALL
    w, h = hr - hl - 2 * HALF, ht - hb - 2 * HALF
    dark = lp.ghost("DarkRoom1", "GameObjects/darkness.png", (hl + hr) / 2.0, (hb + ht) / 2.0, 50, w, h,
                    transparency=0.75).add("BlackScreen")
    switch = lp.ghost("LightSwitch1", "photoFrame_0", hl + 40, 180, 7, 64, 80).add(
        "ModularSwitch", doorName="", isOnWall=True, isControlLights=True, defaultTimer=LIGHT_SECONDS,
        blackScreenName="DarkRoom1")
    return [dark, switch]


def secret_closet():
    """The overseer's portrait beside the hall's east door opens it; the closet holds the secret."""
    x = HALL[1]
    y = CLOSET_DOOR[0]
    return [lp.ghost("SantaPoster", "photoFrame_0", x - 40, 620, 7, 64, 80).add("SantaPosterLogic"),
            fl.solid("sPDoor", "doorvertical_0", x, y, 5, 64, CLOSET_DOOR[1]).add("Door"),
            lp.evidence("Secret1", 2250, y, optional=True)]


def pieces():
    objs = lp.crafting("L2", belt=(256, 224, 320, 96), furnace=(448, 40, 150), delivery=(224, -110, 200, 64),
                       area=(250, 60, 560, 440))
    objs += timed_door()
    objs += dark_hall()
    objs.append(lp.guard("L2Guard1", GUARD_START[0], GUARD_START[1], "L2GuardRound", "L2MachineFire", facing=3))
    objs += machine("L2Sabo", "L2MachineFire", "L2Guard1")
    objs.append(lp.fire("L2MachineFire", "on_fire_0", MACHINE[0] + 360, 250, 100))
    # A locker beside each end of the machine, for the guard's run to the fire.
    objs.append(lp.locker("L2Locker1", 1130, 230))
    objs.append(lp.locker("L2Locker2", 1870, 230))
    # The evidence at the east end of the guard's beat: he looks at it on his way east.
    objs.append(lp.evidence("Evidence1", 1900, 320))
    objs += secret_closet()
    return objs


def objects():
    return (rooms() + pieces() + fl.informant(*INFORMANT) + fl.exit_door(*EXIT_DOOR) + [fl.level_events(2)])
