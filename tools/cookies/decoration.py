"""Writes scenes/7-cookies_decoration.json: toppings, sprinkles and plates
for the creamed cookie, then the finished plate with its reward."""
from common import *

tap = {"class": "TapSound", "fields": {"sound": "Sndclick"}}
COOKIE = [1.6, -0.6]


def spr(picture, w, h, order, **kw):
    d = {"picture": picture, "size": [w, h], "order": order}
    d.update(kw)
    return d


def button(name, pos, picture, w, h, method, arg=None, target="Decorator"):
    b = {"target": target, "method": method}
    if arg is not None:
        b["arg"] = arg
    return {"name": name, "position": pos, "image": img(picture, w, h), "button": b, "scripts": [dict(tap)]}


def grid(name, pictures, method, shown, size=150):
    cells = []
    for i, p in enumerate(pictures):
        x = (-170, 0, 170)[i % 3]
        y = (120, -80, -280)[i // 3]
        cells.append(button(f"{name}{i}", [x, y], p, size, size if "plate" not in p and "tray" not in p else size // 2,
                            method, i))
    return {"name": name, "active": shown, "position": [0, -40], "children": cells}


toppings = [f"topping_{i}" for i in range(6)]
sprinkles = [f"sprinkle_{i}" for i in range(6)]
plates = ["cake_plate", "tray", "tray_1", "tray_2"]

panel = {"name": "Panel", "position": [-620, -60], "image": img("panel", 580, 760, raycast=False), "children": [
    {"name": "Tabs", "position": [0, 300], "children": [
        {"name": "TabDeco", "position": [-170, 0], "image": img("tab_round", 130, 130),
         "button": {"target": "Decorator", "method": "Grid_selection", "arg": 0}, "scripts": [dict(tap)],
         "children": [{"name": "Icon", "image": img("topping_0", 90, 90, raycast=False)}]},
        {"name": "TabSprinkle", "position": [0, 0], "image": img("tab_round", 130, 130),
         "button": {"target": "Decorator", "method": "Grid_selection", "arg": 1}, "scripts": [dict(tap)],
         "children": [{"name": "Icon", "image": img("sprinkle_0", 100, 100, raycast=False)}]},
        {"name": "TabPlate", "position": [170, 0], "image": img("tab_round", 130, 130),
         "button": {"target": "Decorator", "method": "Grid_selection", "arg": 2}, "scripts": [dict(tap)],
         "children": [{"name": "Icon", "image": img("cake_plate", 110, 55, raycast=False)}]}]},
    grid("DecoGrid", toppings, "Deco", True),
    grid("SprinkleGrid", sprinkles, "Sprinkles_func", False),
    grid("PlateGrid", plates, "Plates", False, 160)]}

hint_layer = {"name": "HintLayer", "children": [
    # A tap anywhere around the pop-up closes it too.
    {"name": "Shade", "image": img("loader_background", 1920, 1080, color="#00000066"),
     "button": {"target": "Decorator", "method": "Crose"}, "scripts": [dict(tap)]},
    {"name": "HintPanel", "image": img("panel", 700, 620, raycast=False), "children": [
        {"name": "HintCookie", "position": [0, 40], "image": img("cookie_cream_0", 300, 300, raycast=False)},
        {"name": "HintTopping", "position": [0, 60], "image": img("topping_0", 110, 110, raycast=False)},
        {"name": "HintSprinkle", "position": [0, 40], "image": img("sprinkle_0", 260, 260, raycast=False)},
        button("HintClose", [0, -230], "btn_next", 150, 150, "Crose")]}]}

served = {"name": "Served", "active": False, "children": [
    {"name": "PlateHome", "position": [-620, -60], "image": img("btn_home", 300, 300),
     "button": {"target": "Canvas/Served/PlateHome", "method": "Home_button"},
     "scripts": [{"class": "home_Script"}, dict(tap)], "animation": bob(1.08)}]}

canvas = {"name": "Canvas", "canvas": {"order": 0}, "children": [
    panel,
    button("Delete", [-100, -380], "btn_undo", 140, 140, "destbine"),
    dict(button("Done", [800, -420], "btn_next", 170, 170, "Finish_plate"), active=False, animation=bob()),
    {"name": "CoinBar", "position": [720, 465], "image": img("coin_bar", 360, 106, raycast=False), "children": [
        {"name": "CoinIcon", "position": [-128, 2], "image": img("coin", 72, 72, raycast=False)},
        {"name": "CoinText", "position": [36, 2], "text": {"text": "0", "size": 46, "color": "#8A5A00", "box": [210, 60]}}]},
    served, home_button(), hint_layer]}

decorator = {"name": "Decorator", "position": COOKIE, "area": {"shape": "box", "size": [4.2, 4.2], "kind": "2D", "enabled": False},
             "scripts": [{"class": "cookies_decoration_controler_MN", "fields": {
                 "deco": "Deco", "creem": "Cream", "hand": "CookieHand", "plate": "Plate",
                 "first_plate": "Canvas/Panel/Tabs/TabPlate/Icon",
                 "hint": "Canvas/HintLayer/HintPanel", "canvas": "Canvas/HintLayer",
                 "deco_sprites": toppings, "creem_sprites": [f"cookie_cream_{i}" for i in range(4)],
                 "plate_sprits": plates,
                 "_grids": ["Canvas/Panel/DecoGrid", "Canvas/Panel/SprinkleGrid", "Canvas/Panel/PlateGrid"],
                 "Particles": [f"@burst{i}" for i in range(6)],
                 "first_sprinkle_voiceover": "SprinkleVoice", "first_plate_voiceOver": "PlateVoice",
                 "first_candy_voiceOver": "CandyVoice", "paritcle": "WinStars",
                 "done_button": "Canvas/Done", "served": "Canvas/Served", "served_sound": "ServedSnd",
                 "tools": ["Canvas/Panel", "Canvas/Delete"]}}]}

objects = [
    {"name": "Backdrop", "sprite": spr("decor_table_bg", 17.78, 10, -20)},
    {"name": "Plate", "position": [COOKIE[0], COOKIE[1] - 0.9], "sprite": spr("cake_plate", 7.0, 3.5, 0),
     "animation": {"default": "Pop", "enabled": False, "states": {"Pop": {"length": 0.4, "tracks": [
         {"property": "scale", "keys": [[0, [0.8, 0.8]], [0.25, [1.08, 1.08]], [0.4, [1, 1]]]}]}}}},
    {"name": "Cookie", "position": COOKIE, "sprite": spr("cookie_baked", 4.4, 4.4, 1)},
    {"name": "Cream", "position": COOKIE, "sprite": spr("cookie_cream_0", 4.3, 4.3, 2)},
    {"name": "Deco", "active": False, "position": [COOKIE[0], COOKIE[1] + 0.2], "sprite": spr("topping_0", 1.7, 1.7, 200)},
    decorator,
    {"name": "CookieHand", "position": [COOKIE[0] + 0.5, COOKIE[1] + 1.2], "rotation": 180,
     "sprite": spr("hand_hint", 1.0, 1.2, 300, enabled=False), "animation": bob()},
    {"name": "WinStars", "position": [COOKIE[0], COOKIE[1] + 1.0], "particles": {
        "rate": 0, "lifetime": 1.4, "speed": 6, "direction": 90, "spread": 80, "gravity": 6,
        "start_size": 0.6, "end_size": 0.36, "start_color": "#ffffff", "end_color": "#ffffff00",
        "picture": "star_full", "max": 60, "play_on_start": False, "burst": 40, "duration": 0.2}},
    canvas, loading(),
    {"name": "Wallet", "scripts": [{"class": "CoinHandler", "fields": {
        "_CoinBar": "Canvas/CoinBar/CoinIcon", "_CoinText": "Canvas/CoinBar/CoinText"}}]},
    sound("CountCoinSnd1", "coin_count", 0.9),
    sound("SprinkleVoice", "voice/decor_sprinkles", 1.0), sound("PlateVoice", "voice/decor_pretty", 1.0),
    sound("CandyVoice", "voice/decor_yay", 1.0), sound("ServedSnd", "cookies_done", 1.0),
    {"name": "Intro", "sound": {"clip": "voice/decor_toppings", "volume": 1.0, "play_on_start": True}},
] + base_sounds()
templates = [{"name": f"burst{i}", "position": COOKIE, "sprite": spr(f"sprinkle_{i}", 3.4, 3.4, 3),
              "sound": {"clip": "plop", "volume": 0.7}} for i in range(6)]
import json, os
with open(os.path.join(ROOT, "scenes", "7-cookies_decoration.json"), "w") as f:
    json.dump({"scene": "7-cookies_decoration", "objects": objects, "templates": templates}, f, indent=1)
    f.write("\n")
