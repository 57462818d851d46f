#!/usr/bin/env python3
"""Puts the level end's reward and the failed panel's buttons into
scenes/CakeFace.json and scenes/decoration_cake.json, in place.

The level end of both steps: five reward stars, then the big-coin shower
(a pop-up of 5 to 7 big coins with the skill bar), its earned-coin counter
with doubling and a next button, then the level-complete panel with its
puppy. The menu-mode failed panel gets its "watch_ad" button (a reward video)
beside home and retry.

The scene files themselves are the source and are edited by hand; this
file only re-applies these objects to them as they stand. Objects are
replaced by name, so running it again changes nothing, but a hand edit
inside one of these objects is lost unless it is made here too.
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SLOTS = [(-480, -10), (-320, -10), (-160, -10), (0, -10), (160, -10), (320, -10), (480, -10),
         (-400, -170), (-240, -170), (-80, -170)]
PULSE = {"default": "Pulse", "states": {"Pulse": {"length": 1.2, "loop": True, "tracks": [
    {"property": "scale", "keys": [[0, [1, 1]], [0.6, [1.08, 1.08]], [1.2, [1, 1]]]}]}}}
# The cheers of the level-complete panel: one is picked at random.
CHEERS = ["sparkle", "ding", "judge_fanfare", "star_submit", "achievement_unlock", "bell",
          "voice/great_job", "voice/decor_yay", "voice/decor_wow", "voice/decor_you_did_it", "voice/yummy", "sparkle"]


def image(picture, size, raycast=False, **kw):
    d = {"picture": picture, "size": list(size)}
    if not raycast:
        d["raycast"] = False
    d.update(kw)
    return d


def reward_layer():
    """The big coins' pop-up and the counter, above the level end (order 80)."""
    slots = [{"name": "Slot%d" % k, "position": list(p)} for k, p in enumerate(SLOTS)]
    coin_popup = {"name": "CoinPopUp", "active": False, "children": [
        {"name": "Sheet", "image": image("shop_panel", (1300, 800))},
        {"name": "Title", "position": [0, 300], "text": {"text": "Well done!", "size": 72, "color": "#7B4DD6", "box": [700, 100]}},
        # Third child: hidden once the counter opens.
        {"name": "TapHint", "position": [0, 170], "children": [
            {"name": "TapText", "text": {"text": "Tap the coins!", "size": 50, "color": "#5A2E9E", "box": [600, 70]}}]},
        {"name": "Slots", "children": slots},
        {"name": "SkillBarBack", "position": [-40, -300], "image": image("progress_bar_bg", (420, 60)), "children": [
            {"name": "SkillBar", "image": image("progress_bar_fill", (404, 46), filled=True, fill_amount=0)},
            {"name": "SkillStar", "position": [250, 0], "image": image("star_full", (100, 100)), "children": [
                {"name": "SkillStarText", "text": {"text": "", "size": 40, "color": "#8A5A00", "box": [80, 50]},
                 "sound": {"clip": "skill_star"}}]}]},
    ]}
    counter = {"name": "CounterPopUp", "active": False, "scale": [0.2, 0.2], "position": [0, -60], "children": [
        {"name": "CounterSheet", "image": image("panel", (620, 340))},
        {"name": "CounterCoin", "position": [-130, 50], "image": image("coin", (130, 130))},
        {"name": "EarnText", "position": [70, 50], "text": {"text": "0", "size": 96, "color": "#8A5A00", "box": [240, 120]}},
        # Pays the coins of the level once more, once.
        {"name": "Double", "position": [-120, -90], "image": image("btn_double", (130, 130), raycast=True),
         "button": {"target": "Wallet", "script": "CoinHandler", "method": "DoubleTheEarnCoin"}},
        {"name": "RewardNext", "active": False, "scale": [0, 0], "position": [120, -90],
         "image": image("btn_next", (130, 130), raycast=True),
         "button": {"target": "Wallet", "script": "PopUpHandler", "method": "CloseLevelComplete_CoinPopUp"}},
    ]}
    return {"name": "Reward", "canvas": {"order": 85}, "children": [
        # Keeps taps off the level behind; the scene stays in sight.
        {"name": "Blocker", "active": False, "image": {"size": [1920, 1080], "color": "#4B2A6E60"}},
        coin_popup,
        counter,
    ]}


def reward_home():
    # The way home stays open over the reward (the blocker covers the scene's own).
    return {"name": "RewardHome", "position": [-860, 440],
            "image": image("btn_home", (130, 130), raycast=True),
            "button": {"target": "Reward/Blocker/RewardHome", "method": "Home_button"},
            "scripts": [{"class": "home_Script"}]}


