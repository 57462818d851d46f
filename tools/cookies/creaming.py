"""Writes scenes/6-cookies_creeming.json: a cream is chosen from the grid,
then the spatula spreads it over the baked cookie."""
from common import *

tap = {"class": "TapSound", "fields": {"sound": "Sndclick"}}


def spr(picture, w, h, order, **kw):
    d = {"picture": picture, "size": [w, h], "order": order}
    d.update(kw)
    return d


grid = {"name": "CreamGrid", "position": [-640, 0], "image": img("panel", 560, 600, raycast=False),
        "children": [{"name": f"Cream{i}", "position": [(-130, 130)[i % 2], (110, -150)[i // 2]],
                      "image": img(f"cookie_cream_{i}", 215, 215),
                      "button": {"target": "CreamChoice", "method": "cupCake_Selection_Func", "arg": i},
                      "scripts": [dict(tap)]} for i in range(4)]}

canvas = {"name": "Canvas", "canvas": {"order": 0}, "children": [
    grid,
    {"name": "Bowl", "position": [640, -300], "image": img("cream_bowl", 300, 210, raycast=False), "children": [
        {"name": "BowlCream", "position": [0, 75], "image": img("bowl_cream_0", 300, 110, raycast=False)}]},
    {"name": "tool", "position": [600, -110], "rotation": 20, "image": img("knife_0", 400, 120),
     "area": {"shape": "box", "size": [400, 120], "kind": "2D"},
     "scripts": [{"class": "cookies_Drag_MN"}, {"class": "ScaleBtnEffect"},
                 {"class": "cookies_knife_MN", "fields": {"hand": None}}]},
    next_button("CreamController", "Next_func"), home_button()]}

area = {"name": "CookieArea", "position": [0.6, -0.6], "area": {"shape": "box", "size": [3.7, 3.7], "kind": "2D"},
        "scripts": [{"class": "cookies_MaskDetect_MN", "fields": {
            "prefa": "@stamp", "mask": None, "ParentObj": "Stamps", "knifeObj": None,
            "Next_btn": "Canvas/Next_btn", "tool": "Canvas/tool", "cup": "Canvas/Bowl",
            "cream": "CookieCream", "level_complete_particle": "WinStars", "grid": "Canvas/CreamGrid",
            "drag_tool_sound": "SpreadSnd", "win_sound": "WinSnd", "win_sound1": "WellDoneSnd"}}]}

objects = [
    {"name": "Backdrop", "sprite": spr("bake_bg", 17.78, 10, -20)},
    {"name": "Plate", "position": [0.6, -1.3], "sprite": spr("cake_plate", 6.4, 3.2, 0)},
    {"name": "BakedCookie", "position": [0.6, -0.6], "sprite": spr("cookie_baked", 4.4, 4.4, 1)},
    {"name": "CookieCream", "position": [0.6, -0.6], "sprite": spr("cookie_cream_0", 4.3, 4.3, 2, mask="inside")},
    {"name": "Stamps", "scale": [0.025, 0.025, 1]},
    area,
    {"name": "WinStars", "position": [0.6, 0.4], "particles": {
        "rate": 0, "lifetime": 1.4, "speed": 6, "direction": 90, "spread": 80, "gravity": 6,
        "start_size": 0.6, "end_size": 0.36, "start_color": "#ffffff", "end_color": "#ffffff00",
        "picture": "star_full", "max": 60, "play_on_start": False, "burst": 40, "duration": 0.2}},
    canvas, loading(),
    {"name": "CreamChoice", "scripts": [{"class": "cookies_selection_script_MN", "fields": {
        "cup": "Canvas/Bowl/BowlCream", "tool": "Canvas/tool", "creem": "CookieCream",
        "cup_sprites": [f"bowl_cream_{i}" for i in range(4)], "tool_sprites": [f"knife_{i}" for i in range(4)],
        "creem_sprites": [f"cookie_cream_{i}" for i in range(4)], "content": None, "hand": None}}]},
    {"name": "CreamController", "scripts": [{"class": "cookies_creaming_MN"}]},
    sound("SpreadSnd", "cream_spread", 0.7), sound("WinSnd", "sparkle", 0.9),
    sound("WellDoneSnd", "voice/well_done", 1.0),
    {"name": "Intro", "sound": {"clip": "whoosh", "volume": 0.8, "play_on_start": True}},
] + base_sounds()
import json, os
path = os.path.join(ROOT, "scenes", "6-cookies_creeming.json")
with open(path, "w") as f:
    json.dump({"scene": "6-cookies_creeming", "objects": objects,
               "templates": [{"name": "stamp", "mask": {"picture": "cream_stamp", "shape": "circle", "size": [1, 1]}}]},
              f, indent=1)
    f.write("\n")
