"""Writes scenes/5-cookies_backing.json: the button-driven cookies oven."""
from common import *

tap = {"class": "TapSound", "fields": {"sound": "Sndclick"}}


def door(name, pos, picture, w, h, method, shown):
    return {"name": name, "position": pos, "active": shown, "image": img(picture, w, h),
            "button": {"target": "Controller", "method": method}, "scripts": [dict(tap)]}


tray = {"name": "tray", "position": [1300, -108], "image": img("cookie_tray", 440, 183),
        "area": {"shape": "box", "size": [420, 170], "kind": "2D"},
        "scripts": [{"class": "cookies_Drag_MN"},
                    {"class": "cookies_tray_script_MN", "fields": {
                        "thisGameObject": "Canvas/kit/tray", "otherGameObject": "Canvas/OvenSlot/TraySpot",
                        "hand": "Canvas/TrayHand"}}],
        "children": [
            {"name": "cooke1", "position": [-95, 0], "image": img("cookie_raw", 140, 140, raycast=False)},
            {"name": "cooke2", "position": [95, 0], "image": img("cookie_raw", 140, 140, raycast=False)}]}

canvas = {"name": "Canvas", "canvas": {"order": 0}, "children": [
    {"name": "Background", "image": img("bake_bg", 1920, 1080, raycast=False)},
    {"name": "Oven", "position": [-300, 20], "image": img("oven_body", 800, 720, raycast=False)},
    {"name": "FAN", "position": [-170, 290], "image": img("oven_fan", 120, 120, raycast=False),
     "scripts": [{"class": "Rotation", "enabled": False}]},
    {"name": "OvenSlot", "position": [-300, -96], "children": [
        {"name": "TraySpot", "area": {"shape": "box", "size": [300, 160], "kind": "2D"},
         "body": {"type": "kinematic"}}]},
    {"name": "red", "position": [-300, -40], "image": img("oven_glow", 580, 460, raycast=False),
     "animation": {"default": "Flicker", "states": {"Flicker": {"length": 1.6, "loop": True, "tracks": [
         {"property": "alpha", "keys": [[0, 0.75], [0.8, 1], [1.6, 0.75]]}]}}}},
    door("close", [-300, -40], "oven_door_closed", 620, 470, "Close_door", True),
    door("open", [-300, -335], "oven_door_open", 620, 170, "close_door_func", False),
    {"name": "OvenSwitch", "position": [-440, 285], "image": img("oven_switch_off", 130, 130),
     "button": {"target": "Controller", "method": "Start_oven", "interactable": False}, "scripts": [dict(tap)]},
    {"name": "TimerBar", "position": [470, 200], "active": False,
     "image": img("oven_timer", 160, 160, raycast=False),
     "animation": {"default": "Tick", "states": {"Tick": {"length": 1.0, "loop": True, "tracks": [
         {"property": "rotation", "keys": [[0, -8], [0.5, 8], [1.0, -8]]}]}}}},
    {"name": "kit", "position": [300, 0], "children": [tray]},
    hand("hand3", [-300, 40]), hand("hand1", [-300, -250]), hand("hand2", [-440, 150]),
    hand("TrayHand", [324, 20]),
    stars("LevelComplete", [324, -150]),
    next_button("Controller", "Next_function", "next"), home_button()]}

controller = {"name": "Controller", "scripts": [{"class": "cookies_oven_controler_MN", "fields": {
    "red": "Canvas/red", "hand1": "Canvas/hand1", "hand2": "Canvas/hand2", "hand3": "Canvas/hand3",
    "open_door": "Canvas/open", "close_door": "Canvas/close", "btn": "Canvas/OvenSwitch",
    "next": "Canvas/next", "tray": "Canvas/kit/tray", "hand": "Canvas/TrayHand",
    "parent": "Canvas/OvenSlot", "kit": "Canvas/kit", "loading_outer": "Canvas/TimerBar", "FAN": "Canvas/FAN",
    "cooke1": "Canvas/kit/tray/cooke1", "cooke2": "Canvas/kit/tray/cooke2",
    "btn_sprite": ["oven_switch_off", "oven_switch_on"], "baked_cooke": "cookie_baked",
    "level_compelte_particle": "Canvas/LevelComplete",
    "Put_tray_sound": "DoorOpenSnd", "close_the_door_sound": "TinSnd", "OnTheOven_sound": "DoorShutSnd",
    "oven_sound": "FanSnd", "offTheOven_sound": "BellSnd", "OpenTheDoor_sound": "DoorOpenSnd",
    "final_1_sound": "WinSnd", "final_2_sound": "WellDoneSnd"}}]}

write("5-cookies_backing", [canvas, loading(), controller,
    sound("DoorOpenSnd", "oven_door_open", 0.9), sound("DoorShutSnd", "oven_door_shut", 0.9),
    sound("TinSnd", "tin_clink", 0.9), sound("FanSnd", "oven_fan", 0.7, loop=True),
    sound("BellSnd", "bell", 0.9), sound("WinSnd", "sparkle", 0.9), sound("WellDoneSnd", "voice/well_done", 1.0),
    {"name": "Intro", "sound": {"clip": "whoosh", "volume": 0.8, "play_on_start": True}},
] + base_sounds())
