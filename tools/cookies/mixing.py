"""Writes scenes/2-cookies_mixing.json: the props slide in one at a time to
the stage beside the bowl (433, 0 in the stage holder's frame)."""
from common import *

C = "Canvas/Kitchen"
S = C + "/Stage"
B = C + "/bowl"
OFF = [1500, 0]


def prop(name, picture, w, h, scripts, children=(), snd=None, **extra):
    o = {"name": name, "position": OFF, "image": img(picture, w, h),
         "area": {"shape": "box", "size": [w * 0.9, h * 0.9], "kind": "2D"},
         "scripts": [{"class": "cookies_Drag_MN"}] + scripts, "children": list(children)}
    if snd:
        o["sound"] = {"clip": snd, "volume": 0.8}
    o.update(extra)
    return o


def in_bowl(name, picture, w, h, y, clip=None, loop=True, hidden=False):
    o = {"name": name, "position": [0, y], "scale": [0, 0], "image": img(picture, w, h, raycast=False)}
    if hidden:
        o["scale"] = [1, 1]
        o["image"]["enabled"] = False
    if clip:
        o["sound"] = {"clip": clip, "loop": loop, "volume": 0.8}
    return o


tilt = {"class": "mobile_controler_cookies_MN"}
kitchen = {"name": "Kitchen", "children": [
    {"name": "bowl", "position": [0, -230], "image": img("mixing_bowl", 400, 272),
     "area": {"shape": "box", "size": [380, 240], "kind": "2D"}, "body": {"type": "kinematic"},
     "sound": {"clip": "plop", "volume": 0.8},
     "children": [
         in_bowl("flour_in_bowl", "flour_heap", 300, 90, 70, "sugar_shake"),
         in_bowl("milk_in_bowl", "bowl_milk", 310, 64, 62, "pour"),
         in_bowl("water_in_bowl", "bowl_water", 310, 68, 66, "pour"),
         in_bowl("butter_in_bowl", "butter_lump", 120, 80, 84, "plop", loop=False, hidden=True),
         in_bowl("suger_in_bowl", "brown_sugar_heap", 260, 70, 86, "sugar_shake"),
         in_bowl("egg_in_bowl", "egg_yolk", 110, 82, 96, "crack", loop=False, hidden=True),
         {"name": "anim", "position": [0, 76], "image": img("dough_mix", 330, 92, raycast=False, enabled=False),
          "animation": {"default": "Mix", "enabled": False, "states": {"Mix": {"length": 0.6, "loop": True, "tracks": [
              {"property": "scale", "keys": [[0, [1, 1]], [0.3, [1.06, 0.94]], [0.6, [1, 1]]]},
              {"property": "rotation", "keys": [[0, -3], [0.3, 3], [0.6, -3]]}]}}}},
     ]},
    {"name": "Stage", "position": [-60, -100], "children": [
        prop("flour", "flour_bag", 200, 246, [
            {"class": "cookies_flour_working", "fields": {"thisGameObject": S + "/flour"}}, tilt],
            [stream("flour_particles", [-90, 110], "puff", 200, 30, 40)], snd="whoosh"),
        prop("milk", "milk_pack", 150, 244, [
            {"class": "cookies_milk_working", "fields": {"thisGameObject": S + "/milk"}}, dict(tilt, enabled=False)],
            [stream("milk_particle", [-60, 118], "drop_milk", 200)]),
        prop("water", "water_jug", 200, 250, [
            {"class": "cookies_water_working", "fields": {"thisGameObject": S + "/water"}}, dict(tilt, enabled=False)],
            [{"name": "water_in_jug", "position": [-6, -40], "image": img("water_level", 150, 165, raycast=False)},
             stream("water_particle", [-80, 110], "drop_milk", 200)]),
        prop("butter", "butter_stick", 180, 110, [
            {"class": "cookies_butter_script_MN", "fields": {"thisGameObject": S + "/butter", "suger": S + "/suger"}}],
            snd="plop", animation={"default": "Melt", "enabled": False, "states": {"Melt": {"length": 1.2, "tracks": [
                {"property": "scale", "keys": [[0, [1, 1]], [1.2, [0.4, 0.4]]]},
                {"property": "alpha", "keys": [[0, 1], [1.2, 0]]}]}}}),
        prop("suger", "brown_sugar_bag", 200, 250, [
            {"class": "cookies_brown_suger_script_MN", "fields": {
                "thisGameObject": S + "/suger", "brown_suger": S + "/suger/brown_suger", "egg": S + "/egg",
                "suger_particles": S + "/suger/suger_particles"}}],
            [{"name": "brown_suger", "position": [0, 100], "image": img("brown_sugar_heap", 150, 40, raycast=False)},
             stream("suger_particles", [-40, 120], "sugar_grain_brown", 230, 50, 20)], snd="whoosh"),
        prop("egg", "egg", 100, 128, [
            {"class": "cookies_egg_script_MN", "fields": {
                "thisGameObject": S + "/egg", "egg_in_bowl": B + "/egg_in_bowl", "roller": S + "/roller",
                "otherGameObject": B}}], snd="whoosh",
             animation={"enabled": False, "states": {
                 "eggMove": {"length": 0.5, "tracks": [{"property": "rotation", "keys": [[0, -12], [0.25, 12], [0.5, 0]]}]},
                 "egg_click_animation": {"length": 0.8, "tracks": [
                     {"property": "picture", "keys": [[0, "egg"], [0.2, "egg_cracked"]]},
                     {"property": "alpha", "keys": [[0, 1], [0.5, 1], [0.8, 0]]}]}}}),
        prop("roller", "hand_mixer", 220, 273, [
            {"class": "cookies_grinder_script_MN", "fields": {
                "thisGameObject": S + "/roller", "anim": B + "/anim",
                "grinder_sprites": ["hand_mixer", "hand_mixer_on"]}}], snd="mix"),
    ]},
    {"name": "tiled_icon", "position": [330, 170], "image": img("tilt_icon", 140, 140, raycast=False, enabled=False),
     "animation": {"default": "Rock", "states": {"Rock": {"length": 1.4, "loop": True, "tracks": [
         {"property": "rotation", "keys": [[0, 0], [0.7, 20], [1.4, 0]]}]}}}},
    hand("hand", [60, -40]),
    stars("LevelComplete", [0, -150]),
]}
kitchen["children"][1]["children"][6]["sound"]["loop"] = True

