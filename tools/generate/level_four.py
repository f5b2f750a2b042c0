"""Level four: the escape. Two sabotages in the wrapping hall blow open the gate of the back stairs;
the camera climbs the stairs to the main floor, where the players arrive on the landing and the stairs
close behind them. Stepping off the landing sets off the explosives that draw the overseer's guard out
of his office; the third sabotage at the office desk sends the backup after the overseer, who has run
out into the yard.

World units, y up. Rooms are given by their walls' centre lines; the walls are runs of tiles of about
128 by 64, the horizontal ones running over the corners.
"""

import math

import files_levels as fl
import levelpieces as lp
from levels import sprite_obj

# ---------------------------------------------------------------- the layout

# The wrapping hall (lower floor): the wrapping room west of the divider (the players start in its
# south-west), the toy line east of it. The back stairs leave the hall's north wall at STAIRS.
HALL = dict(left=-384, right=1024, bottom=-416, top=416)
HALL_DIVIDER_X = 320
HALL_DOORWAY = (-160, 256)          # (centre y, height) of the opening in the divider

# The back stairs: a closed stairwell between the hall and the main floor. The finale pins the players
# on it at (400, 1650) and (600, 1650) and walks them up to y 1850, so nothing stands between those
# points and the landing.
STAIRS = dict(left=320, right=704, bottom=448, top=1728)  # wall centre lines x; y inside the wall rows
# Where the stairs meet a floor, its wall is open across the whole stairwell: (centre x, width).
STAIR_OPENING = (512, 320)

# The main floor (upper floor): the landing above the stairs, the overseer's office in the north-east,
# the press in the north-west.
MAIN = dict(left=-128, right=1152, bottom=1760, top=2592)
OFFICE = dict(left=768, right=1152, bottom=2016, top=2592)
# (centre y, height) of the opening in the office's west wall: at its north end, so the guard leaves
# along the north wall, away from the landing.
OFFICE_DOORWAY = (2496, 128)

# The yard north of the main floor, outside: only the overseer and the backup are ever there.
YARD = dict(left=-896, right=1920, bottom=2592, top=4032)
YARD_TREES = [(-360, 2860), (160, 3000), (1240, 2880), (-120, 3560), (1100, 3620), (1560, 3300)]

# ---------------------------------------------------------------- sabotages, guards, the finale

SABOTAGES = {
    # The wrapping machine: starts the countdown, sets the bench on fire.
    "L4Sabotage1": (-192, 224),
    # The end of the toy line, past the guard's lane: blows the stair gate.
    "L4Sabotage2": (896, 288),
    # The overseer's desk in his office.
    "L4Sabotage3": (1000, 2230),
}
GUARD1 = (420, 0)                   # walks the toy line's middle lane, west end to east end
GUARD2 = (880, 2496)                # stands in the office, looking out of its doorway
PATROL_PATHS = {
    "L4GuardLane": [(900, 0)],
    # The overseer's run: straight up the stairs, across the main floor, out of the back door.
    "SantaRunPath": [(512, 3700)],
}
FIRE_PATHS = {
    # Out of the office and along the north wall to the burning press.
    "L4PressFire": [(700, 2496), (260, 2496), (210, 2440)],
}
SANTA_RUN = (512, 1300)             # on the stairs, above the gate; he vanishes 1900 higher up
SANTA = (512, 3250)                 # where the backup catches him in the yard
WORKER = (880, 3250)                # the backup, in a straight line east of him
INFORMANT = (210, 1880, False)
MAIN_FLOOR_AT = (512, 2000)         # the camera climbs to the main floor's tile nearest this ("mainFloor")
LANDING_CHECKPOINTS = (("CheckPoint2", 400, 1910), ("CheckPoint3", 576, 1910))
TRIGGER_AREA = (512, 1940, 320, 120)  # x, y, width, height: just north of where the walk ends


# ---------------------------------------------------------------- pieces of this level

HALF = 32  # half a wall's thickness


def room_walls(prefix, room, south=(), north=(), west=(), east=()):
    """A room's four walls: the horizontal ones run over the corners, the vertical ones between them."""
    left, right, bottom, top = room["left"], room["right"], room["bottom"], room["top"]
    return (lp.hwall(prefix + "South", left - HALF, right + HALF, bottom, south)
            + lp.hwall(prefix + "North", left - HALF, right + HALF, top, north)
            + lp.vwall(prefix + "West", left, bottom + HALF, top - HALF, west)
            + lp.vwall(prefix + "East", right, bottom + HALF, top - HALF, east))


def room_floor(prefix, room, source="GameObjects/WoodFloor.png"):
    return fl.floor(prefix, room["left"], room["right"], room["bottom"], room["top"], source=source)


