"""The workshop's try-out level "WorkshopTest": a material belt with its vent, the furnace with the
crafting area and the suspicion meter, a delivery belt with its vent, plain doors, a switch-driven
door, a light switch over a dark room with a guard in it, the overseer's poster before a secret
door, a conditional door and the exit door with its mat."""

import levelkit
from levelkit import ghost, guard, player
from levels import Obj, solid, sprite_obj, transform

SCHEMAS = {
    "Brick": [],
    "ConveyorLogic": [("isDeliveryConveyor", "bool", False), ("listOfFireMan", "vectorstring", "")],
    "FurnaceLogic": [],
    "VentLogic": [],
    "SuspicionBar": [],
    "Door": [],
    "ConditionalDoor": [("triggersEndGame", "bool", False), ("idcName", "string", ""), ("direction", "int", 0)],
    "ModularSwitch": [
        ("doorName", "string", "doorOne"), ("isVertical", "bool", False), ("isOnWall", "bool", False),
        ("isTimerBased", "bool", False), ("defaultTimer", "float", 5.0), ("isControlLights", "bool", False),
        ("blackScreenName", "string", ""), ("hasLinkedSwitch", "bool", False), ("LinkedSwitchName", "string", ""),
        ("isHoldDown", "bool", False)],
    "BlackScreen": [],
    "Background": [],
    "SantaPosterLogic": [],
    "EndGameLogic": [],
    "PatrolAI": levelkit.PATROL_AI_SCHEMA,
}

# Where things stand, shared with the tests through the level file.
MATERIAL_BELT = (100.0, 200.0, 400.0, 100.0)   # x, y, width, height: bricks come out at the right end
DELIVERY_BELT = (750.0, -100.0, 300.0, 100.0)  # presents come in at the left end
FURNACE = (450.0, -100.0, 160.0)


def workshop_test():
    objs = [transform(Obj("Backdrop").add("Sprite", spriteSource="GameObjects/SnowGround.png"), 0, 0, -20, 1, 1)
            .add("Background")]
    objs += levelkit.floor("WorkshopFloor", range(-640, 1024, 256), range(-384, 512, 256), -10)

    # The crafting corner: players idling outside it raise the overseer's suspicion.
    objs.append(ghost("craftingArea", "GameObjects/WhiteBlock.png", 450, 50, -5, 1000, 700, enabled=False))
    bx, by, bw, bh = MATERIAL_BELT
    objs.append(ghost("MaterialBelt", "GameObjects/conveyorv2.png", bx, by, 1, bw, bh).add("ConveyorLogic"))
    objs.append(sprite_obj("MaterialBeltEnd", "conveyor_endR", bx + bw / 2 + 24, by, 2, 48, bh))
    objs.append(ghost("MaterialVent", "GameObjects/brickVent.png", bx - bw / 2 - 60, by, 1, 60, bh).add("VentLogic"))
    fx, fy, fs = FURNACE
    objs.append(solid("Furnace", "FurnaceGlow_0", fx, fy, 3, fs, fs).add("FurnaceLogic"))
    dx, dy, dw, dh = DELIVERY_BELT
    objs.append(ghost("DeliveryBelt", "GameObjects/conveyorv2.png", dx, dy, 1, dw, dh)
                .add("ConveyorLogic", isDeliveryConveyor=True))
    objs.append(ghost("DeliveryVent", "GameObjects/brickVent.png", dx + dw / 2 + 40, dy, 1, 60, dh).add("VentLogic"))
    objs.append(transform(Obj("SuspicionUI").add("Sprite", spriteSource="p1_0"), 0, 0, 1000, 192, 48)
                .add("SuspicionBar"))

    # Doors: a plain horizontal and vertical door, and one a floor plate opens for a few seconds.
    objs.append(solid("DoorHorizontal1", "doorH_0", -400, 300, 4, 128, 32).add("Door"))
    objs.append(solid("Door2", "doorvertical_0", -560, 120, 4, 32, 128).add("Door"))
    objs.append(solid("SwitchDoor1", "newDoorH_0", -240, 300, 4, 128, 32))
    objs.append(ghost("FloorSwitch1", "floor_switch_0", -240, 200, 2, 64, 64)
                .add("ModularSwitch", doorName="SwitchDoor1", isTimerBased=True, defaultTimer=3.0))

    # A dark room: its wall switch darkens it for four seconds and the guard in it loses its lights.
    objs.append(ghost("DarkRoom1", "GameObjects/darkness.png", -400, -250, 50, 320, 220, transparency=0.75)
                .add("BlackScreen"))
    objs.append(guard("Guard1", -400, -250, **{"Patrol File": "GuardPostOnly",
                                               "Put out fire path File": "GuardPostOnly",
                                               "StartingNoMove": True, "default facing direction": 1}))
    objs.append(ghost("LightSwitch1", "photoFrame_0", -200, -150, 6, 64, 80)
                .add("ModularSwitch", doorName="", isOnWall=True, isControlLights=True, defaultTimer=4.0,
                     blackScreenName="DarkRoom1"))

    # The overseer's poster before the secret door.
    objs.append(ghost("SantaPoster", "photoFrame_0", 120, -300, 6, 64, 80).add("SantaPosterLogic"))
    objs.append(solid("sPDoor", "doorvertical_0", 220, -300, 4, 32, 128).add("Door"))

    # The conditional door the level opens on its objectives, and the exit with its mat.
    objs.append(solid("cDoor1", "newDoorV_0", -560, -60, 4, 32, 128).add("ConditionalDoor"))
    objs.append(ghost("ExitMat", "GameObjects/indicator.png", 0, 330, 1, 140, 100))
    objs.append(solid("ExitDoor", "exitDoor_0", 0, 430, 4, 128, 128)
                .add("ConditionalDoor", triggersEndGame=True, idcName="ExitMat", direction=0))

    objs.append(player(1, -120, 60))
    objs.append(player(2, -40, 60))
    objs.append(levelkit.camera())
    objs.append(levelkit.end_game())
    return objs


def make(ctx):
    levelkit.write_level(ctx, "WorkshopTest", workshop_test(), SCHEMAS)
