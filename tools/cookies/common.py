"""Pieces every cookies scene shares: the canvas with its background and home
button, the hint hand, the next button, the cheer burst and the sound
objects. Each scene script builds its objects with these and writes
scenes/<name>.json."""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")


def img(picture, w, h, **kw):
    d = {"picture": picture, "size": [w, h]}
    d.update(kw)
    return d


def bob(scale=1.12):
    return {"default": "Bob", "states": {"Bob": {"length": 1.0, "loop": True, "tracks": [
        {"property": "scale", "keys": [[0, [1, 1]], [0.5, [scale, scale]], [1.0, [1, 1]]]}]}}}


def hand(name, pos, rotation=180, shown=False):
    return {"name": name, "position": pos, "rotation": rotation,
            "image": img("hand_hint", 120, 144, raycast=False, enabled=shown), "animation": bob()}


def next_button(target, method, name="Next_btn", pos=(800, -420)):
    return {"name": name, "active": False, "position": list(pos), "image": img("btn_next", 170, 170),
            "button": {"target": target, "method": method}, "animation": bob()}


def home_button():
    return {"name": "HomeButton", "position": [-860, 440], "image": img("btn_home", 130, 130),
            "button": {"target": "Canvas/HomeButton", "method": "Home_button"},
            "scripts": [{"class": "home_Script"}, {"class": "TapSound", "fields": {"sound": "Sndclick"}}]}


def stars(name, pos=(0, 0), burst=40):
    return {"name": name, "position": list(pos), "particles": {
        "rate": 0, "lifetime": 1.4, "speed": 600, "direction": 90, "spread": 80, "gravity": 600,
        "start_size": 60, "end_size": 36.0, "start_color": "#ffffff", "end_color": "#ffffff00",
        "picture": "star_full", "max": 60, "play_on_start": False, "burst": burst, "duration": 0.2}}


def stream(name, pos, picture, direction=250, rate=40, size=30):
    return {"name": name, "position": list(pos), "particles": {
        "rate": rate, "lifetime": 0.9, "speed": 200, "direction": direction, "spread": 18, "gravity": 700,
        "start_size": size, "end_size": size * 0.6, "start_color": "#ffffff", "end_color": "#ffffff00",
        "picture": picture, "max": 120, "play_on_start": False}}


def sound(name, clip, volume=0.8, loop=False):
    d = {"clip": clip, "volume": volume}
    if loop:
        d["loop"] = True
    return {"name": name, "sound": d}


def loading():
    return {"name": "Loading", "active": False, "canvas": {"order": 100},
            "image": img("loader_background", 1920, 1080)}


def base_sounds():
    return [
        {"name": "BgMusic", "sound": {"clip": "bg_music", "loop": True, "play_on_start": True, "volume": 0.45}},
        sound("Sndclick", "Sound/click1"),
        {"name": "Sounds", "scripts": [{"class": "SoundHalper"}]},
    ]


def write(scene, objects):
    path = os.path.join(ROOT, "scenes", scene + ".json")
    with open(path, "w") as f:
        json.dump({"scene": scene, "objects": objects}, f, indent=1)
        f.write("\n")
