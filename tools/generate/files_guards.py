"""Guard patrol and fire paths, and the guards' try-out level "LEVEL_TESTPLAYER": a guard walks its
round through a workshop room, sees players in the light, chases, catches and hands them to the
prison pen; a locker to hide in, a worker who wanders and complains, a second guard who catches
workers, and a security camera sweeping the floor with its switch on the wall."""

import levelkit
import levels
from levelkit import ghost, guard, player, worker
from levels import solid, sprite_obj

SCHEMAS = {
    "PatrolAI": levelkit.PATROL_AI_SCHEMA,
    "NPCLogic": levelkit.NPC_LOGIC_SCHEMA,
    "LockerLogic": [],
    "PrisonLogic": [("PrisonDoor", "string", "")],
    "SecurityCamera": [
        ("cameraNature", "int", 0), ("cameraState", "int", 0), ("cameraMovement", "int", 0),
        ("lengthX", "float", 0.0), ("lengthY", "float", 0.0), ("speedModifier", "float", 1.0)],
    "SecuritySwitch": [("camerasName", "vectorstring", ""), ("IMGUICameraName", "string", "")],
    "EndGameLogic": [],
}

# Patrol paths: (x, y) pairs after the guard's own start point.
PATROL_PATHS = {
    # The try-out guard's round: along the top of the room, down its right side and back.
    "GuardTestRoute": [(420, 220), (420, -60), (-20, -60)],
    # A guard that only stands at its post.
    "GuardPostOnly": [],
}
FIRE_PATHS = {
    "GuardTestFire": [(300, 120), (420, 120)],
    "GuardPostOnly": [],
}

PRISON = (-520.0, 200.0)


def guard_test():
    objs = levelkit.floor("GuardFloor", range(-576, 640, 256), range(-320, 384, 256), 0)
    objs += levels.room_walls("GuardRoomWall", -640, 640, -352, 352)
    # A wall inside the room the guard cannot see through.
    objs.append(solid("GuardScreenWall", "WallTile", 160, 80, 6, 128, 64))
    # The prison pen in the top left corner; caught players are walked into it.
    objs.append(ghost("Prison", "GameObjects/prisonFloor.png", PRISON[0], PRISON[1], 1, 180, 180).add("PrisonLogic"))
    objs.append(player(1, -300, -240, (PRISON[0] - 40, PRISON[1])))
    objs.append(player(2, -200, -240, (PRISON[0] + 40, PRISON[1])))
    objs.append(guard("Guard1", -20, 220, **{"Patrol File": "GuardTestRoute", "default facing direction": 3,
                                             "Put out fire path File": "GuardTestFire"}))
    # A guard at its post watching the worker's corner; it catches workers too.
    objs.append(guard("Guard2", 440, -240, **{"StartingNoMove": True, "default facing direction": 2,
                                              "will catch npc?": True, "Patrol File": "GuardPostOnly",
                                              "Put out fire path File": "GuardPostOnly"}))
    objs.append(worker("Worker1", 200, -240, **{"will respawn?": True, "Default Facing Direction": 1}))
    objs.append(solid("Locker1", "locker_0", -420, -40, 5, 64, 96, box=(64, 96)).add("LockerLogic"))
    objs.append(ghost("SecurityCam1", "GameObjects/securityCameraLight.png", -120, 120, 2, 150, 150, box=(110, 110))
                .add("SecurityCamera", cameraNature=0, cameraState=1, cameraMovement=0, lengthX=220, lengthY=160,
                     speedModifier=1.0))
    objs.append(solid("CameraSwitch1", "lightswitch_1", -576, -200, 6, 64, 64)
                .add("SecuritySwitch", camerasName="SecurityCam1"))
    objs.append(levelkit.camera())
    objs.append(levelkit.end_game())
    return objs


def make(ctx):
    levelkit.write_paths(ctx, "PatrolPath", PATROL_PATHS)
    levelkit.write_paths(ctx, "PutFirePath", FIRE_PATHS)
    levelkit.write_level(ctx, "LEVEL_TESTPLAYER", guard_test(), SCHEMAS)
