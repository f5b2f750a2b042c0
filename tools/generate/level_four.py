"""Level four: the great hall on the last night, and the finale on the main floor above it."""

import files_levels as fl
import levelpieces as lp

# The upper hall: the staging nook the players are placed in (x 300 to 700, up to the blocker),
# the main floor above it, and the overseer's run out through the gap in its top wall.
UPPER = dict(left=-320, right=1280, bottom=1560, top=2600)
SANTA_RUN_PATH = "SantaRunPath"
SANTA_RUN = [(1000, 1900), (1000, 2700), (1000, 3900)]
PATROL_PATHS = {
    "L4GuardRound": [(650, -300), (650, 60), (200, 60)],
    SANTA_RUN_PATH: SANTA_RUN[1:],
}
FIRE_PATHS = {}
INFORMANT = (-200, 420, False)


def rooms():
    """The great hall on the last night, with the snowy yard beyond its open end."""
    left, right, bottom, top = -320, 1280, -400, 520
    objs = fl.floor("Floor", left, right, bottom, top)
    objs += fl.floor("Yard", right, right + 400, bottom, top, source="GameObjects/SnowGround.png")
    objs += fl.room_walls("Wall", left, right, bottom, top, gaps={("right", -304), ("right", -176)})
    objs += fl.wall_run("Gallery", 200, 1000, 200, gap=(600, 260))
    objs.append(fl.solid("Tree", "ChristmasTree", 600, 380, 8, 180, 180, box=(70, 60)))
    objs += fl.props([("Workbench0", "WorkbenchTop", 300, -120, (192, 96), False),
                   ("Workbench1", "WorkbenchTop", 900, -120, (192, 96), False),
                   ("Present0", "PresentRed", 260, 380, (56, 56), True),
                   ("Present1", "PresentGreen", 940, 380, (56, 56), True),
                   ("Present2", "PresentBlue", 600, -300, (56, 56), True)])
    objs.append(fl.snowfall("YardSnowfall", right + 200, top + 60, 400))
    objs.append(fl.checkpoint("CheckPoint1", 600, 40))
    return objs + fl.common()


def pieces():
    """A guard's round over the lower floor between the benches, and a locker beside it."""
    return [lp.guard("L4Guard1", 200, -300, "L4GuardRound", facing=3), lp.locker("L4Locker1", -260, 0)]


def finale():
    """Level four: three compulsory sabotage points below, the upper hall with the blocker, the trigger
    area and its explosives, the overseer and his run, and the endgame explosive with its workers."""
    objs = [fl.ghost("L4Sabotage%d" % (i + 1), "sabotage_spot", x, y, 2, 64, 64).add("Sabotage", compulsory=True)
            for i, (x, y) in enumerate(((0, -250), (1100, -250), (1100, 400)))]
    objs += [lp.sabotage_mark("L4Sabotage%d" % (i + 1), x, y)
             for i, (x, y) in enumerate(((0, -250), (1100, -250), (1100, 400)))]
    u = UPPER
    objs += fl.floor("UpperFloor", u["left"], u["right"], u["bottom"], u["top"])
    objs += fl.room_walls("UpperWall", u["left"], u["right"], u["bottom"], u["top"], gaps={("top", 1000)})
    objs += fl.wall_column("NookLeft", 250, u["bottom"], 1760)
    objs += fl.wall_column("NookRight", 750, u["bottom"], 1760)
    objs.append(fl.sprite_obj("mainFloor", "GameObjects/WoodFloor.png", 500, 1900, 0, 201, 181))
    objs.append(lp.ghost("blocker", "WallTile", 500, 1770, 6, 512, 40))
    objs.append(lp.ghost("TriggerArea", "GameObjects/WhiteBlock.png", 500, 2250, 1, 700, 120, enabled=False))
    objs += fl.props([("L4Crate1", "CrateTop", 200, 2300, (64, 64), False),
                   ("L4Crate2", "CrateTop", 800, 2300, (64, 64), False)])
    objs.append(lp.ghost("L4Bomb1", "bomb_payload_0", 200, 2380, 3, 48, 48).add("Sabotage", destroyObj="L4Crate1"))
    objs.append(lp.ghost("L4Bomb2", "bomb_payload_0", 800, 2380, 3, 48, 48).add("Sabotage", destroyObj="L4Crate2"))
    # A ghost: the workers sent after him reach him.
    objs.append(fl.solid("Santa", "santa_front_0", 1000, 2450, 10, 80, 80, box=(44, 56), state=2))
    run = fl.solid("santaRun", "santa_back_0", *SANTA_RUN[0], 10, 80, 80, box=(44, 56), state=2)
    objs.append(run.add("NPCLogic", **{"NPCstatic": False, "Is movement random?": False, "Patrol File": SANTA_RUN_PATH,
                                       "Starting Will Move?": False, "is isSanta Anim?": True,
                                       "should Be caught?": False}))
    for i, x in enumerate((850, 1150)):
        # Ghosts: both reach the overseer instead of blocking each other at his side.
        worker = fl.solid("L4Worker%d" % (i + 1), "npc_front_0", x, 2300, 10, 80, 80, box=(44, 56), state=2, mass=12,
                       friction=0.1)
        worker.components[0][1]["enabled"] = False
        objs.append(worker.add("NPCLogic", **{"NPCstatic": True, "Starting Will Move?": False,
                                              "willHitSanta?": True}))
    objs.append(lp.ghost("endgameExplosive", "sabotage_spot", 1000, 2200, 2, 64, 64)
                .add("Sabotage", compulsory=False, listOfNPC="L4Worker1 L4Worker2"))
    return objs


def objects():
    return rooms() + pieces() + fl.informant(*INFORMANT) + finale() + [fl.level_events(4, explosives="L4Bomb1 L4Bomb2")]
