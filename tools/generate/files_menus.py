"""Level files of the menus: the splash ("LEVEL_INTRO"), the main menu ("LEVEL_MENU"), the pause menu
every game level and the map load ("PAUSE"), and the menus' snowfall that files_story.py puts in "SNOWING"."""

import levelkit
import levels
from levels import Obj, sprite_obj, transform

# The menu scripts' property tables, in registration order.
levels.SCHEMAS.setdefault("NaviButton", [
    ("naviLevel", "string", ""), ("isActive", "bool", False), ("isDisabled", "bool", False),
    ("inactiveSprite", "string", ""), ("activeSprite", "string", ""), ("isMenuButton", "bool", False)])
for script in ("NaviBanner", "PauseScript", "AudioScript", "IntroScript"):
    levels.SCHEMAS.setdefault(script, [])

HIDDEN = 100000.0  # the banner waits far above any view
Z_FADER, Z_BANNER, Z_CAPTION, Z_BUTTONS, Z_HOW_TO_PLAY = 400.0, 500.0, 510.0, 520.0, 900.0


def button(name, key, x, y, z, sx, sy, level="", active=False, disabled=False, menu=False):
    o = sprite_obj(name, key + "_0", x, y, z, sx, sy, enabled=not disabled)
    return o.add("NaviButton", naviLevel=level, isActive=active, isDisabled=disabled, inactiveSprite=key + "_0",
                 activeSprite=key, isMenuButton=menu)


def hidden_button(name, key, level=""):
    # Placed and sized by the banner or the pause buttons when they are shown.
    return button(name, key, 0.0, 0.0, Z_BUTTONS, 288.0, 144.0, level=level, disabled=True)


def banner():
    o = sprite_obj("PauseBanner", "emptyScroll_0", 0.0, HIDDEN, Z_BANNER, 720.0, 480.0, enabled=False)
    return o.add("NaviBanner")


def fader():
    return sprite_obj("Fater", "Menus/fader.png", 0.0, 0.0, Z_FADER, 1280.0, 720.0, enabled=False, transparency=0.0)


def how_to_play():
    o = sprite_obj("HowToPlayScreen", "LoadingStuff/v2/howtoplay.png", 0.0, 0.0, Z_HOW_TO_PLAY, 1280.0, 720.0,
                   enabled=False)
    # The level's event sounds ride on the how-to-play page.
    return o.add("AudioScript")


def intro():
    objs = [sprite_obj("IntroBackdrop", "Menus/introBackdrop.png", 0.0, 0.0, 0.0, 4000.0, 3000.0),
            sprite_obj("schoolLogo", "Menus/schoolLogo.png", 0.0, 0.0, 10.0, 360.0, 360.0, enabled=False),
            sprite_obj("groupLogo", "Menus/groupLogo.png", 0.0, 0.0, 10.0, 480.0, 240.0, enabled=False),
            sprite_obj("Controller", "Menus/controller.png", 0.0, -30.0, 10.0, 384.0, 256.0, enabled=False)]
    text = Obj("ControllerTxt").add("SpriteText", text="This Game is best played with a controller",
                                    colorR=0.0, colorG=0.0, colorB=0.0)
    objs.append(transform(text, -320.0, 100.0, 20.0, 1.0, 1.0))
    objs.append(transform(Obj("IntroHolder"), 0.0, 0.0, 0.0, 1.0, 1.0).add("IntroScript"))
    return objs


def main_menu():
    # Buttons are laid out for a 1920 by 1200 window and scaled to the real one at start.
    objs = [sprite_obj("Background", "Menus/menuBackground.png", 0.0, 0.0, 0.0, 1280.0, 720.0),
            button("StartButton", "MenuStart", 0.0, -60.0, 50.0, 480.0, 240.0, level="LEVEL_SELECTION",
                   active=True, menu=True),
            button("HowButton", "MenuHow", 0.0, -180.0, 50.0, 480.0, 240.0, menu=True),
            button("QuitButton", "MenuQuit", 0.0, -300.0, 50.0, 480.0, 240.0, menu=True),
            banner(), fader(),
            hidden_button("YesButton", "AnswerYes", level="QUIT"),
            hidden_button("NoButton", "AnswerNo"),
            how_to_play()]
    # The confirmation's own switch: active while the question is asked; it moves nothing.
    objs.append(transform(Obj("Confirmation"), 0.0, HIDDEN, 0.0, 1.0, 1.0).add("NaviButton", isDisabled=True))
    return objs


def pause():
    return [transform(Obj("PauseScript"), 0.0, 0.0, 0.0, 1.0, 1.0).add("PauseScript"),
            banner(),
            sprite_obj("GamePausedTxt", "Menus/pausedCaption.png", 0.0, HIDDEN, Z_CAPTION, 360.0, 90.0,
                       enabled=False),
            hidden_button("PauseResumeButton", "PauseResume"),
            hidden_button("PauseHTPButton", "PauseHowTo"),
            hidden_button("PauseQuitButton", "PauseLeave"),
            hidden_button("YesButton", "AnswerYes", level="LEVEL_MENU"),
            hidden_button("NoButton", "AnswerNo"),
            fader(),
            how_to_play()]


def snowing():
    return [levels.snowfall("MenuSnowfall", 0.0, 420.0, 1400, count=160)]


def make(ctx):
    for name, objs in (("LEVEL_INTRO", intro()), ("LEVEL_MENU", main_menu()), ("PAUSE", pause())):
        levelkit.write_level(ctx, name, objs)
