"""Guard patrol and fire paths, and the guards' try-out level "LEVEL_TESTPLAYER": a guard walks its
round through a workshop room, sees players in the light, chases, catches and hands them to the
prison pen; a locker to hide in, a worker who wanders and complains, a second guard who catches
workers, and a security camera sweeping the floor with its switch on the wall."""

import levels
from levels import Obj, body, solid, sprite_obj, transform

SCHEMAS = {
    "PatrolAI": [
        ("Patrol File", "string", "PathOne"), ("Put out fire path File", "string", "PutOutFireOne"),
        ("isFireFighter?", "bool", False), ("lengthOfFirepatrol", "float", 0.0),
        ("Only move in dark", "bool", False), ("StartingNoMove", "bool", False),
        ("default facing direction", "int", 1), ("Detection Timer", "float", 0.5),
        ("will catch npc?", "bool", False), ("Reappear Timer", "float", 0.0), ("is fight once?", "bool", False),
        ("is isSanta Anim?", "bool", False), ("is lvl4 FINALFINAL?", "bool", False)],
    "NPCLogic": [
        ("NPCstatic", "bool", False), ("Default Facing Direction", "int", 0), ("Is movement random?", "bool", True),
        ("Patrol File", "string", ""), ("Starting Will Move?", "bool", True), ("will respawn?", "bool", False),
        ("is isSanta Anim?", "bool", False), ("should Be caught?", "bool", True), ("willHitSanta?", "bool", False)],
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


def path_text(points):
    return "".join("%g %g\n" % p for p in points)


def guard(name, x, y, **logic):
    o = solid(name, "guard_front_0", x, y, 10, 80, 80, box=(44, 56), state=0, mass=1.0, friction=0.1)
    return o.add("PatrolAI", **logic)


def player(no, x, y, penalty):
    colour = "RedElf" if no == 1 else "GreenElf"
    o = solid("Player%d" % no, colour + "Front_0", x, y, 10, 80, 80, box=(44, 56), state=0, mass=0.6,
              friction=0.1)
    return o.add("PlayerLogic", no=no, playerBack=colour + "Back", playerFront=colour + "Front",
                 playerLeft=colour + "Left", playerRight=colour + "Right", grabFront=colour + "CarryFront",
                 grabLeft=colour + "CarryLeft", grabRight=colour + "CarryRight", grabBack=colour + "CarryBack",
                 controlIndex=no - 1, penaltyPositionX=penalty[0], penaltyPositionY=penalty[1])


def guard_test():
    objs = []
    for i, x in enumerate(range(-576, 640, 256)):
        for j, y in enumerate(range(-320, 384, 256)):
            objs.append(sprite_obj("GuardFloor%d_%d" % (i, j), "GameObjects/WoodFloor.png", x, y, 0, 257, 257))
    objs += levels.room_walls("GuardRoomWall", -640, 640, -352, 352)
    # A wall inside the room the guard cannot see through.
    objs.append(solid("GuardScreenWall", "WallTile", 160, 80, 6, 128, 64))
    # The prison pen in the top left corner; caught players are walked into it.
    objs.append(body(sprite_obj("Prison", "GameObjects/prisonFloor.png", PRISON[0], PRISON[1], 1, 180, 180),
                     PRISON[0], PRISON[1], 180, 180, state=2).add("PrisonLogic"))
    objs.append(player(1, -300, -240, (PRISON[0] - 40, PRISON[1])))
    objs.append(player(2, -200, -240, (PRISON[0] + 40, PRISON[1])))
    objs.append(guard("Guard1", -20, 220, **{"Patrol File": "GuardTestRoute", "default facing direction": 3,
                                             "Put out fire path File": "GuardTestFire"}))
    # A guard at its post watching the worker's corner; it catches workers too.
    objs.append(guard("Guard2", 440, -240, **{"StartingNoMove": True, "default facing direction": 2,
                                              "will catch npc?": True, "Patrol File": "GuardPostOnly",
                                              "Put out fire path File": "GuardPostOnly"}))
    worker = solid("Worker1", "npc_front_0", 200, -240, 10, 80, 80, box=(44, 56), state=0, mass=12.0, friction=0.1)
    objs.append(worker.add("NPCLogic", **{"will respawn?": True, "Default Facing Direction": 1}))
    objs.append(solid("Locker1", "locker_0", -420, -40, 5, 64, 96, box=(64, 96)).add("LockerLogic"))
    camera = body(sprite_obj("SecurityCam1", "GameObjects/securityCameraLight.png", -120, 120, 2, 150, 150),
                  -120, 120, 110, 110, state=2)
    objs.append(camera.add("SecurityCamera", cameraNature=0, cameraState=1, cameraMovement=0, lengthX=220,
                           lengthY=160, speedModifier=1.0))
    objs.append(solid("CameraSwitch1", "lightswitch_1", -576, -200, 6, 64, 64)
                .add("SecuritySwitch", camerasName="SecurityCam1"))
    objs.append(Obj("CameraLogic").add("CameraLogic"))
    objs.append(transform(Obj("EndGameObj").add("Sprite", spriteSource="GameObjects/WhiteBlock.png",
                                                 enabled=False, transparency=0.0), 0, 0, 90, 1280, 720)
                .add("EndGameLogic"))
    return objs


def make(ctx):
    for name, points in PATROL_PATHS.items():
        ctx.file("PatrolPath/%s.txt" % name, path_text(points))
    for name, points in FIRE_PATHS.items():
        ctx.file("PutFirePath/%s.txt" % name, path_text(points))
    for type_name, schema in SCHEMAS.items():
        levels.SCHEMAS.setdefault(type_name, schema)
    levels.write_level(ctx.data + "/Level/LEVEL_TESTPLAYER.xml", guard_test())
