"""The gameplay pieces of the four game levels: the crafting corner (material belt, furnace, delivery
belt, their vents, the crafting area and the suspicion meter), doors, switches and dark rooms,
sabotage points with their fires, the machine sabotage, evidence, guards on their rounds, lockers and
a security camera. files_levels.py adds them to the level files; make() writes the guards' paths.

Coordinates are world units; each level's own rooms (walls, floors) are laid out in files_levels.py,
the wings added here come with their own floor and walls.
"""

import levels
from levels import Obj, body, room_walls, solid, sprite_obj, transform

import files_guards
import files_sabotage
import files_workshop

SCHEMAS = {}
for _module in (files_workshop, files_sabotage, files_guards):
    for _name, _schema in _module.SCHEMAS.items():
        SCHEMAS.setdefault(_name, _schema)
# One table for the guards: every level sets both path keys anyway.
SCHEMAS["PatrolAI"] = files_guards.SCHEMAS["PatrolAI"]
SCHEMAS.update({
    "DecoLogic": [("AddedDirection", "bool", False), ("Moving Direction", "int", 0)],
    "DeveloperScript": [],
})

# Guard rounds (points after the guard's own start) and fire runs (from the guard's post to the fire).
PATROL_PATHS = {
    # Up and down the east wall: the doorway side of the room is clear while he is at the far end.
    "L1GuardRound": [(1540, -320)],
    "L2GuardRound": [(1820, 120), (1820, -60), (1400, -60)],
    # Above the players' start line and short of it: walking back west he does not see the start corner.
    "L3GuardRound": [(1100, -120)],
    "L4GuardRound": [(650, -300), (650, 60), (200, 60)],
}
FIRE_PATHS = {
    # Level one: out of the guard's room through both doorways and up to the belt.
    "L1BeltFire": [(1320, -190), (900, -190), (760, 60), (640, 160)],
    "L2MachineFire": [(1680, -100), (1680, -150)],
    "L3HallFire": [(600, -160), (600, -210)],
}


def ghost(name, source, x, y, z, w, h, box=None, **sprite):
    """A sprite with a body everything passes through: areas, mats, switches, belts."""
    o = sprite_obj(name, source, x, y, z, w, h, **sprite)
    bw, bh = box if box else (w, h)
    return body(o, x, y, bw, bh, state=2)


def floor(prefix, left, right, bottom, top):
    objs, n = [], 0
    y = bottom + 90
    while y - 90 < top:
        x = left + 100
        while x - 100 < right:
            objs.append(sprite_obj("%s%d" % (prefix, n), "GameObjects/WoodFloor.png", x, y, 0, 201, 181))
            n += 1
            x += 200
        y += 180
    return objs


def wing(prefix, left, right, bottom, top):
    """A room east of a level's hall: its floor and its walls but the west one (the hall's wall)."""
    west = {("left", y) for y in range(bottom + 96, top, 128)}
    return floor(prefix + "Floor", left, right, bottom, top) + room_walls(prefix + "Wall", left, right, bottom, top,
                                                                        gaps=west)


# ---------------------------------------------------------------- the crafting corner

def crafting(prefix, belt, furnace, delivery, area):
    """belt and delivery: (x, y, width, height); furnace: (x, y, size); area: (x, y, width, height).
    Bricks come out at the material belt's right end and ride left into its vent; presents land at the
    delivery belt's lower left and ride right into its vent."""
    bx, by, bw, bh = belt
    dx, dy, dw, dh = delivery
    fx, fy, fs = furnace
    objs = [ghost("craftingArea", "GameObjects/WhiteBlock.png", *area[:2], -5, *area[2:], enabled=False)]
    objs.append(ghost(prefix + "MaterialBelt", "GameObjects/conveyorv2.png", bx, by, 1, bw, bh).add("ConveyorLogic"))
    objs.append(ghost(prefix + "MaterialVent", "GameObjects/brickVent.png", bx - bw / 2 - 28, by, 1, 56, bh)
                .add("VentLogic"))
    objs.append(solid("Furnace", "FurnaceGlow_0", fx, fy, 7, fs, fs, box=(fs - 20, fs - 40)).add("FurnaceLogic"))
    objs.append(ghost(prefix + "DeliveryBelt", "GameObjects/conveyorv2.png", dx, dy, 1, dw, dh)
                .add("ConveyorLogic", isDeliveryConveyor=True))
    objs.append(ghost(prefix + "DeliveryVent", "GameObjects/brickVent.png", dx + dw / 2 + 24, dy, 1, 48, dh)
                .add("VentLogic"))
    objs.append(transform(Obj("SuspicionUI").add("Sprite", spriteSource="p1_0"), 0, 0, 1000, 192, 48)
                .add("SuspicionBar"))
    return objs


