"""Level files of the story: the selection map ("SelectionMap_v2") with its walker, four stage cards,
glow, sparkles and fade; the snow ("SNOWING", the menus' snowfall plus the falling flakes); the
stage avatar map ("StageAvatarMap"); and the closing slideshow ("CutsceneSlides")."""

import random

import files_menus
import levelkit
import levels
from levels import Obj, body, emitter, sprite_obj, transform

levels.SCHEMAS.setdefault("LevelSelectionPlayer", [("leftWalkingFile", "string", ""),
                                                   ("rightWalkingFile", "string", "")])
levels.SCHEMAS.setdefault("LevelSelectionCard", [("openedString", "string", ""), ("closedString", "string", "")])
for script in ("Snowflake", "StageAvatar", "CutsceneScript", "Arrow"):
    levels.SCHEMAS.setdefault(script, [])

CARD_X = (-450.0, -150.0, 150.0, 450.0)
CARD_Y = 10.0
CARD_W, CARD_H = 210.0, 280.0
CARDS = (("StageOne", "One"), ("StageTwo", "Two"), ("StageThree", "Three"), ("StageFour", "Four"))
GHOST = 2


def selection_map():
    objs = [sprite_obj("Background", "Map/selectionBackdrop.png", 0.0, 0.0, 0.0, 1280.0, 720.0)]
    glow = sprite_obj("YellowGlowing", "MapGlow", CARD_X[0], CARD_Y, 5.0, CARD_W + 150, CARD_H + 250, enabled=False)
    objs.append(glow)
    for (name, key), x in zip(CARDS, CARD_X):
        card = sprite_obj(name, "Card%sShut" % key, x, CARD_Y, 10.0, CARD_W, CARD_H)
        objs.append(card.add("LevelSelectionCard", openedString="Card%sOpen" % key, closedString="Card%sShut" % key))
    objs.append(levels.sparkles("CardEmitter", CARD_X[0], CARD_Y + 120.0, 20.0, (CARD_W, 40.0)))
    walker = sprite_obj("MapWalker", "MapWalkRight_0", CARD_X[0], -235.0, 30.0, 96.0, 96.0)
    # Snow kicked up behind the walker.
    walker.add("ParticleEmitter", emitCount=2, emitRate=0.08, emitVariance=0.04, size=10, sizeVariance=6,
               lifetime=0.6, lifetimeVariance=0.2, spinVariance=2.0, speed=60, randomEulerAngle=0.5,
               particlePrepared=24, particleSprite="SnowflakeParticle", randomPositionX=20,
               randomPositionY=-30, deltaPositionY=-36, willFading=True)
    objs.append(walker.add("LevelSelectionPlayer", leftWalkingFile="MapWalkLeft", rightWalkingFile="MapWalkRight"))
    objs.append(sprite_obj("BlackFading", "Level1Art/black.png", 0.0, 0.0, 1000.0, 1280.0, 720.0, enabled=False,
                           transparency=0.0))
    return objs


def flakes(count=60, seed=17):
    rng = random.Random(seed)
    objs = []
    for n in range(count):
        size = rng.uniform(8.0, 22.0)
        # The flake script places itself at random over the view when it starts.
        o = sprite_obj("Snowflake%d" % n, "SnowflakeParticle", 0.0, 0.0, 45.0, size, size,
                       transparency=rng.uniform(0.6, 1.0))
        o.add("RigidBody", dynamicState=GHOST, mass=1.0, kineticFriction=0.0)
        objs.append(o.add("Snowflake"))
    return objs


def stage_avatar_map():
    objs = [sprite_obj("Background", "Map/selectionBackdrop.png", 0.0, 0.0, 0.0, 1280.0, 720.0)]
    for (name, _), (x, y) in zip(CARDS, ((-420.0, 150.0), (-140.0, -120.0), (160.0, 150.0), (440.0, -120.0))):
        # Closed stages stand half faded; the bus drives over them.
        o = sprite_obj(name, "building_0", x, y, 10.0, 160.0, 160.0, transparency=0.5)
        objs.append(body(o, x, y, 140.0, 140.0, state=GHOST))
    bus = sprite_obj("Bus", "bus_0", 0.0, 0.0, 20.0, 128.0, 80.0)
    objs.append(body(bus, 0.0, 0.0, 100.0, 60.0, state=0, friction=0.1).add("StageAvatar"))
    arrow = sprite_obj("StageArrow", "arrow_0", -420.0, 270.0, 30.0, 64.0, 64.0)
    objs.append(arrow.add("Arrow"))
    return objs


def slideshow():
    show = sprite_obj("Slides", "cutsceneSlide_1", 0.0, 0.0, 10.0, 1280.0, 720.0)
    return [show.add("CutsceneScript")]


def make(ctx):
    snow = files_menus.snowing() + flakes()
    for name, objs in (("SelectionMap_v2", selection_map()), ("SNOWING", snow),
                       ("StageAvatarMap", stage_avatar_map()), ("CutsceneSlides", slideshow())):
        levelkit.write_level(ctx, name, objs)
