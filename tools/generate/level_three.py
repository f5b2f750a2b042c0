"""Level three: the long belt hall, three sabotages, a camera and its switch."""

import files_levels as fl
import levelpieces as lp

PATROL_PATHS = {
    # Above the players' start line and short of it: walking back west he does not see the start corner.
    "L3GuardRound": [(1100, -120)],
}
FIRE_PATHS = {
    "L3HallFire": [(600, -160), (600, -210)],
}
INFORMANT = (-200, 180, True)
EXIT_DOOR = (1520, -340, 1)


def rooms():
    """A long hall of belts with a side room at the far end."""
    left, right, bottom, top = -320, 1600, -400, 280
    objs = fl.floor("Floor", left, right, bottom, top)
    objs += fl.room_walls("Wall", left, right, bottom, top)
    objs += fl.wall_run("Rail", 0, 1100, -40, gap=(560, 260))
    # The side room's doorway holds "cDoor1" (pieces below, with the belts and furnace).
    objs += fl.wall_column("Divider", 1200, bottom, top, gap=(48, 128))
    objs += fl.props([("Crate0", "CrateTop", 300, -300, (64, 64), True),
                   ("Crate1", "CrateTop", 900, -320, (64, 64), True),
                   ("Present0", "PresentRed", 1400, -300, (56, 56), True),
                   ("Workbench0", "WorkbenchTop", 1450, -120, (192, 96), False)])
    objs.append(fl.checkpoint("CheckPoint1", 700, -280))
    objs.append(fl.checkpoint("CheckPoint2", 1320, -300))
    return objs + fl.common()


def pieces():
    """Two sabotage points in the hall's lower lane under the camera and the guard's round; "cDoor1"
    (after two) into the side room with the third; "cDoor2" (after three) down to the exit."""
    objs = lp.crafting("L3", belt=(800, 140, 320, 96), furnace=(1080, 150, 150), delivery=(1000, 30, 200, 64),
                    area=(700, 120, 1000, 320))
    objs += fl.wall_run("L3SideRail", 1200, 1600, -40, gap=(1392, 128))
    objs.append(lp.conditional_door("cDoor1", 1200, 48, False))
    objs.append(lp.conditional_door("cDoor2", 1392, -40, True))
    objs += (lp.sabotage_point("L3Sabotage1", 200, -250, compulsory=True, fireToActivate="L3HallFire",
                               listOfFireMan="L3Guard1"))
    objs += (lp.sabotage_point("L3Sabotage2", 1000, -250, compulsory=True))
    objs += (lp.sabotage_point("L3Sabotage3", 1480, 150, compulsory=True))
    objs.append(lp.fire("L3HallFire", "on_fire_0", 600, -260, 100))
    objs.append(lp.guard("L3Guard1", 450, -120, "L3GuardRound", "L3HallFire", facing=3))
    objs += lp.security_camera("SecurityCam1", 700, -220, 220, 120, "CameraSwitch1", (-250, -200))
    objs.append(lp.locker("L3Locker1", 1000, -340))
    objs.append(lp.evidence("Evidence1", 1540, 220))
    objs.append(lp.evidence("Secret1", -250, -340, optional=True))
    return objs


def objects():
    return rooms() + pieces() + fl.informant(*INFORMANT) + fl.exit_door(*EXIT_DOOR) + [fl.level_events(3)]