# ---------------------------------------------------------------- doors and switches

def door(name, x, y, horizontal):
    """A plain door (name with DoorHorizontal for the horizontal frames)."""
    w, h = (128, 32) if horizontal else (32, 128)
    return solid(name, "doorH_0" if horizontal else "doorvertical_0", x, y, 4, w, h).add("Door")


def conditional_door(name, x, y, horizontal):
    w, h = (128, 32) if horizontal else (32, 128)
    return solid(name, "newDoorH_0" if horizontal else "newDoorV_0", x, y, 4, w, h).add("ConditionalDoor")


# ---------------------------------------------------------------- sabotage, fires and evidence

def sabotage_mark(name, x, y):
    """The point hides its own sprite in play; a plain sprite under it shows the players where it is."""
    return sprite_obj(name + "Mark", "sabotage_spot", x, y, 1, 64, 64)


def sabotage_point(name, x, y, **logic):
    return [ghost(name, "sabotage_spot", x, y, 2, 80, 80).add("Sabotage", **logic), sabotage_mark(name, x, y)]


def fire(name, source, x, y, size, smoke=True):
    o = sprite_obj(name, source, x, y, 8, size, size)
    if smoke:
        o.add("ParticleEmitter", particleSprite="fireparticle.png", emitRate=0.3, size=40, speed=60,
              eulerAngle=1.5708, randomEulerAngle=0.5, warmUpTime=0.0)
    return o.add("FireLogic", fire=True)


def evidence(name, x, y, optional=False):
    source = "Secret_anim_0" if optional else "Evi_anim_0"
    return ghost(name, source, x, y, 6, 48, 48).add("Evidence", optional=optional)


def machine(prefix, x, y, fire_name, firemen, target):
    """The machine sabotage along a belt from (x, y) to the right: loader below the belt's start, the
    bomb on it, the start machine left of it, the end machine right of it."""
    shared = dict(endName=prefix + "End", startName=prefix + "Start", conveyorName=prefix + "Belt",
                  payloadName=prefix + "Bomb")

    def part(name, source, px, py, w, h, **logic):
        return ghost(prefix + name, source, px, py, 4, w, h).add("AdvancedSabotage", **dict(shared, **logic))

    machine_look = dict(mcuseanim=True, mcSrc="sabo_machine_active", mcISrc="sabo_machine_idle")
    return [part("Loader", "bomb_loader", x, y - 120, 80, 80, mechanic=2),
            part("Bomb", "bomb_payload_0", x, y, 48, 48, mechanic=3, payloadSrc="bomb_payload")
            .add("Payload", cBeltName=prefix + "Belt"),
            part("Belt", "ConveyorBelt_0", x + 160, y, 320, 64, mechanic=0, override=True),
            part("Start", "sabo_machine_idle_0", x - 40, y, 96, 96, mechanic=1, **machine_look),
            part("End", "sabo_machine_idle_0", x + 360, y, 96, 96, mechanic=1, fireName=fire_name,
                 listOfFireMan=firemen, dTarget=target, compulsory=True, **machine_look)]


# ---------------------------------------------------------------- guards, lockers, cameras

def guard(name, x, y, round_file, fire_file="GuardPostOnly", facing=1):
    o = solid(name, "guard_front_0", x, y, 10, 80, 80, box=(44, 56), state=0, mass=1.0, friction=0.1)
    return o.add("PatrolAI", **{"Patrol File": round_file, "Put out fire path File": fire_file,
                                "StartingNoMove": False, "default facing direction": facing})