def stair_steps(prefix):
    """The stairs' treads: the grating turned a quarter, so its bars run across the stairwell."""
    left, right = STAIRS["left"] + 32, STAIRS["right"] - 32
    bottom, top = STAIRS["bottom"], STAIRS["top"]
    rows = round((top - bottom) / 128.0)
    h = (top - bottom) / float(rows)
    w = (right - left) / 2.0
    return [sprite_obj("%s%d" % (prefix, 2 * j + i), "GameObjects/prisonFloor.png", left + w * (i + 0.5),
                       bottom + h * (j + 0.5), 0, h + 1, w + 1, rotation=math.pi / 2)
            for j in range(rows) for i in range(2)]


def blast(name, x, y, size):
    """A fire spot that only explodes and leaves nothing burning."""
    o = sprite_obj(name, "on_fire_0", x, y, 8, size, size)
    return o.add("FireLogic", fire=False)


def explosive(name, x, y, **logic):
    """A sabotage set off by the level's script, never by a player: it counts for nothing."""
    return lp.ghost(name, "bomb_payload_0", x, y, 3, 48, 48).add("Sabotage", compulsory=False, **logic)


def gate(prefix, y, source):
    """Two door leaves filling the stairs' opening in a floor's wall."""
    x, w = STAIR_OPENING
    return [fl.solid("%s%d" % (prefix, i), source, x + (i - 0.5) * w / 2, y, 6, w / 2 + 1, 48, box=(w / 2, 64))
            for i in range(2)]


# ---------------------------------------------------------------- the rooms

def rooms():
    """Floors and walls of the hall, the stairs, the main floor with the office, and the yard."""
    h = HALL
    stairs = (STAIR_OPENING,)
    objs = room_floor("Floor", h)
    objs += room_walls("Wall", h, north=stairs)
    objs += lp.vwall("Divider", HALL_DIVIDER_X, h["bottom"] + HALF, h["top"] - HALF, (HALL_DOORWAY,))
    # The back stairs, shut at the hall by the gate the second sabotage blows.
    objs += stair_steps("Stairs")
    for side, x in (("West", STAIRS["left"]), ("East", STAIRS["right"])):
        objs += lp.vwall("Stair" + side, x, STAIRS["bottom"], STAIRS["top"])
    objs += gate("L4StairGate", h["top"], "newDoorH_0")
    m = MAIN
    tiles = room_floor("MainFloor", m)
    min(tiles, key=lambda t: _distance(t, MAIN_FLOOR_AT)).name = "mainFloor"
    objs += tiles
    objs += room_walls("MainWall", m, south=stairs, north=stairs)
    # The back door the overseer runs out of (he passes through it).
    objs += gate("L4BackDoor", m["top"], "doorH_0")
    o = OFFICE
    objs += lp.hwall("OfficeSouth", o["left"] - HALF, o["right"] - HALF, o["bottom"])
    objs += lp.vwall("OfficeWest", o["left"], o["bottom"] + HALF, o["top"] - HALF, (OFFICE_DOORWAY,))
    objs += room_floor("Yard", YARD, source="GameObjects/SnowGround.png")
    objs.append(fl.snowfall("YardSnowfall", 512, YARD["top"], 2400))
    # Trees in the yard, clear of the overseer's run (x 512) and of the backup's (y 3250).
    objs += [fl.solid("YardTree%d" % i, "ChristmasTree", x, y, 8, 180, 180, box=(70, 60))
             for i, (x, y) in enumerate(YARD_TREES)]
    return objs


def _distance(o, point):
    t = dict(o.components)["Transform"]
    return math.hypot(t["translationX"] - point[0], t["translationY"] - point[1])


def hall():
    """The wrapping room (bench and tree) and the toy line (belt, guard, locker, line's end machine)."""
    objs = fl.props([("WrapBench", "WorkbenchTop", -192, 320, (192, 96), False),
                     ("Present0", "PresentRed", 60, 320, (56, 56), True),
                     ("Present1", "PresentBlue", 120, 300, (56, 56), True),
                     ("LineBench", "WorkbenchTop", 640, -340, (192, 96), False)])
    objs.append(fl.solid("Tree", "ChristmasTree", -280, -20, 8, 150, 150, box=(60, 50)))
    objs += fl.belt("ToyLine", 448, 224, 3)
    objs.append(fl.solid("LineEnd", "sabo_machine_idle_0", 960, 352, 5, 96, 96, box=(80, 70)))
    objs.append(lp.locker("L4Locker1", 960, -340))
    objs.append(fl.checkpoint("CheckPoint1", 440, -250))
    objs.append(lp.guard("L4Guard1", *GUARD1, "L4GuardLane", facing=3))
    objs += lp.sabotage_point("L4Sabotage1", *SABOTAGES["L4Sabotage1"], compulsory=True, fireToActivate="L4WrapFire")
    objs.append(lp.fire("L4WrapFire", "on_fire_0", -192, 330, 120))
    objs += lp.sabotage_point("L4Sabotage2", *SABOTAGES["L4Sabotage2"], compulsory=True, fireToActivate="L4GateBlast",
                              destroyObj="L4StairGate0 L4StairGate1")
    objs.append(blast("L4GateBlast", 512, HALL["top"], 220))
    return objs


