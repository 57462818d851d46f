"""Writes scenes/4_cookies_sahping.json. The dough, the ring and the tray
are world pictures (the ring's places are world positions); the ring rests
in a holder scaled to 1/100, so its local rest (488, 10) lies at the right
of the board."""
from common import *


def spr(picture, w, h, order, shown=True):
    d = {"picture": picture, "size": [w, h], "order": order}
    if not shown:
        d["enabled"] = False
    return d


def world_hand(name, pos):
    return {"name": name, "position": pos, "rotation": 180, "sprite": spr("hand_hint", 1.0, 1.2, 20, False),
            "animation": bob()}


ring = {"name": "ring", "position": [488, 10], "sprite": spr("ring_cutter", 200, 200, 10),
        "area": {"shape": "box", "size": [190, 190], "kind": "2D"},
        "animation": {"default": "Press", "enabled": False, "states": {"Press": {"length": 0.5, "tracks": [
            {"property": "scale", "keys": [[0, [1, 1]], [0.25, [0.86, 0.86]], [0.5, [1, 1]]]}]}}},
        "scripts": [{"class": "cookies_Drag_MN"}, {"class": "ScaleBtnEffect"}, {"class": "cookies_ring_collision_script_MN", "fields": {
            "thisGameObject": "RingRest/ring", "otherGameObject": "dough_spot",
            "hand": "hand", "hand1": "hand1", "hand2": "hand2",
            "dough1": "dough_spot/dough1", "dough2": "dough_spot/dough2", "tray": "tray",
            "next": "Canvas/Next_btn", "Level_complete_particle": "LevelComplete",
            "place_the_ring": "PlaceSnd", "making_sound": "CutSnd",
            "level_complete_sound": "LevelCompleteSound", "level_complete_sound1": "WellDoneSnd"}}]}

write("4_cookies_sahping", [
    {"name": "Backdrop", "sprite": spr("mixing_bg", 17.78, 10, -20)},
    {"name": "Board", "position": [0, -0.4], "sprite": spr("board", 10, 5.8, -10)},
    {"name": "dough_spot", "position": [0.1, 0.7], "sprite": spr("dough_sheet", 6.4, 3.2, 0),
     "area": {"shape": "box", "size": [5.6, 2.6], "kind": "2D"}, "body": {"type": "kinematic"},
     "children": [
         {"name": "dough1", "position": [-1.4, 0], "sprite": spr("cookie_raw", 1.7, 1.7, 2, False)},
         {"name": "dough2", "position": [1.4, 0], "sprite": spr("cookie_raw", 1.7, 1.7, 2, False)}]},
    {"name": "tray", "position": [0.1, 0.7], "sprite": spr("cookie_tray", 6.6, 2.75, 1, False)},
    {"name": "RingRest", "scale": [0.01, 0.01], "children": [ring]},
    world_hand("hand", [4.9, 1.6]), world_hand("hand1", [-1.3, 1.9]), world_hand("hand2", [1.5, 1.9]),
    {"name": "LevelComplete", "position": [0, 0.5], "particles": {
        "rate": 0, "lifetime": 1.4, "speed": 6, "direction": 90, "spread": 80, "gravity": 6,
        "start_size": 0.6, "end_size": 0.36, "start_color": "#ffffff", "end_color": "#ffffff00",
        "picture": "star_full", "max": 60, "play_on_start": False, "burst": 40, "duration": 0.2}},
    {"name": "Canvas", "canvas": {"order": 0}, "children": [
        next_button("RingRest/ring", "Next_function"), home_button()]},
    loading(),
    sound("PlaceSnd", "pop"), sound("CutSnd", "cookie_cut", 0.9), sound("LevelCompleteSound", "batter_done", 1.0),
    sound("WellDoneSnd", "voice/well_done", 1.0),
    {"name": "Intro", "sound": {"clip": "whoosh", "volume": 0.8, "play_on_start": True}},
] + base_sounds())