def locker(name, x, y):
    return solid(name, "locker_0", x, y, 5, 64, 96).add("LockerLogic")


def security_camera(name, x, y, length_x, length_y, switch_name, switch_at):
    cam = ghost(name, "GameObjects/securityCameraLight.png", x, y, 2, 150, 150, box=(110, 110))
    cam.add("SecurityCamera", cameraNature=0, cameraState=1, cameraMovement=0, lengthX=length_x, lengthY=length_y,
            speedModifier=1.0)
    switch = solid(switch_name, "lightswitch_1", *switch_at, 6, 64, 64).add("SecuritySwitch", camerasName=name)
    return [cam, switch]


# ---------------------------------------------------------------- the levels

def level_one():
    """The crafting corner in the hall's north-east; the plain door east (unlocked after the first
    craft) into the guard's wing; "cDoor1" (opens once something is carried) to the first evidence;
    the sabotage point under the belt; "cDoor2" (opens after it) to the store with the decoration that
    hides the second evidence."""
    objs = crafting("L1", belt=(560, 240, 320, 96), furnace=(850, 260, 150), delivery=(776, 120, 208, 64),
                    area=(640, 190, 640, 420))
    objs += wing("L1East", 960, 1600, -400, 400)
    objs += levels_wall_column("L1EastDivider", 1280, -400, 0, gap=(-208, 128))
    objs += levels_wall_run("L1EastRail", 960, 1600, 0, gap=(1152, 128))
    objs.append(door("Door1", 960, -176, False))
    objs.append(conditional_door("cDoor1", 1280, -208, False))
    objs.append(conditional_door("cDoor2", 1152, 0, True))
    objs.append(locker("L1Locker1", 1020, -330))
    objs.append(guard("L1Guard1", 1540, -80, "L1GuardRound", "L1BeltFire", facing=3))
    objs += (sabotage_point("L1Sabotage1", 480, 130, compulsory=True, fireToActivate="L1BeltFire",
                               listOfFireMan="L1Guard1"))
    objs.append(fire("L1BeltFire", "on_fire_0", 600, 250, 110))
    objs.append(fire("L1BeltFire", "small_fire_0", 480, 250, 64, smoke=False))
    objs.append(evidence("Evidence1", 1390, -350))
    # The store: the second evidence behind a crate stack that slides up as a player comes near.
    objs.append(evidence("Evidence2", 1450, 250))
    objs.append(sprite_obj("L1StoreDeco", "CrateTop", 1450, 250, 8, 96, 96).add("DecoLogic", **{"Moving Direction": 0}))
    objs.append(evidence("Secret1", 1040, 340, optional=True))
    return objs


def level_two():
    """The packing room's crafting corner; a floor plate opens the store's east door for a few
    seconds; the dark machine hall beyond it (its light switch darkens it so the guard loses sight),
    the machine sabotage, the evidence, and the overseer's poster before the secret closet."""
    objs = crafting("L2", belt=(0, 240, 320, 96), furnace=(330, 60, 150), delivery=(250, -80, 200, 64),
                    area=(80, 124, 736, 488))
    objs += wing("L2East", 1280, 1920, -400, 400)
    # The secret closet east of the machine hall.
    objs += floor("L2ClosetFloor", 1920, 2176, 112, 304)
    objs += room_walls("L2ClosetWall", 1920, 2176, 112, 304, gaps={("left", 208)})
    # A switch-driven door carries no Door; the switch slides it with the hidden-door frames.
    objs.append(solid("SwitchDoor1", "hiddenDoor_0", 1280, 80, 4, 32, 128))
    # A plate on each side, linked, so whoever is in the machine hall can open the door to get out.
    for name, x, other in (("FloorSwitch1", 1180, "FloorSwitch2"), ("FloorSwitch2", 1335, "FloorSwitch1")):
        objs.append(ghost(name, "floor_switch_0", x, 80 if x < 1280 else -20, 2, 64, 64)
                    .add("ModularSwitch", doorName="SwitchDoor1", isVertical=True, isTimerBased=True, defaultTimer=4.0,
                         hasLinkedSwitch=True, LinkedSwitchName=other))
    objs.append(ghost("DarkRoom1", "GameObjects/darkness.png", 1600, 0, 50, 640, 800, transparency=0.75)
                .add("BlackScreen"))
    objs.append(ghost("LightSwitch1", "photoFrame_0", 1340, 220, 6, 64, 80)
                .add("ModularSwitch", doorName="", isOnWall=True, isControlLights=True, defaultTimer=4.0,
                     blackScreenName="DarkRoom1"))
    objs.append(guard("L2Guard1", 1400, 120, "L2GuardRound", "L2MachineFire", facing=3))
    objs += machine("L2Sabo", 1440, -220, "L2MachineFire", "L2Guard1", "L2MachineCrate")
    objs.append(fire("L2MachineFire", "on_fire_0", 1680, -260, 100))
    objs.append(solid("L2MachineCrate", "CrateTop", 1860, -330, 5, 64, 64))
    objs.append(locker("L2Locker1", 1840, -40))
    objs.append(evidence("Evidence1", 1840, 320))
    objs.append(ghost("SantaPoster", "photoFrame_0", 1860, 120, 6, 64, 80).add("SantaPosterLogic"))
    objs.append(solid("sPDoor", "doorvertical_0", 1920, 208, 4, 32, 128).add("Door"))
    objs.append(evidence("Secret1", 2100, 208, optional=True))
    return objs