def main_floor():
    """The landing, the press in the north-west with its toys, the office with the overseer's guard."""
    objs = [fl.checkpoint(*c) for c in LANDING_CHECKPOINTS]
    x, y, w, h = TRIGGER_AREA
    objs.append(lp.ghost("TriggerArea", "GameObjects/WhiteBlock.png", x, y, 1, w, h, enabled=False))
    objs.append(fl.solid("L4Press", "FurnaceGlow_0", 60, 2440, 7, 170, 170, box=(150, 120)))
    # Toys by the press; the blast burns them away (sprites only, nothing to bump into).
    objs += [sprite_obj("L4Toys%d" % i, src, tx, ty, 4, 56, 56)
             for i, (src, tx, ty) in enumerate((("PresentRed", 220, 2520), ("PresentGreen", 280, 2500),
                                                ("PresentBlue", 250, 2450)))]
    objs.append(lp.fire("L4PressFire", "on_fire_0", 60, 2480, 160))
    objs += fl.belt("PressBelt", 200, 2200, 3)
    objs += fl.props([("MainBench", "WorkbenchTop", -20, 1960, (192, 96), False),
                      # Fixed and against the wall: nobody gets boxed into the corner.
                      ("MainCrate0", "CrateTop", 1096, 1836, (64, 64), False),
                      ("MainCrate1", "CrateTop", 1096, 1900, (64, 64), False),
                      ("OfficeDesk", "WorkbenchTop", 1000, 2130, (192, 96), False)])
    # Somewhere to hide from the guard as he runs out to the press.
    objs.append(lp.locker("L4Locker2", -60, 1860))
    objs.append(lp.guard("L4Guard2", *GUARD2, "GuardPostOnly", "L4PressFire", facing=2))
    objs[-1].components[-1][1]["StartingNoMove"] = True
    objs += lp.sabotage_point("L4Sabotage3", *SABOTAGES["L4Sabotage3"], compulsory=True, fireToActivate="L4DeskFire")
    objs.append(lp.fire("L4DeskFire", "small_fire_0", 1000, 2140, 80, smoke=False))
    return objs


def finale():
    """The scripted escape: the blocker that closes the stairs, the explosives the trigger area sets
    off, the overseer's run, the overseer in the yard, the backup and the last explosive."""
    # Hidden until the first explosive shows it; a ghost until the players are up.
    objs = [lp.ghost("blocker", "WallTile", STAIR_OPENING[0], MAIN["bottom"], 6, STAIR_OPENING[1], 64,
                      enabled=False)]
    objs.append(explosive("L4Bomb1", 512, 1560, fireToActivate="L4StairFire", listOfNPC="blocker"))
    objs.append(lp.fire("L4StairFire", "on_fire_0", 512, 1620, 140))
    # Inside the press: no player can reach it.
    objs.append(explosive("L4Bomb2", 60, 2440, fireToActivate="L4PressFire", listOfFireMan="L4Guard2",
                          destroyObj="L4Toys0 L4Toys1 L4Toys2"))
    # Ghosts: the workers sent after him reach him; hidden until the end.
    objs.append(fl.solid("Santa", "santa_front_0", *SANTA, 10, 80, 80, box=(44, 56), state=2))
    objs[-1].components[0][1]["enabled"] = False
    run = fl.solid("santaRun", "santa_back_0", *SANTA_RUN, 10, 80, 80, box=(44, 56), state=2, mass=10, friction=0.1)
    objs.append(run.add("NPCLogic", **{"NPCstatic": False, "Is movement random?": False, "Patrol File": "SantaRunPath",
                                       "Starting Will Move?": False, "is isSanta Anim?": True,
                                       "should Be caught?": False}))
    worker = fl.solid("L4Worker1", "npc_front_0", *WORKER, 10, 80, 80, box=(44, 56), state=0, mass=8, friction=0.1)
    worker.components[0][1]["enabled"] = False
    objs.append(worker.add("NPCLogic", **{"NPCstatic": True, "Starting Will Move?": False, "willHitSanta?": True}))
    objs.append(explosive("endgameExplosive", 700, 3400, fireToActivate="L4FinalBlast", listOfNPC="L4Worker1 Santa"))
    objs.append(blast("L4FinalBlast", 700, 3330, 200))
    return objs


def objects():
    return (rooms() + hall() + main_floor() + fl.common() + fl.informant(*INFORMANT) + finale()
            + [fl.level_events(4, explosives="L4Bomb1 L4Bomb2")])
