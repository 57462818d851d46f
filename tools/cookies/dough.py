"""Writes scenes/3-cookies_dough_making.json: the pin rolls the dough ball
into a sheet while it is held on it."""
from common import *

K = "Canvas/Board"
dough = {"name": "dough", "position": [0, -20], "scale": [0.5, 0.6],
         "image": img("dough_sheet", 600, 300, raycast=False),
         "area": {"shape": "box", "size": [560, 280], "kind": "2D"}, "body": {"type": "kinematic"},
         "distortion": {"wave": {"on": False, "amplitude": 0.04, "frequency": 2, "speed": 1.5}},
         "sound": {"clip": "sparkle", "volume": 0.8},
         "animation": {"default": "Roll", "enabled": False, "states": {"Roll": {"length": 4.0, "tracks": [
             {"property": "picture", "keys": [[0, "dough_ball"], [1.2, "dough_sheet"]]},
             {"property": "scale", "keys": [[0, [0.5, 0.6]], [1.2, [0.7, 0.6]], [4.0, [1.1, 1.0]]]}],
             "events": [[4.0, "Next"]]}}},
         "scripts": [{"class": "cookies_next_scene_MN", "fields": {
             "next": "Canvas/Next_btn", "anim": K + "/dough", "roller": K + "/pin",
             "level_complete_particle": K + "/LevelComplete", "level_complete_sound": "LevelCompleteSound"}}]}
pin = {"name": "pin", "position": [560, -330], "rotation": -30, "image": img("rolling_pin", 520, 110),
       "area": {"shape": "box", "size": [500, 100], "kind": "2D"},
       "sound": {"clip": "rolling", "loop": True, "volume": 0.8},
       "scripts": [{"class": "cookies_Drag_MN"},
                   {"class": "rolling_pan_script", "fields": {
                       "thisGameObject": K + "/pin", "otherGameObject": K + "/dough", "hand": K + "/hand",
                       "mixture": "Canvas/Bowl/mixture"}},
                   {"class": "ScaleBtnEffect"}]}
write("3-cookies_dough_making", [
    {"name": "Canvas", "canvas": {"order": 0}, "children": [
        {"name": "Background", "image": img("mixing_bg", 1920, 1080, raycast=False)},
        {"name": "Bowl", "position": [-650, -300], "image": img("mixing_bowl", 400, 272, raycast=False), "children": [
            {"name": "mixture", "position": [0, 76], "image": img("dough_mix", 330, 92, raycast=False),
             "distortion": {"jelly": {"on": False, "amplitude": 0.08, "frequency": 1, "speed": 1.2}}}]},
        {"name": "Board", "position": [120, -200], "image": img("board", 900, 520, raycast=False), "children": [
            dough, pin, hand("hand", [0, 120]), stars("LevelComplete", [0, 0])]},
        next_button("Canvas/Board/dough", "next_func"), home_button()]},
    loading(), sound("LevelCompleteSound", "batter_done", 1.0),
    {"name": "Intro", "sound": {"clip": "whoosh", "volume": 0.8, "play_on_start": True}},
] + base_sounds())
