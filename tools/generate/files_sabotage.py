"""Fire paths and the sabotage try-out level "SabotageTest": a sabotage point that lights two fires,
hides a crate, releases a worker and sends a guard along its fire path; a machine sabotage (loader,
bomb, belt and two machines) whose explosion lights a third fire and knocks out a shelf; a required
and an optional evidence, and the evidence icon."""

import art_sabotage
import levelkit
import levels
from levelkit import ghost, guard, player, worker
from levels import solid, sprite_obj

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
    "PatrolAI": levelkit.PATROL_AI_SCHEMA,
    "NPCLogic": levelkit.NPC_LOGIC_SCHEMA,
    "EndGameLogic": [],
}

# Fire paths: the points a guard runs through to a fire, then it panics.
FIRE_PATHS = {
    # The PatrolAI's default name: a short run up to the fire spot of the first game level's belt.
    "PutOutFireOne": [(0, 120), (160, 120)],
    "SabotageTestFire": [(-300, 240), (-140, 240)],
    "SabotageTestMachineFire": [(260, -120), (360, -120)],
}


def penalty(no):
    return (-500 + no * 60, -260)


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
    objs = levelkit.floor("SaboFloor", range(-576, 640, 256), range(-320, 384, 256), 0)
    objs += levels.room_walls("SaboRoomWall", -640, 640, -352, 352)
    objs.append(player(1, -420, -200, penalty(1)))
    objs.append(player(2, -340, -200, penalty(2)))

    # The sabotage point beside the crate; it lights both "SaboFire" spots.
    objs.append(ghost("SabotagePoint1", "sabotage_spot", -260, -200, 3, 80, 80).add(
        "Sabotage", fireToActivate="SaboFire", compulsory=True, listOfFireMan="Guard1", listOfNPC="Worker1",
        destroyObj="SaboCrate"))
    objs.append(solid("SaboCrate", "GameObjects/box.png", -180, -200, 5, 64, 64))
    objs.append(fire("SaboFire", "on_fire_0", -120, 160, 120))
    objs.append(fire("SaboFire", "small_fire_0", -40, 160, 64, smoke=False))
    # The guard faces the wall behind it, so its run along the top of the room keeps it from the point.
    objs.append(guard("Guard1", -420, 240, **{"StartingNoMove": True, "Patrol File": "GuardPostOnly",
                                              "default facing direction": 0,
                                              "Put out fire path File": "SabotageTestFire"}))
    objs.append(worker("Worker1", -500, 60, **{"Starting Will Move?": False}))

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
    objs.append(guard("Guard2", 420, 220, **{"StartingNoMove": True, "Patrol File": "GuardPostOnly",
                                             "default facing direction": 0,
                                             "Put out fire path File": "SabotageTestMachineFire"}))

    # Evidence: one required, one optional; the HUD icon the informant advances.
    objs.append(ghost("Evidence1", "Evi_anim_0", -500, -40, 6, 48, 48).add("Evidence", optional=False))
    objs.append(ghost("Secret1", "Secret_anim_0", 560, 260, 6, 48, 48).add("Evidence", optional=True))
    objs.append(sprite_obj("EvidenceUI", "evui_0", 0, 0, 100, *art_sabotage.EVIDENCE_UI_SIZE).add("EvidenceUI"))

    objs.append(levelkit.camera())
    objs.append(levelkit.end_game())
    return objs


def make(ctx):
    levelkit.write_paths(ctx, "PutFirePath", FIRE_PATHS)
    levelkit.write_level(ctx, "SabotageTest", sabotage_test(), SCHEMAS)