def level_three():
    """Two sabotage points in the hall's lower lane under the camera and the guard's round; "cDoor1"
    (after two) into the side room with the third; "cDoor2" (after three) down to the exit."""
    objs = crafting("L3", belt=(800, 140, 320, 96), furnace=(1080, 150, 150), delivery=(1000, 30, 200, 64),
                    area=(700, 120, 1000, 320))
    objs += levels_wall_run("L3SideRail", 1200, 1600, -40, gap=(1392, 128))
    objs.append(conditional_door("cDoor1", 1200, 48, False))
    objs.append(conditional_door("cDoor2", 1392, -40, True))
    objs += (sabotage_point("L3Sabotage1", 200, -250, compulsory=True, fireToActivate="L3HallFire",
                               listOfFireMan="L3Guard1"))
    objs += (sabotage_point("L3Sabotage2", 1000, -250, compulsory=True))
    objs += (sabotage_point("L3Sabotage3", 1480, 150, compulsory=True))
    objs.append(fire("L3HallFire", "on_fire_0", 600, -260, 100))
    objs.append(guard("L3Guard1", 450, -120, "L3GuardRound", "L3HallFire", facing=3))
    objs += security_camera("SecurityCam1", 700, -220, 220, 120, "CameraSwitch1", (-250, -200))
    objs.append(locker("L3Locker1", 1000, -340))
    objs.append(evidence("Evidence1", 1540, 220))
    objs.append(evidence("Secret1", -250, -340, optional=True))
    return objs


def level_four():
    """A guard's round over the lower floor between the benches, and a locker beside it."""
    return [guard("L4Guard1", 200, -300, "L4GuardRound", facing=3), locker("L4Locker1", -260, 0)]


def levels_wall_run(prefix, x0, x1, y, gap=None):
    import files_levels
    return files_levels.wall_run(prefix, x0, x1, y, gap)


def levels_wall_column(prefix, x, y0, y1, gap=None):
    import files_levels
    return files_levels.wall_column(prefix, x, y0, y1, gap)


def pieces(number):
    return {1: level_one, 2: level_two, 3: level_three, 4: level_four}[number]()


def ui_pieces():
    """The evidence icon and the developer overlay every game level shares."""
    return [sprite_obj("EvidenceUI", "evui_0", 0, 0, 100, 144, 48).add("EvidenceUI"),
            Obj("DeveloperObj").add("DeveloperScript")]


def path_text(points):
    return "".join("%g %g\n" % p for p in points)


def write_paths(ctx):
    for name, points in PATROL_PATHS.items():
        ctx.file("PatrolPath/%s.txt" % name, path_text(points))
    for name, points in FIRE_PATHS.items():
        ctx.file("PutFirePath/%s.txt" % name, path_text(points))


def make(ctx):
    write_paths(ctx)
