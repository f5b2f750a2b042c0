"""Fire paths and the sabotage try-out level "SabotageTest": a sabotage point that lights two fires,
hides a crate, releases a worker and sends a guard along its fire path; a machine sabotage (loader,
bomb, belt and two machines) whose explosion lights a third fire and knocks out a shelf; a required
and an optional evidence, and the evidence icon."""

import levels
from levels import Obj, body, solid, sprite_obj, transform

SCHEMAS = {
    "Sabotage": [
        ("triggerDistance", "float", 0.0), ("fireToActivate", "string", ""), ("compulsory", "bool", False),
        ("listOfFireMan", "vectorstring", ""), ("listOfNPC", "vectorstring", ""), ("destroyObj", "vectorstring", "")],
    "FireLogic": [("fire", "bool", True)],
    "AdvancedSabotage": [
        ("mechanic", "int", 0), ("payloadName", "string", ""), ("fireName", "string", ""),
        ("endName", "string", ""), ("startName", "string", ""), ("conveyorName", "string", ""),
        ("listOfFireMan", "vectorstring", ""), ("compulsory", "bool", True), ("aiAssisted", "bool", False),
        ("nameofSoundArea", "string", ""), ("override", "bool", False), ("dTarget", "string", ""),
        ("listOfNPC", "vectorstring", ""), ("payloadSrc", "string", ""), ("mcuseanim", "bool", False),
        ("mcSrc", "string", ""), ("mcISrc", "string", ""), ("tutorialMode", "bool", False),
        ("tutPlayTime", "float", 2.0), ("tutPlay", "bool", True)],
    "Payload": [("cBeltName", "string", "")],
    "Evidence": [("optional", "bool", False)],
    "EvidenceUI": [],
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
    "EndGameLogic": [],
}

# Fire paths: the points a guard runs through to a fire, then it panics.
FIRE_PATHS = {
    # The PatrolAI's default name: a short run up to the fire spot of the first game level's belt.
    "PutOutFireOne": [(0, 120), (160, 120)],
    "SabotageTestFire": [(-300, 240), (-140, 240)],
    "SabotageTestMachineFire": [(260, -120), (360, -120)],
}


def path_text(points):
    return "".join("%g %g\n" % p for p in points)


def names(*items):
    return " ".join(items)


def player(no, x, y):
    colour = "RedElf" if no == 1 else "GreenElf"
    o = solid("Player%d" % no, colour + "Front_0", x, y, 10, 80, 80, box=(44, 56), state=0, mass=0.6,
              friction=0.1)
    return o.add("PlayerLogic", no=no, playerBack=colour + "Back", playerFront=colour + "Front",
                 playerLeft=colour + "Left", playerRight=colour + "Right", grabFront=colour + "CarryFront",
                 grabLeft=colour + "CarryLeft", grabRight=colour + "CarryRight", grabBack=colour + "CarryBack",
                 controlIndex=no - 1, penaltyPositionX=-500 + no * 60, penaltyPositionY=-260)


def ghost(name, source, x, y, z, w, h):
    """A sprite with a ghost body: players pass through it and the contact test meets it."""
    return body(sprite_obj(name, source, x, y, z, w, h), x, y, w, h, state=2)


def fire(name, source, x, y, size, leaves=True, smoke=True):
    o = sprite_obj(name, source, x, y, 8, size, size)
    if smoke:
        o.add("ParticleEmitter", particleSprite="fireparticle.png", emitRate=0.3, size=40, speed=60,
              eulerAngle=1.5708, randomEulerAngle=0.5, warmUpTime=0.0)
    return o.add("FireLogic", fire=leaves)


def machine_part(name, source, x, y, w, h, **logic):
    return ghost(name, source, x, y, 4, w, h).add("AdvancedSabotage", endName="SaboEnd", startName="SaboStart",
                                                   conveyorName="SaboBelt", payloadName="SaboBomb", **logic)