def wallet(controller_canvas):
    slots = ["Reward/CoinPopUp/Slots/Slot%d" % k for k in range(len(SLOTS))]
    return {"name": "Wallet", "scripts": [
        {"class": "CoinHandler", "fields": {
            "_CoinPrefeb": "@flying_coin", "_CoinParent": "CoinFlights",
            "_CoinBar": controller_canvas + "/CoinBar/CoinIcon", "_CoinText": controller_canvas + "/CoinBar/CoinText",
            "_StarPrefeb": "@flying_star", "_StarParent": "CoinFlights",
            "_StarBar": "Reward/CoinPopUp/SkillBarBack/SkillStar",
            "_SkillBar": "Reward/CoinPopUp/SkillBarBack/SkillBar", "_SkillBarSkillSet": 10,
            "_SkillStarText": "Reward/CoinPopUp/SkillBarBack/SkillStar/SkillStarText",
            "_LevelCompleteCoinPrefeb": "@big_coin", "_LevelCompleteCoinPos": slots,
            "_PositionIndexHolder": list(range(10)), "_EarnCoinText": "Reward/CounterPopUp/EarnText"}},
        {"class": "PopUpHandler", "fields": {
            "_DisableBtnObj": "Reward/Blocker", "_LevelComplete_CoinPopUp": "Reward/CoinPopUp",
            "LevelComplete_CoinCounterPopUp": "Reward/CounterPopUp", "_NextBtn": "Reward/CounterPopUp/RewardNext"}},
        # Plays the praise ("WelDonMy", "CelClapping") by sound object name.
        {"class": "SoundHalper"}]}


def sounds():
    out = [{"name": "CountCoinSnd", "sound": {"clip": "coin_count", "volume": 0.8}},
           {"name": "WelDonMy", "sound": {"clip": "voice/well_done", "volume": 1.0}},
           {"name": "CelClapping", "sound": {"clip": "clapping", "volume": 0.8}},
           {"name": "COINSOUND", "sound": {"clip": "coin_tick", "volume": 0.7}},
           {"name": "DropCoinSnd", "sound": {"clip": "coin_drop", "volume": 0.8}}]
    out += [{"name": "particle%d" % (k + 1), "sound": {"clip": clip, "volume": 0.8}} for k, clip in enumerate(CHEERS)]
    return out


def puppy():
    """Peeks in beside the level-complete panel's sheet and bounces to its size."""
    return {"name": "Puppy", "position": [-560, -40], "scale": [0.3, 0.3],
            "image": image("puppy_happy", (230, 230)),
            "scripts": [{"class": "LevelCompleteManager", "fields": {
                "_PuppyObj": "LevelEnd/LevelComplete/Puppy",
                "_PuppySprt1": ["puppy_happy", "puppy_cheer", "puppy_happy", "puppy_cheer"],
                "_PuppySprt2": ["puppy_wink", "puppy_cheer", "puppy_happy"]}}]}


def failed_buttons(children):
    """Home, watch a video to go on with half the score, retry."""
    by_name = {c["name"]: c for c in children}
    # A little higher than before, clear of the sheet's dashed border.
    by_name["HomeButton"]["position"] = [-220, -175]
    by_name["retry"]["position"] = [220, -175]
    retry_fields = by_name["retry"]["scripts"][0]["fields"]
    watch = {"name": "watch_ad", "position": [0, -175], "image": image("btn_video", (150, 150), raycast=True),
             "scripts": [{"class": "Level_filed_script", "fields": dict(retry_fields)}], "animation": PULSE}
    out = [c for c in children if c["name"] != "watch_ad"]
    out.insert(out.index(by_name["retry"]), watch)
    return out


def replace_root(objects, obj, before=None):
    names = [o["name"] for o in objects]
    if obj["name"] in names:
        objects[names.index(obj["name"])] = obj
    elif before in names:
        objects.insert(names.index(before), obj)
    else:
        objects.append(obj)


def add_to(doc):
    objects = doc["objects"]
    by_name = {o["name"]: o for o in objects}
    canvas = "Canvas"
    layer = reward_layer()
    layer["children"][0]["children"] = [reward_home()]
    replace_root(objects, layer, before="Loading")
    replace_root(objects, {"name": "CoinFlights", "canvas": {"order": 90}}, before="Loading")
    replace_root(objects, wallet(canvas))
    for s in sounds():
        replace_root(objects, s)
    complete = next(c for c in by_name["LevelEnd"]["children"] if c["name"] == "LevelComplete")
    kids = [c for c in complete["children"] if c["name"] != "Puppy"]
    titles = [i for i, c in enumerate(kids) if c["name"] == "Title"]
    kids.insert(titles[0] + 1 if titles else len(kids), puppy())
    complete["children"] = kids
    by_name["FailedPanel"]["children"] = failed_buttons(by_name["FailedPanel"]["children"])
    return doc


def main():
    for scene in ("CakeFace", "decoration_cake"):
        path = os.path.join(ROOT, "scenes", scene + ".json")
        with open(path) as f:
            doc = json.load(f)
        add_to(doc)
        with open(path, "w") as f:
            json.dump(doc, f, indent=1)
            f.write("\n")
        print("wrote", os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main()
