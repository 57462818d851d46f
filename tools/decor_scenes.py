#!/usr/bin/env python3
"""Writes scenes/CakeFace.json and scenes/decoration_cake.json.

The two scenes are grids of many alike buttons, so they are generated here
rather than typed; change the layout here and run this again.
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), 'scenes'))
import level_rewards  # noqa: E402  the level end's reward and the failed panel's buttons

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')

CREAMS = ['cream_%d' % i for i in range(4)]
EARS = ['ear_%d' % i for i in range(10)]
EYES = ['eyes_%d' % i for i in range(6)]
HORNS = ['horns_%d' % i for i in range(7)]
MOUTHS = ['mouth_%d' % i for i in range(6)]
PATTERNS = ['pattern_%d' % i for i in range(5)]
PAWS = ['paw_%d' % i for i in range(5)]
TOPPINGS = ['topping_%d' % i for i in range(7)]
CANDLES = ['candle_%d' % i for i in range(3)]
DECO2 = ['deco2_%d' % i for i in range(3)]
SPRINKLES = ['sprinkle_%d' % i for i in range(7)]
TRAYS = ['tray', 'tray_1', 'tray_2']
GLASSES = ['glass_%d' % i for i in range(3)]
TOYS = ['toy_%d' % i for i in range(3)]


def obj(name, pos=None, **kw):
    o = {'name': name}
    if pos is not None:
        o['position'] = list(pos)
    o.update(kw)
    return o


def image(picture, size, raycast=False, **kw):
    d = {'picture': picture, 'size': list(size)}
    if not raycast:
        d['raycast'] = False
    d.update(kw)
    return d


def pulse(scale=1.08, length=1.2):
    return {'default': 'Pulse', 'states': {'Pulse': {'length': length, 'loop': True, 'tracks': [
        {'property': 'scale', 'keys': [[0, [1, 1]], [length / 2, [scale, scale]], [length, [1, 1]]]}]}}}


def bob(axis, amount, length=0.9, start=(0, 0)):
    x, y = start
    far = [x + amount, y] if axis == 'x' else [x, y + amount]
    return {'default': 'Bob', 'states': {'Bob': {'length': length, 'loop': True, 'tracks': [
        {'property': 'position', 'keys': [[0, [x, y]], [length / 2, far], [length, [x, y]]]}]}}}


def home_button():
    return obj('HomeButton', (-860, 440), image=image('btn_home', (130, 130), raycast=True),
               button={'target': 'Canvas/HomeButton', 'method': 'Home_button'},
               scripts=[{'class': 'home_Script'}])


def score_bar():
    return obj('ScoreBar', (0, 482), active=False, image=image('score_bar_bg', (700, 70)), children=[
        obj('Fill', (0, 0), image=image('score_bar_fill', (681, 51), filled=True, fill_method='horizontal',
                                         fill_amount=1)),
        obj('Star', (180, 30), image=image('star_marker', (84, 84)))])


def hint_badge():
    # Shown in menu mode: the dish to make. It carries no button and does not pulse.
    return obj('AD', (-700, 440), active=False, image=image('hint_bubble', (160, 120)), children=[
        obj('Mark', (0, 10), text={'text': '?', 'size': 72, 'color': '#FF6F9E', 'box': [120, 100]})])


def loading_panel():
    return obj('Loading', active=False, canvas={'order': 100},
               image=image('loader_background', (1920, 1080), raycast=True), children=[
        obj('Mascot', (0, 120), children=[
            obj('Cupcake', image=image('logo_face', (390, 360))),
            obj('Eyes', (0, 37), image=image('logo_eyes', (180, 84)))]),
        obj('LoadingLabel', (0, -200), text={'text': 'Loading...', 'size': 72, 'color': '#7B4DD6',
                                              'box': [800, 110]})])


def failed_panel():
    return obj('FailedPanel', active=False, canvas={'order': 70}, children=[
        obj('Shade', image=image('loader_background', (1920, 1080), raycast=True, color='#FFFFFFE0')),
        obj('Sheet', (0, -10), image=image('panel', (760, 560))),
        obj('Art', (0, 125), image=image('judgesad_1a', (180, 234))),
        obj('Message', (0, -60), text={'text': 'Oh no! Let\'s try again!', 'size': 56, 'color': '#5A2E9E',
                                        'box': [680, 90]}),
        obj('HomeButton', (-130, -190), image=image('btn_home', (150, 150), raycast=True),
            button={'target': 'FailedPanel/HomeButton', 'method': 'Home_button'},
            scripts=[{'class': 'home_Script'}], animation=pulse()),
        # Makes the dish again from the cake choice with a full score.
        obj('retry', (130, -190), image=image('btn_retry', (150, 150), raycast=True),
            scripts=[{'class': 'Level_filed_script', 'fields': {
                'fillAmount': 'Canvas/ScoreBar/Fill', 'star': 'Canvas/ScoreBar/Star',
                'level_filed_panle': 'FailedPanel'}}], animation=pulse())])


def level_end(controller, panel_buttons):
    """The level-complete panel, the star row the reward stars land in, the sparkles."""
    row_scale = 1 / 50.42857
    step = 150 / row_scale
    return obj('LevelEnd', canvas={'order': 80}, children=[
        obj('LevelComplete', active=False, children=[
            obj('Shade', image=image('loader_background', (1920, 1080), raycast=True, color='#FFFFFFD0')),
            obj('Sheet', (0, -90), image=image('panel', (860, 520))),
            obj('Title', (0, 90), text={'text': 'Level complete!', 'size': 80, 'color': '#FF6F9E',
                                          'box': [760, 110]}),
        ] + panel_buttons),
        obj('StarRow', (0, 250), scale=[row_scale, row_scale], children=[
            obj('StarToShow', (-2 * step, 0), active=False, scale=[50.42857, 50.42857],
                image=image('star_full', (150, 150)))]),
        obj('Shiny', (0, 250), active=False,
            particles={'burst': 40, 'rate': 6, 'lifetime': 1.6, 'speed': 260, 'direction': 90, 'spread': 360,
                       'radius': 60, 'gravity': 200, 'start_size': 46, 'end_size': 12,
                       'start_color': '#FFE27A', 'end_color': '#FF9EC4', 'picture': 'star_full', 'max': 120}),
    ])


def level_buttons(controller):
    return [
        obj('LevelList', (-230, -200), image=image('btn_free', (170, 170), raycast=True),
            button={'target': controller, 'method': 'GoBackToSelection'}),
        obj('PanelHome', (0, -200), image=image('btn_home', (150, 150), raycast=True),
            button={'target': 'LevelEnd/LevelComplete/PanelHome', 'method': 'Home_button'},
            scripts=[{'class': 'home_Script'}]),
        obj('NextLevel', (230, -200), image=image('btn_next', (170, 170), raycast=True),
            button={'target': controller, 'method': 'GoToNextLevel'}, animation=pulse()),
    ]


def grid_buttons(pictures, method, target, prefix, size=130, args=None, cols=4, dx=150, dy=150, top=170,
                 ticks=True, pic_size=None):
    out = []
    for k, pic in enumerate(pictures):
        arg = args[k] if args else k
        x = (k % cols - (cols - 1) / 2) * dx
        y = top - (k // cols) * dy
        children = [obj('Tick', (size * 0.36, -size * 0.36), active=False, image=image('tick_badge', (56, 56)))] \
            if ticks else []
        out.append(obj('%s%d' % (prefix, k), (x, y), image=image(pic, pic_size or (size, size), raycast=True),
                       button={'target': target, 'method': method, 'arg': arg}, children=children))
    return out


def coin_bar():
    # The wallet's balance, counted up as the level's coins come in.
    return obj('CoinBar', (720, 465), image=image('coin_bar', (360, 106)), children=[
        obj('CoinIcon', (-128, 2), image=image('coin', (72, 72))),
        obj('CoinText', (36, 2), text={'text': '0', 'size': 46, 'color': '#8A5A00', 'box': [210, 60]})])


def wallet(canvas):
    return obj('Wallet', scripts=[{'class': 'CoinHandler', 'fields': {
        '_CoinBar': canvas + '/CoinBar/CoinIcon', '_CoinText': canvas + '/CoinBar/CoinText'}}])


def sound(name, clip, volume=1.0, **kw):
    d = {'clip': clip, 'volume': volume}
    d.update(kw)
    return obj(name, sound=d)


# ---------------------------------------------------------------- CakeFace

def cake_face():
    ctrl = 'FaceController'
    cats = [  # grid name, pictures, handler, ticks field, tab icon
        ('CreamGrid', CREAMS, 'cream_func', 'cream_tics', 'cream_0'),
        ('EarGrid', EARS, 'ear_func', 'ear_ticks', 'ear_0'),
        ('EyesGrid', EYES, 'eyes_func', 'eyes_ticks', 'eyes_0'),
        ('HornsGrid', HORNS, 'horns_func', 'horns_ticks', 'horns_0'),
        ('MouthGrid', MOUTHS, 'mouth_func', 'mouth_ticks', 'mouth_0'),
        ('PatternGrid', PATTERNS, 'Patten_func', 'patren_ticks', 'pattern_0'),
        ('PawGrid', PAWS, 'paw_func', 'paw_ticks', 'paw_0'),
    ]
    grids = []
    for k, (name, pics, method, _, _) in enumerate(cats):
        size = (150, 75) if name == 'PatternGrid' else None
        rows = (len(pics) + 3) // 4
        h = rows * 150 + 90
        # Top-aligned panels, as tall as their rows.
        grids.append(obj(name, (620, 180 - h / 2), active=(k == 0), image=image('panel', (640, h)),
                         children=grid_buttons(pics, method, ctrl, 'Item', pic_size=size, top=h / 2 - 95)))

    def tabs(name, first, active):
        out = []
        for k in range(first, len(cats)):
            n = len(cats) - first
            x = (k - first - (n - 1) / 2) * 100
            out.append(obj('Tab%d' % k, (x, 0), image=image('tab_round', (96, 96), raycast=True),
                           button={'target': ctrl, 'method': 'MainGrid_items', 'arg': k},
                           children=[obj('Icon', (0, 2), image=image(cats[k][4], (70, 70) if k != 5 else (80, 40)))]))
        return obj(name, (590, 290), active=active, children=out)

    face = obj('Cake', (0, 0), scale=[1.15, 1.15], children=[
        obj('Ears', (0, 204), active=False, image=image('ear_0', (256, 256))),
        obj('Horns', (0, 214), active=False, image=image('horns_0', (230, 230))),
        obj('CakeImage', (0, 0), image=image('cream_0', (512, 512))),
        obj('Cream', (0, 0), active=False, image=image('cream_0', (512, 512)),
            animation={'default': 'Wobble', 'enabled': False, 'states': {'Wobble': {'length': 1.6, 'loop': True,
                       'tracks': [{'property': 'scale', 'keys': [[0, [1, 1]], [0.4, [1.03, 0.97]],
                                                                  [0.8, [1, 1]], [1.2, [0.98, 1.02]],
                                                                  [1.6, [1, 1]]]}]}}}),
        obj('Pattern', (0, 106), active=False, image=image('pattern_0', (448, 224))),
        obj('Eyes', (0, 98), active=False, image=image('eyes_0', (256, 256))),
        obj('Mouth', (0, 82.6), active=False, image=image('mouth_0', (141, 141))),
        obj('Paws', (0, -164.5), active=False, image=image('paw_0', (192, 192))),
    ])
    canvas = obj('Canvas', canvas={'order': 0}, children=[
        obj('Background', image=image('decor_table_bg', (1920, 1080))),
        obj('Stand', (-330, -40), children=[
            obj('Plate', (0, -215), image=image('cake_plate', (760, 380))),
            face,
            obj('Sparkles', (0, 120), particles={'burst': 30, 'rate': 0, 'lifetime': 1.2, 'speed': 320,
                                                 'direction': 90, 'spread': 360, 'radius': 80, 'gravity': 300,
                                                 'start_size': 40, 'end_size': 10, 'start_color': '#FFE27A',
                                                 'end_color': '#FF9EC4', 'picture': 'star_full', 'max': 90}),
        ]),
        tabs('Tabs', 0, False),
        tabs('TabsLevel', 1, False),
    ] + grids + [
        obj('RightHand', (250, -60), image=image('hand_hint', (120, 144)), animation=bob('x', 24, start=(250, -60))),
        obj('LeftHand', (620, 190), active=False, image=image('hand_hint', (110, 132)),
            animation=bob('y', 22, start=(620, 190))),
        obj('NextButton', (840, -440), active=False, image=image('btn_next', (150, 150), raycast=True),
            button={'target': ctrl, 'method': 'Next'}, animation=pulse()),
        obj('NextForThis', (840, -440), active=False, image=image('btn_next', (150, 150), raycast=True),
            button={'target': ctrl, 'method': 'Next_for_thisScene'}),
        obj('NoFace', (-840, -430), image=image('dish_plain', (160, 160), raycast=True),
            button={'target': ctrl, 'method': 'NoFace'}),
        obj('Skip', (-660, -430), active=False, image=image('btn_next', (120, 120), raycast=True),
            button={'target': ctrl, 'method': 'skip'}),
        score_bar(),
        hint_badge(),
        coin_bar(),
        home_button(),
    ])
    objects = [canvas, wallet('Canvas'), failed_panel(), level_end(ctrl, level_buttons(ctrl)), loading_panel(),
               sound('BgMusic', 'bg_music', 0.45, loop=True, play_on_start=True),
               sound('VoicePretty', 'voice/decor_pretty'), sound('VoiceCute', 'voice/decor_cute'),
               sound('VoiceWow', 'voice/decor_wow'), sound('VoiceLovely', 'voice/decor_lovely'),
               sound('VoiceYay', 'voice/decor_yay'), sound('SparkleSound', 'sparkle', 0.8),
               sound('ChoicePop', 'pop', 0.8), sound('TabClick', 'Sound/click2', 0.8)]
    face_path = 'Canvas/Stand/Cake/'
    fields = {
        'cream': face_path + 'Cream', 'ear': face_path + 'Ears', 'eyes': face_path + 'Eyes',
        'horns': face_path + 'Horns', 'mouth': face_path + 'Mouth', 'pattren': face_path + 'Pattern',
        'paw': face_path + 'Paws', 'cake': face_path + 'CakeImage',
        'cream_sprite': CREAMS, 'ear_sprites': EARS, 'eyes_sprite': EYES, 'horns_sprite': HORNS,
        'mouth_sprites': MOUTHS, 'pattren_sprites': PATTERNS, 'paw_sprites': PAWS, 'cake_sprites': CREAMS,
        's1': 'VoicePretty', 's2': 'VoiceCute', 's3': 'VoiceWow', 's4': 'VoiceLovely', 's5': 'VoiceYay',
        'particleSound': 'SparkleSound', 'final_particle': 'Canvas/Stand/Sparkles', 'choice_sound': 'ChoicePop',
        'Main_grid': 'Canvas/Tabs', 'creamGrid': 'Canvas/CreamGrid', 'MaingridFor_level': 'Canvas/TabsLevel',
        'righthand': 'Canvas/RightHand', 'lefthand': 'Canvas/LeftHand', 'Next_btn': 'Canvas/NextButton',
        'next_for_this': 'Canvas/NextForThis', 'Noface': 'Canvas/NoFace', 'Skip_button': 'Canvas/Skip',
        'LoadingBar': 'Canvas/ScoreBar', 'fillbar': 'Canvas/ScoreBar/Fill', 'fillBar': 'Canvas/ScoreBar/Fill',
        'star': 'Canvas/ScoreBar/Star', 'hint_button': 'Canvas/AD', 'level_failed_panel': 'FailedPanel',
        'levelCompleteGrid': 'LevelEnd/LevelComplete', 'StarToShow': 'LevelEnd/StarRow/StarToShow',
        'ShinyParticle': 'LevelEnd/Shiny', 'levelCompleteParticle': 'LevelEnd/Shiny',
        'coin_panle': 'LevelEnd/StarRow', 'Loading': 'Loading', 'loadingCanvace': 'Loading',
        'loadingHandeler_Vorn': '@loader',
    }
    for name, _, _, ticks, _ in cats:
        n = len([c for c in cats if c[0] == name][0][1])
        fields[ticks] = ['Canvas/%s/Item%d/Tick' % (name, k) for k in range(n)]
    objects.append(obj(ctrl, scripts=[
        {'class': 'setting_cake', 'fields': fields},
        {'class': 'cake_Face_Controler', 'fields': {
            'Grids': ['Canvas/' + c[0] for c in cats], 'righthand': 'Canvas/RightHand',
            'lefthand': 'Canvas/LeftHand', 'tab_sound': 'TabClick'}}]))
    return {'scene': 'CakeFace', 'objects': objects}


# ---------------------------------------------------------------- decoration_cake

TRAY_AT = (-1.5, -2.4)   # world place of the tray
CAKE_Y = 140             # cake centre above the tray centre, in tray units (100 = 1 world unit)
CAKE_X = -30


def face_layers(size):
    """The face over a cake of `size` tray units, placed as on the order card."""
    k = size / 512
    parts = [('Ears', 'ear_0', 204, 256, 2), ('Horns', 'horns_0', 214, 230, 2), ('CakeImage', 'cream_0', 0, 512, 3),
             ('Cream', 'cream_0', 0, 512, 4), ('Pattern', 'pattern_0', 106, (448, 224), 5),
             ('Eyes', 'eyes_0', 98, 256, 6), ('Mouth', 'mouth_0', 82.6, 141, 7), ('Paws', 'paw_0', -164.5, 192, 8)]
    out = []
    for name, pic, y, sz, order in parts:
        w, h = sz if isinstance(sz, tuple) else (sz, sz)
        o = obj(name, (0, round(y * k, 1)), sprite={'picture': pic, 'order': order, 'size': [round(w * k), round(h * k)]})
        if name != 'CakeImage':
            o['active'] = False
        out.append(o)
    return out


def piece_template(name, picture):
    # Tagged "Finish": eating knocks these off the cake. They carry no body of
    # their own (the cake's areas have one), so eating can give them a falling one.
    return obj(name, tag='Finish', sprite={'picture': picture, 'order': 11},
               area={'shape': 'circle', 'radius': 0.45}, scripts=[{'class': 'Exit_Chaking_MN'}])


def candle_template(name, picture):
    return obj(name, tag='Finish', area={'shape': 'circle', 'radius': 0.4},
               scripts=[{'class': 'Exit_Chaking_MN'}],
               children=[obj('Picture', (0, 0.42), sprite={'picture': picture, 'order': 11, 'size': [0.96, 1.92]})])


def sprinkle_template(k):
    return obj('sprinkle_%d' % k, (TRAY_AT[0], TRAY_AT[1] + 2.4), children=[
        obj('Scatter', sprite={'picture': 'sprinkle_%d' % k, 'order': 10, 'size': [170, 170]},
            animation={'default': 'Pop', 'states': {'Pop': {'length': 0.3, 'tracks': [
                {'property': 'scale', 'keys': [[0, [0.3, 0.3]], [0.18, [1.12, 1.12]], [0.3, [1, 1]]]}]}}})])


def decoration_cake():
    ctrl = 'DecorationController'
    tray_path = 'tray_with_order'
    cake_path = tray_path + '/CakeBase/'
    cake_poly = [[round(x * 420 / 460), round(y * 420 / 460)] for x, y in
                 [[-120, 184], [120, 184], [189, 120], [189, -150], [120, -200], [-120, -200], [-189, -150], [-189, 120]]]
    tray = obj(tray_path, list(TRAY_AT), scale=[0.01, 0.01], sprite={'picture': 'tray', 'order': 1,
                                                                         'size': [820, 410]},
               area={'shape': 'box', 'size': [820, 410], 'enabled': False}, children=[
        obj('CakeBase', (CAKE_X, CAKE_Y), children=[
            *face_layers(420),
        ]),
        obj('cake', (CAKE_X, CAKE_Y), area={'shape': 'polygon', 'points': cake_poly, 'enabled': False},
            body={'type': 'kinematic'},
            scripts=[{'class': 'toping_placing_MN', 'fields': {
                'prefabe_object': '@topping_piece', 'candle1': '@candle1', 'candle2': '@candle2',
                'candle3': '@candle3', 'cliks': ['Pop', 'Pop2', 'Pop3'], 'hand': 'Canvas/Hand',
                'hand1': 'Canvas/Hand1', 'cake': None}}]),
        obj('deco2_obj_free', (CAKE_X, CAKE_Y), area={'shape': 'box', 'size': [345, 350], 'offset': [0, -8],
                                                'enabled': False},
            body={'type': 'kinematic'},
            scripts=[{'class': 'toping_deco2_MN', 'fields': {
                'prefabe_object': '@topping_piece', 'hand': 'Canvas/Hand', 'hand1': 'Canvas/Hand1',
                'cake': None, 'count': 9}}]),
        obj('deco2_obj', (0, 0)),
        obj('Glass', (262, 40), active=False, sprite={'picture': 'glass_0', 'order': 9, 'size': [124, 174]}),
        obj('Toy', (-330, 10), active=False, sprite={'picture': 'toy_0', 'order': 9, 'size': [150, 150]},
            animation={'default': 'toyAnimation', 'enabled': False, 'states': {'toyAnimation': {
                'length': 0.6, 'tracks': [{'property': 'scale', 'keys': [[0, [0.2, 0.2]], [0.3, [1.15, 1.15]],
                                                                         [0.45, [0.95, 0.95]], [0.6, [1, 1]]]}]}}}),
    ])
    glass_at = [TRAY_AT[0] + 2.62, TRAY_AT[1] + 0.4]
    flying_tray = obj('FlyingTray', list(TRAY_AT), active=False, sprite={'picture': 'tray', 'order': 20,
                                                                          'size': [8.2, 4.1]},
                      scripts=[{'class': 'tray_animation_completation_MN'}],
                      animation={'default': 'Fly', 'states': {'Fly': {'length': 0.45, 'tracks': [
                          {'property': 'position', 'keys': [[0, list(TRAY_AT)]]},
                          {'property': 'scale', 'keys': [[0, [1.2, 1.2]], [0.4, [1, 1]]]},
                          {'property': 'alpha', 'keys': [[0, 0.9], [0.4, 0]]},
                          {'property': 'active', 'keys': [[0, True], [0.44, False]]}],
                          'events': [[0.05, 'Animation_complete_func']]}}})
    flying_glass = obj('FlyingGlass', glass_at, active=False, sprite={'picture': 'glass_0', 'order': 20,
                                                                       'size': [1.24, 1.74]},
                       scripts=[{'class': 'glass_animation_completation_MN'}],
                       animation={'default': 'Fly', 'states': {'Fly': {'length': 0.55, 'tracks': [
                           {'property': 'position', 'keys': [[0, [glass_at[0], 4]], [0.35, glass_at],
                                                             [0.43, [glass_at[0], glass_at[1] + 0.25]],
                                                             [0.5, glass_at]]},
                           {'property': 'active', 'keys': [[0, True], [0.53, False]]}],
                           'events': [[0.5, 'Animation_complete_func']]}}})

    cats = [  # grid, pictures, handler, icon, button args
        ('ToppingGrid', TOPPINGS + CANDLES, 'item_selection', 'topping_0', list(range(7)) + [12, 13, 14]),
        ('Deco2Grid', DECO2, 'Deco2_func', 'deco2_0', None),
        ('SprinkleGrid', SPRINKLES, 'Sprinkles_func', 'sprinkle_0', None),
        ('TrayGrid', TRAYS, 'tray_selection', 'tray', None),
        ('GlassGrid', GLASSES, 'Glass_Selectin', 'glass_0', None),
        ('ToyGrid', TOYS, 'Toy_function', 'toy_0', None),
    ]
    grids = []
    for name, pics, method, _, args in cats:
        sizes = {'TrayGrid': (140, 70), 'GlassGrid': (100, 140)}
        rows = (len(pics) + 2) // 3
        h = rows * 165 + 100
        grids.append(obj(name, (640, 380 - h / 2), active=False, image=image('panel', (540, h)),
                         children=grid_buttons(pics, method, ctrl, 'Item', args=args, cols=3, dx=165, dy=165,
                                               top=h / 2 - 110, pic_size=sizes.get(name))))

    def main_grid(name, active):
        out = []
        for k, c in enumerate(cats):
            icon = (88, 44) if c[0] == 'TrayGrid' else (76, 76)
            out.append(obj('Grid%d' % k, (0, 172 - k * 120), image=image('tab_round', (112, 112), raycast=True),
                           button={'target': ctrl, 'method': 'Selecting_grid', 'arg': k},
                           children=[obj('Icon', (0, 2), image=image(c[3], icon))]))
        return obj(name, (-840, 0), active=active, children=out)

    stars = lambda n: [obj('Star%d' % k, ((k - (n - 1) / 2) * 160, 0), image=image('star_full', (140, 140)))
                       for k in range(n)]

    def rating(name, n):
        return obj(name, (560, 80), active=False, children=stars(n), animation={'default': 'Show', 'states': {
            'Show': {'length': 0.6, 'tracks': [{'property': 'scale', 'keys': [[0, [0.2, 0.2]], [0.35, [1.15, 1.15]],
                                                                              [0.6, [1, 1]]]}]}}})

    canvas = obj('Canvas', canvas={'order': 10}, children=[
        main_grid('MainGridOrder', False), main_grid('MainGridFree', False), main_grid('MainGridMenu', False),
    ] + grids + [
        obj('LeftIndicator', (-690, 95), image=image('arrow_left', (110, 110)),
            animation=bob('x', 26, start=(-690, 95))),
        obj('RightIndicator', (300, 0), active=False, rotation=180, image=image('arrow_left', (110, 110)),
            animation=bob('x', 26, start=(300, 0))),
        obj('Hand', (-90, -160), image=image('hand_hint', (120, 144), enabled=False),
            animation=bob('y', 24, start=(-90, -160))),
        obj('Hand1', (-90, -160), image=image('hand_hint', (120, 144), enabled=False),
            animation=bob('y', 24, start=(-90, -160))),
        obj('Next', (840, -440), active=False, image=image('btn_next', (150, 150), raycast=True),
            button={'target': ctrl, 'method': 'judgeIng_scene'}, animation=pulse()),
        obj('Delete', (330, -440), image=image('btn_undo', (120, 120), raycast=True),
            button={'target': tray_path + '/cake', 'method': 'Destbine'}),
        obj('TapToEat', (0, -360), active=False, image=image('btn_eat', (200, 200), raycast=True),
            button={'target': ctrl, 'method': 'After_eat_next'}, animation=pulse(1.12)),
        score_bar(),
        hint_badge(),
        coin_bar(),
        home_button(),
    ])
    rating_panel = obj('Rating', active=False, canvas={'order': 80}, children=[
        # Beside the cake, so the child sees what was rated.
        obj('Shade', image=image('loader_background', (1920, 1080), raycast=True, color='#FFFFFF50')),
        obj('Sheet', (560, -20), image=image('panel', (640, 520))),
        rating('Excellent', 3), rating('Good', 2), rating('Fair', 1),
        obj('RatingHome', (560, -160), image=image('btn_home', (150, 150), raycast=True),
            button={'target': 'Rating/RatingHome', 'method': 'Home_button'},
            scripts=[{'class': 'home_Script'}], animation=pulse()),
    ])
    win = obj('Win', (TRAY_AT[0], TRAY_AT[1] + 3.3),
              particles={'burst': 36, 'rate': 0, 'lifetime': 1.3, 'speed': 3.2, 'direction': 90, 'spread': 360,
                         'radius': 0.6, 'gravity': 3, 'start_size': 0.4, 'end_size': 0.1, 'start_color': '#FFE27A',
                         'end_color': '#FF9EC4', 'picture': 'star_full', 'max': 120})
    confetti = obj('Confetti', (0, 4.5), active=False,
                   particles={'burst': 60, 'rate': 20, 'duration': 2, 'lifetime': 3, 'speed': 1.5, 'direction': 270,
                              'spread': 120, 'radius': 8, 'gravity': 1.5, 'start_size': 0.35, 'end_size': 0.25,
                              'start_color': '#8FD3FF', 'end_color': '#FF9EC4', 'picture': 'star_full',
                              'max': 200})
    background = obj('Table', (0, 0), sprite={'picture': 'decor_table_bg', 'order': -10, 'size': [17.78, 10]})
    controller_area = {'shape': 'box', 'size': [4.0, 4.3]}
    fields = {
        '_item_grids': ['Canvas/' + c[0] for c in cats],
        'mainGrid': None, 'mainGrid_order': 'Canvas/MainGridOrder', 'mainGrid_freeMode': 'Canvas/MainGridFree',
        'mainGrid_MenuMode': 'Canvas/MainGridMenu', 'Left_indicater': 'Canvas/LeftIndicator',
        'Right_indicater': 'Canvas/RightIndicator', 'panle': None,
        'candy_sprites': TOPPINGS + TOPPINGS[:5] + CANDLES, 'deco2_sprites': DECO2, 'tray_sprites': TRAYS,
        'glass_sprites': GLASSES, 'toy_sprites': TOYS, 'cakeSprites': CREAMS,
        'Particles': ['@sprinkle_%d' % k for k in range(7)],
        'candy_ticks': ['Canvas/ToppingGrid/Item%d/Tick' % k for k in range(7)] + [None] * 5 +
                       ['Canvas/ToppingGrid/Item%d/Tick' % k for k in range(7, 10)],
        'deco1_ticks': ['Canvas/Deco2Grid/Item%d/Tick' % k for k in range(3)],
        'glass_ticks': ['Canvas/GlassGrid/Item%d/Tick' % k for k in range(3)],
        'tray_ticks': ['Canvas/TrayGrid/Item%d/Tick' % k for k in range(3)],
        'toy_ticks': ['Canvas/ToyGrid/Item%d/Tick' % k for k in range(3)],
        'sprinkles_ticks': ['Canvas/SprinkleGrid/Item%d/Tick' % k for k in range(7)],
        'Item_to_genrate_object': '@topping_piece', 'cake': tray_path + '/cake',
        'cake_collider_sprite': tray_path + '/deco2_obj_free', 'cake_collider_sprite_withOrder': tray_path + '/deco2_obj',
        'trya_free': tray_path, 'free_mode_tray': tray_path, 'cake_free_mode': None,
        'deco2': tray_path + '/deco2_obj_free', 'candles': None, 'tray': tray_path,
        'cake_image': cake_path + 'CakeImage', 'cream': cake_path + 'Cream', 'ear': cake_path + 'Ears',
        'eye': cake_path + 'Eyes', 'horns': cake_path + 'Horns', 'mouth': cake_path + 'Mouth',
        'pattren': cake_path + 'Pattern', 'pow': cake_path + 'Paws',
        'cream_sprite': CREAMS, 'ear_sprites': EARS, 'eye_sprites': EYES, 'horns_sprites': HORNS,
        'mouth_sprites': MOUTHS, 'Pattren_sprites': PATTERNS, 'pow_sprites': PAWS,
        'tray_object': 'FlyingTray', 'glass_obect': 'FlyingGlass', 'glass': tray_path + '/Glass',
        'toy_image': tray_path + '/Toy',
        'hand': 'Canvas/Hand', 'hand1': 'Canvas/Hand1', 'hint': None, 'canvas': None, 'hint_hand': None,
        'next': 'Canvas/Next', 'next_sound': 'DoneSound', 'DellBatton': 'Canvas/Delete',
        'dellButton2': 'Canvas/Delete', 'shear_btn': None, 'tap_to_eat': 'Canvas/TapToEat', 'eat_agin': None,
        'Loading_bar': 'Canvas/ScoreBar', 'fillBar': 'Canvas/ScoreBar/Fill', 'star': 'Canvas/ScoreBar/Star',
        'star_bar': None, 'hint_button': 'Canvas/AD', 'levelComplete': 'Rating',
        'Exelent': 'Rating/Excellent', 'good': 'Rating/Good', 'fair': 'Rating/Fair',
        'you_have_done_sound': 'VoiceYouDidIt', 'hummm_sound': 'VoiceHmm', 'thant_was_ok_sound': 'VoiceOkay',
        'level_failed_panel': 'FailedPanel',
        'levelCOmpleteparticle': 'Confetti', 'levelCompletePanle_levelBased': 'LevelEnd/LevelComplete',
        'StarToShow': 'LevelEnd/StarRow/StarToShow', 'ShinyParticle': 'LevelEnd/Shiny',
        'coin_panle': 'LevelEnd/StarRow', 'loadingCanvace': 'Loading', 'loadingHandeler_Vorn': '@loader',
        'Loading': 'Loading',
        'candies_vo': 'VoiceToppings', 'sprinkle_vo': 'VoiceSprinkles', 'glass_vo': 'VoiceDrink',
        'tray_vo': 'VoiceTray', 'particleSound': 'SparkleSound', 'cliks': ['Pop', 'Pop2', 'Pop3'],
        'choice_sound': 'ChoiceClick', 'win': 'Win', 'achivemnt_btn': None, 'Ads_caller': None,
    }
    objects = [background, tray, flying_tray, flying_glass, win, confetti,
               obj(ctrl, (TRAY_AT[0], TRAY_AT[1] + 1.5), area=controller_area,
                   scripts=[{'class': 'decoration_controler_script', 'fields': fields}]),
               canvas, wallet('Canvas'), rating_panel, failed_panel(), level_end(ctrl, level_buttons(ctrl)), loading_panel(),
               sound('BgMusic', 'bg_music', 0.45, loop=True, play_on_start=True),
               sound('Pop', 'pop', 0.9), sound('Pop2', 'decor_pop_2', 0.9), sound('Pop3', 'decor_pop_3', 0.9),
               sound('ChoiceClick', 'Sound/click3', 0.8), sound('DoneSound', 'ding', 0.8),
               sound('SparkleSound', 'sparkle', 0.8),
               sound('VoiceToppings', 'voice/decor_toppings'), sound('VoiceSprinkles', 'voice/decor_sprinkles'),
               sound('VoiceDrink', 'voice/decor_drink'), sound('VoiceTray', 'voice/decor_tray'),
               sound('VoiceYouDidIt', 'voice/decor_you_did_it'), sound('VoiceHmm', 'voice/decor_hmm'),
               sound('VoiceOkay', 'voice/decor_okay')]
    templates = [piece_template('topping_piece', 'topping_0')] + \
        [candle_template('candle%d' % (k + 1), CANDLES[k]) for k in range(3)] + \
        [sprinkle_template(k) for k in range(7)]
    return {'scene': 'decoration_cake', 'objects': objects, 'templates': templates}


def write(doc):
    level_rewards.add_to(doc)
    path = os.path.join(ROOT, 'scenes', doc['scene'] + '.json')
    with open(path, 'w') as f:
        json.dump(doc, f, indent=1)
        f.write('\n')
    print('wrote', os.path.relpath(path, ROOT))


if __name__ == '__main__':
    write(cake_face())
    write(decoration_cake())
