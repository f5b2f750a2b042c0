"""Level two: the packing room and the dark machine hall behind a timed door."""

import files_levels as fl
import levelpieces as lp

PATROL_PATHS = {
    "L2GuardRound": [(1820, 120), (1820, -60), (1400, -60)],
}
FIRE_PATHS = {
    "L2MachineFire": [(1680, -100), (1680, -150)],
}
INFORMANT = (1150, -300, False)
EXIT_DOOR = (300, 340, 0)


def rooms():
    """Two rooms joined by a doorway: the packing room and the store."""
    left, right, bottom, top = -320, 1280, -400, 400
    objs = fl.floor("Floor", left, right, bottom, top)
    # The east doorway leads to the machine hall (pieces below).
    objs += fl.room_walls("Wall", left, right, bottom, top, gaps={("right", 80)})
    objs += fl.wall_column("Divider", 480, bottom, top, gap=(-140, 260))
    objs += fl.props([("Workbench0", "WorkbenchTop", 140, 0, (192, 96), False),
                   ("Shelf0", "WorkbenchTop", 800, 250, (192, 96), False),
                   ("Shelf1", "WorkbenchTop", 1080, 250, (192, 96), False),
                   ("Crate0", "CrateTop", 760, -300, (64, 64), True),
                   ("Crate1", "CrateTop", 830, -300, (64, 64), True),
                   ("Crate2", "CrateTop", 795, -235, (64, 64), True),
                   ("Present0", "PresentBlue", 1100, -60, (56, 56), True)])
    objs.append(fl.checkpoint("CheckPoint1", 640, 60))
    return objs + fl.common()


def pieces():
    """The packing room's crafting corner; a floor plate opens the store's east door for a few
    seconds; the dark machine hall beyond it (its light switch darkens it so the guard loses sight),
    the machine sabotage, the evidence, and the overseer's poster before the secret closet."""
    objs = lp.crafting("L2", belt=(0, 240, 320, 96), furnace=(330, 60, 150), delivery=(250, -80, 200, 64),
                    area=(80, 124, 736, 488))
    objs += lp.wing("L2East", 1280, 1920, -400, 400)
    # The secret closet east of the machine hall.
    objs += fl.floor("L2ClosetFloor", 1920, 2176, 112, 304)
    objs += fl.room_walls("L2ClosetWall", 1920, 2176, 112, 304, gaps={("left", 208)})
    # A switch-driven door carries no Door; the switch slides it with the hidden-door frames.
    objs.append(fl.solid("SwitchDoor1", "hiddenDoor_0", 1280, 80, 4, 32, 128))
    # A plate on each side, linked, so whoever is in the machine hall can open the door to get out.
    for name, x, other in (("FloorSwitch1", 1180, "FloorSwitch2"), ("FloorSwitch2", 1335, "FloorSwitch1")):
        objs.append(lp.ghost(name, "floor_switch_0", x, 80 if x < 1280 else -20, 2, 64, 64)
                    .add("ModularSwitch", doorName="SwitchDoor1", isVertical=True, isTimerBased=True, defaultTimer=4.0,
                         hasLinkedSwitch=True, LinkedSwitchName=other))
    objs.append(lp.ghost("DarkRoom1", "GameObjects/darkness.png", 1600, 0, 50, 640, 800, transparency=0.75)
                .add("BlackScreen"))
    objs.append(lp.ghost("LightSwitch1", "photoFrame_0", 1340, 220, 6, 64, 80)
                .add("ModularSwitch", doorName="", isOnWall=True, isControlLights=True, defaultTimer=4.0,
                     blackScreenName="DarkRoom1"))
    objs.append(lp.guard("L2Guard1", 1400, 120, "L2GuardRound", "L2MachineFire", facing=3))
    objs += lp.machine("L2Sabo", 1440, -220, "L2MachineFire", "L2Guard1", "L2MachineCrate")
    objs.append(lp.fire("L2MachineFire", "on_fire_0", 1680, -260, 100))
    objs.append(fl.solid("L2MachineCrate", "CrateTop", 1860, -330, 5, 64, 64))
    objs.append(lp.locker("L2Locker1", 1840, -40))
    objs.append(lp.evidence("Evidence1", 1840, 320))
    objs.append(lp.ghost("SantaPoster", "photoFrame_0", 1860, 120, 6, 64, 80).add("SantaPosterLogic"))
    objs.append(fl.solid("sPDoor", "doorvertical_0", 1920, 208, 4, 32, 128).add("Door"))
    objs.append(lp.evidence("Secret1", 2100, 208, optional=True))
    return objs


def objects():
    return rooms() + pieces() + fl.informant(*INFORMANT) + fl.exit_door(*EXIT_DOOR) + [
        fl.ghost("VurorazVent", "rudolphplaqueanim_0", -200, -300, 3, 96, 96).add("VurorazVent"), fl.level_events(2)]
