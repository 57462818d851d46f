#!/usr/bin/env python3
"""Writes scenes/levelSelecion.json: the level ladder, its coin locks and the
coin bar, shop and unlock pop-up it shares with the main menu."""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
menu = json.load(open(os.path.join(ROOT, "scenes/MainMene.json")))
by_name = {o["name"]: o for o in menu["objects"]}
menu_canvas = {c["name"]: c for c in by_name["Canvas"]["children"]}

COLS, ROWS = 5, 5
XS = [-640, -320, 0, 320, 640]
YS = [330, 140, -50, -240, -430]
# Levels the child may buy ahead of the ladder, and their prices.
COIN_LOCKS = {9: 100, 14: 150, 19: 200}

levels = []
for i in range(COLS * ROWS):
    row, col = divmod(i, COLS)
    x = XS[col] if row % 2 == 0 else XS[COLS - 1 - col]
    children = [
        # Child 0: the lock. It covers the stone, so a tap on a level not yet
        # reached is answered; it shrinks away when the level opens.
        {"name": f"Locked{i + 1}", "image": {"size": [150, 150], "color": "#FFFFFF00"},
         "button": {"target": "LevelDirector", "method": "Locked_level", "arg": i},
         "children": [{"name": "Lock", "position": [52, -46], "image": {"picture": "lock", "size": [62, 62], "raycast": False}}]},
        {"name": "Number", "position": [0, -2], "text": {"text": str(i + 1), "size": 76, "color": "#5A2E9E", "box": [150, 90]}},
    ]
    if i in COIN_LOCKS:
        price = COIN_LOCKS[i]
        children.append({
            "name": f"CoinLockLevel{i + 1}", "position": [0, -80],
            "image": {"picture": "coin_bar", "size": [160, 56]},
            "button": {"target": f"Canvas/Ladder/Level{i + 1}/CoinLockLevel{i + 1}", "method": "OpenPopUp_Withou_shape"},
            "scripts": [{"class": "LevelLock", "fields": {"_CoinToUnlock": price}}],
            "children": [
                {"name": "Coin", "position": [-50, 0], "image": {"picture": "coin", "size": [50, 50], "raycast": False}},
                {"name": "Price", "position": [20, 0], "text": {"text": str(price), "size": 38, "color": "#8A5A00", "box": [100, 50]}},
            ]})
    levels.append({
        "name": f"Level{i + 1}", "position": [x, YS[row]],
        "image": {"picture": "level_locked", "size": [150, 150]},
        "button": {"target": "LevelDirector", "method": "Select_level", "arg": i},
        "children": children})

canvas = {"name": "Canvas", "canvas": {"order": 0}, "children": [
    {"name": "Background", "image": {"picture": "ladder_bg", "size": [1920, 1080], "raycast": False}},
    {"name": "TitleSign", "position": [0, 462], "image": {"picture": "panel", "size": [620, 110], "raycast": False},
     "children": [{"name": "Title", "text": {"text": "Pick a level!", "size": 60, "color": "#7B4DD6", "box": [580, 90]}}]},
    {"name": "Ladder", "children": levels},
    menu_canvas["CoinBar"],
    {"name": "HomeButton", "position": [860, 455], "image": {"picture": "btn_home", "size": [130, 130]},
     "button": {"target": "LevelDirector", "method": "Home_button"}},
]}
# The coin bar stands top left, as on the main menu.

unlock = {"name": "UnlockLayer", "canvas": {"order": 6}, "children": [
    {"name": "UnlockPopUp", "active": False, "children": [
        {"name": "Blocker", "image": {"size": [1920, 1080], "color": "#4B2A6EA0"}},
        {"name": "Sheet", "image": {"picture": "shop_panel", "size": [820, 560], "raycast": False}},
        {"name": "Art", "position": [0, 150], "image": {"picture": "lock", "size": [150, 150], "raycast": False}},
        {"name": "PriceText", "position": [0, 10], "text": {"text": "Unlock Item With 100", "size": 48, "color": "#7B4DD6", "box": [700, 70]}},
        {"name": "PriceCoin", "position": [0, -70], "image": {"picture": "coin", "size": [80, 80], "raycast": False}},
        {"name": "OkButton", "position": [-130, -190], "image": {"picture": "btn_yes", "size": [130, 130]},
         "button": {"target": "UnlockPopUpHandler", "method": "ClosePopUp"}},
        {"name": "ReturnButton", "position": [130, -190], "image": {"picture": "btn_no", "size": [130, 130]},
         "button": {"target": "UnlockPopUpHandler", "method": "ClosePopUp"}},
    ]}]}

scene = {"scene": "levelSelecion", "objects": [
    canvas,
    unlock,
    by_name["ShopLayer"],
    by_name["CoinFlights"],
    {"name": "UnlockPopUpHandler", "scripts": [{"class": "UnlockLevelWithCoin", "fields": {
        "_PopUp": "UnlockLayer/UnlockPopUp", "_CoinText": "UnlockLayer/UnlockPopUp/PriceText",
        "_OkBtn": "UnlockLayer/UnlockPopUp/OkButton", "_ReturnBtn": "UnlockLayer/UnlockPopUp/ReturnButton"}}]},
    by_name["Wallet"],
    {"name": "BgMusic", "sound": {"clip": "bg_music", "loop": True, "play_on_start": True, "volume": 0.5}},
    by_name["Sndclick"],
    {"name": "LevelClick", "sound": {"clip": "level_pick", "volume": 0.9}},
    {"name": "LockOpenSnd", "sound": {"clip": "lock_open", "volume": 0.9}},
    {"name": "LevelLockedSnd", "sound": {"clip": "level_locked", "volume": 0.8}},
    by_name["CountCoinSnd1"], by_name["COINSOUND"], by_name["DropCoinSnd"], by_name["ShopOpenSnd"],
    # Last, so the ladder settles the buttons after every lock has started.
    {"name": "LevelDirector", "scripts": [
        {"class": "SoundHalper"},
        {"class": "LevelSelection", "fields": {
            "levels": [f"Canvas/Ladder/Level{i + 1}" for i in range(COLS * ROWS)],
            "perched_level_images": ["level_passed"] * (COLS * ROWS),
            "newUnLock_level_images": ["level_new"] * (COLS * ROWS),
            "clickSound": "LevelClick", "lockedSound": "LevelLockedSnd"}},
        {"class": "home_Script"}]},
]}

with open(os.path.join(ROOT, "scenes/levelSelecion.json"), "w") as f:
    json.dump(scene, f, indent=1)
    f.write("\n")