controller = {"name": "Controller", "sound": {"clip": "whoosh", "volume": 0.8}, "scripts": [{
    "class": "cookies_Mixing_controler_MN", "fields": {
        "Flour": S + "/flour", "milk": S + "/milk", "water": S + "/water", "butter": S + "/butter",
        "suger": S + "/suger", "bowl": B,
        "flour_in_bowl": B + "/flour_in_bowl", "milk_in_bowl": B + "/milk_in_bowl",
        "water_in_bowl": B + "/water_in_bowl", "butter_in_bowl": B + "/butter_in_bowl",
        "suger_in_bowl": B + "/suger_in_bowl", "water_in_jug": S + "/water/water_in_jug",
        "water_layer": "water_level_low", "hand": C + "/hand", "tiled_icon": C + "/tiled_icon",
        "flour_particles": S + "/flour/flour_particles", "milk_particle": S + "/milk/milk_particle",
        "water_particle": S + "/water/water_particle", "level_complete_particle": C + "/LevelComplete",
        "milk_sound": "milk_sound", "add_water_sound": "add_water_sound", "add_chees_sound": "add_chees_sound",
        "Next_btn": "Canvas/Next_btn", "win_sound": "LevelCompleteSound"}}]}

write("2-cookies_mixing", [
    {"name": "Canvas", "canvas": {"order": 0}, "children": [
        {"name": "Background", "image": img("mixing_bg", 1920, 1080, raycast=False)},
        kitchen, next_button("Controller", "Next"), home_button()]},
    loading(), controller,
    sound("milk_sound", "pop"), sound("add_water_sound", "pop"), sound("add_chees_sound", "pop"),
    sound("LevelCompleteSound", "batter_done", 1.0),
] + base_sounds())