def sabotage_test():
    objs = []
    for i, x in enumerate(range(-576, 640, 256)):
        for j, y in enumerate(range(-320, 384, 256)):
            objs.append(sprite_obj("SaboFloor%d_%d" % (i, j), "GameObjects/WoodFloor.png", x, y, 0, 257, 257))
    objs += levels.room_walls("SaboRoomWall", -640, 640, -352, 352)
    objs.append(player(1, -420, -200))
    objs.append(player(2, -340, -200))

    # The sabotage point beside the crate; it lights both "SaboFire" spots.
    objs.append(ghost("SabotagePoint1", "sabotage_spot", -260, -200, 3, 80, 80).add(
        "Sabotage", fireToActivate="SaboFire", compulsory=True, listOfFireMan="Guard1", listOfNPC="Worker1",
        destroyObj="SaboCrate"))
    objs.append(solid("SaboCrate", "GameObjects/box.png", -180, -200, 5, 64, 64))
    objs.append(fire("SaboFire", "on_fire_0", -120, 160, 120))
    objs.append(fire("SaboFire", "small_fire_0", -40, 160, 64, smoke=False))
    # The guard faces the wall behind it, so its run along the top of the room keeps it from the point.
    guard = solid("Guard1", "guard_front_0", -420, 240, 10, 80, 80, box=(44, 56), state=0, mass=1.0, friction=0.1)
    objs.append(guard.add("PatrolAI", **{"StartingNoMove": True, "Patrol File": "GuardPostOnly",
                                         "default facing direction": 0,
                                         "Put out fire path File": "SabotageTestFire"}))
    worker = solid("Worker1", "npc_front_0", -500, 60, 10, 80, 80, box=(44, 56), state=0, mass=12.0, friction=0.1)
    objs.append(worker.add("NPCLogic", **{"Starting Will Move?": False}))

    # The machine sabotage: load the bomb at the loader, hold both machines, the belt carries it.
    objs.append(machine_part("SaboLoader", "bomb_loader", 120, -240, 80, 80, mechanic=2))
    objs.append(machine_part("SaboBomb", "bomb_payload_0", 120, -80, 48, 48, mechanic=3, payloadSrc="bomb_payload")
                .add("Payload", cBeltName="SaboBelt"))
    objs.append(machine_part("SaboBelt", "ConveyorBelt_0", 280, -80, 320, 64, mechanic=0, override=True))
    objs.append(machine_part("SaboStart", "sabo_machine_idle_0", 80, -80, 96, 96, mechanic=1, mcuseanim=True,
                             mcSrc="sabo_machine_active", mcISrc="sabo_machine_idle"))
    objs.append(machine_part("SaboEnd", "sabo_machine_idle_0", 480, -80, 96, 96, mechanic=1, mcuseanim=True,
                             mcSrc="sabo_machine_active", mcISrc="sabo_machine_idle", fireName="MachineFire",
                             dTarget="SaboShelf", listOfFireMan="Guard2", compulsory=True))
    objs.append(fire("MachineFire", "on_fire_0", 360, -120, 100))
    objs.append(solid("SaboShelf", "WallTile", 560, 40, 5, 64, 128))
    guard2 = solid("Guard2", "guard_front_0", 420, 220, 10, 80, 80, box=(44, 56), state=0, mass=1.0, friction=0.1)
    objs.append(guard2.add("PatrolAI", **{"StartingNoMove": True, "Patrol File": "GuardPostOnly",
                                          "default facing direction": 0,
                                          "Put out fire path File": "SabotageTestMachineFire"}))

    # Evidence: one required, one optional; the HUD icon the informant advances.
    objs.append(body(sprite_obj("Evidence1", "Evi_anim_0", -500, -40, 6, 48, 48), -500, -40, 48, 48, state=2)
                .add("Evidence", optional=False))
    objs.append(body(sprite_obj("Secret1", "Secret_anim_0", 560, 260, 6, 48, 48), 560, 260, 48, 48, state=2)
                .add("Evidence", optional=True))
    objs.append(sprite_obj("EvidenceUI", "evui_0", 0, 0, 100, 144, 48).add("EvidenceUI"))

    objs.append(Obj("CameraLogic").add("CameraLogic"))
    objs.append(transform(Obj("EndGameObj").add("Sprite", spriteSource="GameObjects/WhiteBlock.png",
                                                 enabled=False, transparency=0.0), 0, 0, 90, 1280, 720)
                .add("EndGameLogic"))
    return objs


def make(ctx):
    for name, points in FIRE_PATHS.items():
        ctx.file("PutFirePath/%s.txt" % name, path_text(points))
    for type_name, schema in SCHEMAS.items():
        levels.SCHEMAS.setdefault(type_name, schema)
    levels.write_level(ctx.data + "/Level/SabotageTest.xml", sabotage_test())
