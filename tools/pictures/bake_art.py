#!/usr/bin/env python3
"""Draws the oven and cream pictures into assets/pictures/bake/ (house style:
flat, rounded, outlines a darker shade of each fill, white highlights).
Run it again only to change them; the SVGs are committed."""
import colorsys
import os

OUT = os.path.join(os.path.dirname(__file__), '..', '..', 'assets', 'pictures', 'bake')

# Per flavour (0 strawberry, 1 chocolate, 2 vanilla, 3 mint): raw batter,
# baked sponge, cream side, cream top (the cream_N cakes' colours).
BATTER = ['#F9B9D0', '#8E5A3E', '#F8E3A0', '#BDEBD3']
SPONGE = ['#F4A9B8', '#7A4A2E', '#EDC27A', '#A9DDB6']
CREAM_SIDE = ['#FFA6C9', '#9A6142', '#FFE07A', '#A6EBCF']
CREAM_TOP = ['#FFD3E5', '#BE8660', '#FFF4C2', '#D6F9EA']
CRUST = '#E3A55E'


def dark(hexcol):
    r, g, b = (int(hexcol[i:i + 2], 16) / 255 for i in (1, 3, 5))
    h, l, s = colorsys.rgb_to_hls(r, g, b)
    r, g, b = colorsys.hls_to_rgb(h, l * 0.74, s * 0.74)
    return '#%02X%02X%02X' % (round(r * 255), round(g * 255), round(b * 255))


def light(hexcol, k=0.45):
    r, g, b = (int(hexcol[i:i + 2], 16) for i in (1, 3, 5))
    return '#%02X%02X%02X' % tuple(round(c + (255 - c) * k) for c in (r, g, b))


def svg(name, w, h, body, defs=''):
    d = '<defs>%s</defs>' % defs if defs else ''
    text = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s%s</svg>\n'
            % (w, h, w, h, d, body))
    with open(os.path.join(OUT, name + '.svg'), 'w') as f:
        f.write(text)


def vgrad(gid, x1, y1, x2, y2, stops):
    s = ''.join('<stop offset="%g" stop-color="%s"%s/>' % (o, c, '' if a is None else ' stop-opacity="%g"' % a)
                for o, c, a in stops)
    return ('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%g" y1="%g" x2="%g" y2="%g">%s</linearGradient>'
            % (gid, x1, y1, x2, y2, s))


def rgrad(gid, cx, cy, r, stops):
    s = ''.join('<stop offset="%g" stop-color="%s" stop-opacity="%g"/>' % (o, c, a) for o, c, a in stops)
    return '<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%g" cy="%g" r="%g">%s</radialGradient>' % (
        gid, cx, cy, r, s)


ST = ' stroke-linejoin="round" stroke-linecap="round"'


def shape(tag, attrs, fill, stroke=None, sw=5, extra=''):
    a = ' '.join('%s="%s"' % kv for kv in attrs.items())
    s = ' stroke="%s" stroke-width="%g"%s' % (stroke or dark(fill), sw, ST) if stroke != 'none' else ''
    return '<%s %s fill="%s"%s%s/>' % (tag, a, fill, s, extra)


def shine(cx, cy, rx, ry, rot=-15, op=0.55):
    return '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#FFFFFF" opacity="%g" transform="rotate(%g %g %g)"/>' % (
        cx, cy, rx, ry, op, rot, cx, cy)


def background():
    defs = vgrad('wall', 0, 0, 0, 760, [(0, '#FFF1E2', None), (1, '#FFDCC2', None)])
    defs += vgrad('top', 0, 740, 0, 800, [(0, '#F2C79C', None), (1, '#E3AE7E', None)])
    b = '<rect x="0" y="0" width="1920" height="1080" fill="url(#wall)"/>'
    # Soft mint tiles behind the counter.
    for row in range(4):
        for col in range(16):
            x = col * 124 + (62 if row % 2 else 0) - 40
            y = 470 + row * 72
            b += '<rect x="%d" y="%d" width="112" height="62" rx="14" fill="#D9F5EA" stroke="#B5E6D3" stroke-width="4"/>' % (x, y)
    # A shelf with jars, top right.
    b += shape('rect', {'x': 1340, 'y': 300, 'width': 520, 'height': 26, 'rx': 12}, '#D9A070')
    for i, (c, hgt) in enumerate([('#FF9EC4', 120), ('#FFE27A', 96), ('#8EE3C8', 132), ('#8FD3FF', 104)]):
        x = 1380 + i * 120
        b += shape('rect', {'x': x, 'y': 300 - hgt, 'width': 88, 'height': hgt, 'rx': 22}, light(c, 0.55), sw=5)
        b += shape('rect', {'x': x - 4, 'y': 300 - hgt - 18, 'width': 96, 'height': 26, 'rx': 10}, c, sw=5)
        b += shine(x + 26, 300 - hgt + 34, 10, 26, 0, 0.6)
    # The counter top and its front.
    b += '<rect x="0" y="760" width="1920" height="320" fill="#FFD7AE"/>'
    for i in range(9):
        b += '<rect x="%d" y="812" width="190" height="236" rx="22" fill="#FFE3C4" stroke="#EDBB8B" stroke-width="6"/>' % (20 + i * 212)
        b += '<circle cx="%d" cy="836" r="9" fill="#D9A070"/>' % (115 + i * 212)
    b += '<rect x="-10" y="740" width="1940" height="60" rx="24" fill="url(#top)" stroke="#C98E5E" stroke-width="7"/>'
    b += '<rect x="30" y="752" width="1860" height="10" rx="5" fill="#FFFFFF" opacity="0.45"/>'
    svg('bake_bg', 1920, 1080, b, defs)


def oven():
    defs = vgrad('body', 0, 0, 0, 720, [(0, '#FFB3D1', None), (1, '#FF8FB8', None)])
    defs += vgrad('hole', 0, 200, 0, 640, [(0, '#5A3A55', None), (1, '#7A5070', None)])
    b = shape('rect', {'x': 20, 'y': 20, 'width': 760, 'height': 680, 'rx': 60}, 'url(#body)', '#E0709E', 8)
    b += shine(150, 70, 90, 18, -4, 0.5)
    # Control strip with two little dials (the real switch is its own picture).
    b += shape('rect', {'x': 60, 'y': 50, 'width': 680, 'height': 110, 'rx': 34}, '#FFF4E0', '#D9C2A0', 6)
    for x in (130, 230):
        b += shape('circle', {'cx': x, 'cy': 105, 'r': 30}, '#C9A7F2', sw=5)
        b += '<rect x="%d" y="82" width="8" height="24" rx="4" fill="#FFFFFF"/>' % (x - 4)
    b += shape('rect', {'x': 300, 'y': 88, 'width': 180, 'height': 34, 'rx': 17}, '#FFE27A', sw=5)
    # The oven's inside, with a rack.
    b += shape('rect', {'x': 100, 'y': 190, 'width': 600, 'height': 460, 'rx': 40}, 'url(#hole)', '#4A2A45', 7)
    b += '<path d="M130,560 L670,560" stroke="#C8B6DA" stroke-width="10"' + ST + '/>'
    for x in range(160, 660, 60):
        b += '<path d="M%d,560 L%d,600" stroke="#B9A3D9" stroke-width="6"%s/>' % (x, x - 10, ST)
    b += '<path d="M130,240 Q400,220 670,240" fill="none" stroke="#FFFFFF" stroke-width="5" opacity="0.18"' + ST + '/>'
    # Feet.
    for x in (90, 650):
        b += shape('rect', {'x': x, 'y': 690, 'width': 60, 'height': 24, 'rx': 10}, '#C9A7F2', sw=4)
    svg('oven_body', 800, 720, b, defs)


def door_closed():
    defs = vgrad('door', 0, 0, 0, 460, [(0, '#FFC7DD', None), (1, '#FF9EC4', None)])
    frame = ('M54,10 L566,10 Q610,10 610,54 L610,416 Q610,460 566,460 L54,460 Q10,460 10,416 L10,54 Q10,10 54,10 Z '
             'M106,100 Q70,100 70,136 L70,384 Q70,420 106,420 L514,420 Q550,420 550,384 L550,136 Q550,100 514,100 Z')
    b = shape('path', {'d': frame, 'fill-rule': 'evenodd'}, 'url(#door)', '#E0709E', 7)
    # The handle along the top.
    b += shape('rect', {'x': 120, 'y': 34, 'width': 380, 'height': 36, 'rx': 18}, '#FFD24D', sw=5)
    b += '<rect x="140" y="42" width="200" height="10" rx="5" fill="#FFFFFF" opacity="0.6"/>'
    # The window: see-through glass with two shine stripes.
    b += shape('rect', {'x': 70, 'y': 100, 'width': 480, 'height': 320, 'rx': 36}, '#8FD3FF', '#C8B6DA', 8,
               ' fill-opacity="0.18"')
    b += '<path d="M120,380 L250,130" stroke="#FFFFFF" stroke-width="22" opacity="0.35"' + ST + '/>'
    b += '<path d="M190,390 L280,220" stroke="#FFFFFF" stroke-width="10" opacity="0.3"' + ST + '/>'
    svg('oven_door_closed', 620, 470, b, defs)


def door_open():
    defs = vgrad('door', 0, 0, 0, 170, [(0, '#FFB3D1', None), (1, '#FF8FB8', None)])
    b = shape('path', {'d': 'M60,14 L560,14 L610,150 Q610,160 598,160 L22,160 Q10,160 10,150 Z'}, 'url(#door)',
              '#E0709E', 7)
    b += shape('path', {'d': 'M110,34 L510,34 L540,112 L80,112 Z'}, '#8FD3FF', '#C8B6DA', 6, ' fill-opacity="0.4"')
    b += shape('rect', {'x': 160, 'y': 128, 'width': 300, 'height': 22, 'rx': 11}, '#FFD24D', sw=4)
    b += '<path d="M140,96 L200,46" stroke="#FFFFFF" stroke-width="10" opacity="0.4"' + ST + '/>'
    svg('oven_door_open', 620, 170, b, defs)


def glow():
    defs = rgrad('g', 290, 230, 280, [(0, '#FFB04D', 0.75), (0.55, '#FF6F5E', 0.45), (1, '#FF6F9E', 0)])
    svg('oven_glow', 580, 460, '<rect x="0" y="0" width="580" height="460" rx="60" fill="url(#g)"/>', defs)


def switch(name, on):
    b = shape('circle', {'cx': 90, 'cy': 90, 'r': 78}, '#FFF4E0', '#D9C2A0', 6)
    b += shape('circle', {'cx': 90, 'cy': 90, 'r': 56}, '#BE98F0' if not on else '#52D3A0', sw=6)
    ang = -135 if not on else -45
    b += '<g transform="rotate(%d 90 90)"><rect x="82" y="34" width="16" height="56" rx="8" fill="#FFFFFF"/></g>' % (ang + 90)
    b += shine(66, 62, 18, 9, -30, 0.55)
    lamp = '#FF7F6E' if on else '#D8CDE6'
    b += shape('circle', {'cx': 150, 'cy': 28, 'r': 17}, lamp, sw=4)
    if on:
        b += '<circle cx="145" cy="23" r="5" fill="#FFFFFF" opacity="0.8"/>'
    svg(name, 180, 180, b)


def tin():
    defs = vgrad('tin', 0, 0, 420, 0, [(0, '#C4B3D8', None), (0.3, '#F1EAF8', None), (0.7, '#DCCFEB', None),
                                      (1, '#B9A3D9', None)])
    b = shape('path', {'d': 'M20,30 L400,30 L370,160 Q368,170 356,170 L64,170 Q52,170 50,160 Z'}, 'url(#tin)',
              '#9E86C0', 6)
    b += '<rect x="14" y="18" width="392" height="26" rx="13" fill="#F1EAF8" stroke="#9E86C0" stroke-width="6"/>'
    for x in (90, 170, 250, 330):
        b += '<path d="M%d,60 L%d,150" stroke="#FFFFFF" stroke-width="8" opacity="0.35"%s/>' % (x, x - 6, ST)
    b += shape('circle', {'cx': 210, 'cy': 110, 'r': 22}, '#FF9EC4', sw=4)
    b += '<path d="M200,108 Q210,96 220,108 Q210,124 200,108 Z" fill="#FFFFFF" opacity="0.8"/>'
    svg('cake_tin', 420, 180, b, defs)


def batter(i):
    c = BATTER[i]
    # Level with the tin's rim, so the batter shows above it.
    b = shape('path', {'d': 'M14,96 Q14,56 170,50 Q326,56 326,96 Q170,118 14,96 Z'}, c, sw=5)
    b += shine(110, 70, 44, 9, -3, 0.5)
    for x, y in ((200, 80), (240, 72), (150, 86)):
        b += '<circle cx="%d" cy="%d" r="6" fill="%s" opacity="0.6"/>' % (x, y, light(c, 0.6))
    svg('batter_%d' % i, 340, 160, b)


def baked(i):
    s = SPONGE[i]
    b = shape('path', {'d': 'M12,140 Q14,26 170,18 Q326,26 328,140 Q170,160 12,140 Z'}, s, sw=5)
    b += shape('path', {'d': 'M40,80 Q170,10 300,80 Q250,50 170,48 Q90,50 40,80 Z'}, CRUST, 'none', extra=' opacity="0.55"')
    b += shine(112, 52, 50, 13, -12, 0.5)
    for x, y in ((120, 100), (200, 90), (250, 112), (90, 122), (170, 124)):
        b += '<circle cx="%d" cy="%d" r="5" fill="%s" opacity="0.7"/>' % (x, y, dark(s))
    svg('baked_%d' % i, 340, 160, b)


def tin_spot():
    b = ('<rect x="8" y="8" width="364" height="184" rx="50" fill="#FFFFFF" fill-opacity="0.18" stroke="#FFFFFF" '
         'stroke-width="8" stroke-dasharray="26 18"' + ST + '/>')
    svg('tin_spot', 380, 200, b)


def sponge(i):
    # The bare cake, drawn on the creamed cakes' geometry (top ellipse centre
    # (256,150), radii 210x98; bottom rim (256,380)), so the cream lies over it.
    s = SPONGE[i]
    defs = vgrad('side', 46, 0, 466, 0, [(0, dark(s), None), (0.3, light(s, 0.2), None), (1, dark(s), None)])
    b = shape('path', {'d': 'M46,150 L46,380 A210,98 0 0 0 466,380 L466,150 Z'}, 'url(#side)', dark(s), 5)
    # A jam line between two layers.
    b += '<path d="M48,268 A210,98 0 0 0 464,268" fill="none" stroke="%s" stroke-width="16"%s/>' % (
        '#FF7FAF' if i != 1 else '#FFF4E0', ST)
    for x, y in ((100, 330), (180, 360), (300, 365), (400, 330), (150, 210), (360, 220), (250, 300)):
        b += '<circle cx="%d" cy="%d" r="7" fill="%s" opacity="0.55"/>' % (x, y, dark(s))
    b += shape('ellipse', {'cx': 256, 'cy': 150, 'rx': 210, 'ry': 98}, CRUST if i != 1 else '#8A5636', sw=5)
    b += shape('ellipse', {'cx': 256, 'cy': 156, 'rx': 180, 'ry': 76}, light(s, 0.15), 'none')
    b += shine(170, 110, 50, 14, -12, 0.4)
    svg('sponge_%d' % i, 512, 512, b, defs)


def knife(i):
    c, t = CREAM_SIDE[i], CREAM_TOP[i]
    defs = vgrad('blade', 0, 30, 0, 90, [(0, '#FFFFFF', None), (1, '#D8CDE6', None)])
    b = shape('path', {'d': 'M150,34 L372,34 Q396,34 396,60 Q396,86 372,86 L150,86 Z'}, 'url(#blade)', '#9E86C0', 5)
    b += shape('path', {'d': 'M250,38 Q300,26 350,40 Q392,44 388,62 Q360,80 300,74 Q262,72 250,38 Z'}, t, c, 4)
    b += shine(300, 46, 26, 6, -3, 0.7)
    b += shape('rect', {'x': 8, 'y': 40, 'width': 150, 'height': 40, 'rx': 20}, '#FF9EC4', sw=5)
    b += '<rect x="26" y="48" width="90" height="9" rx="4.5" fill="#FFFFFF" opacity="0.6"/>'
    b += shape('circle', {'cx': 140, 'cy': 60, 'r': 8}, '#FFE27A', sw=3)
    svg('knife_%d' % i, 400, 120, b, defs)


def bowl():
    defs = vgrad('bowl', 0, 60, 0, 200, [(0, '#B9E9FF', None), (1, '#7CCBFF', None)])
    b = shape('path', {'d': 'M14,70 L286,70 Q280,190 150,196 Q20,190 14,70 Z'}, 'url(#bowl)', '#4FA3DC', 6)
    b += shape('ellipse', {'cx': 150, 'cy': 70, 'rx': 138, 'ry': 26}, '#E6F6FF', '#4FA3DC', 6)
    b += shine(70, 120, 14, 34, 20, 0.5)
    b += '<path d="M60,150 Q150,176 240,150" fill="none" stroke="#FFFFFF" stroke-width="8" opacity="0.5"' + ST + '/>'
    svg('cream_bowl', 300, 210, b, defs)


def bowl_cream(i):
    c, t = CREAM_SIDE[i], CREAM_TOP[i]
    b = shape('path', {'d': 'M24,84 Q40,40 90,50 Q110,14 150,26 Q196,8 214,46 Q266,42 276,84 Q150,104 24,84 Z'}, t, c, 5)
    b += '<path d="M100,60 Q150,40 190,58" fill="none" stroke="%s" stroke-width="6" opacity="0.7"%s/>' % (c, ST)
    b += shine(120, 40, 22, 7, -10, 0.7)
    svg('bowl_cream_%d' % i, 300, 110, b)


def stamp():
    # A soft swirl of cream: where a stamp lies, the cream shows.
    b = ('<path d="M64,8 Q92,10 104,30 Q124,40 118,66 Q124,94 100,106 Q84,124 60,118 Q34,124 20,104 '
         'Q2,90 8,62 Q4,34 26,22 Q40,6 64,8 Z" fill="#FFFFFF"/>')
    svg('cream_stamp', 128, 128, b)


def retry():
    b = shape('circle', {'cx': 80, 'cy': 78, 'r': 68}, '#FFBE6B', sw=6)
    b += '<path d="M112,62 A36,36 0 1 0 114,96" fill="none" stroke="#FFFFFF" stroke-width="14"' + ST + '/>'
    b += '<path d="M96,50 L122,56 L116,82 Z" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="6"' + ST + '/>'
    b += shine(52, 42, 18, 9, -30, 0.5)
    svg('btn_retry', 160, 160, b)


def timer_icon():
    b = shape('circle', {'cx': 60, 'cy': 64, 'r': 48}, '#FFF4E0', '#D9A070', 6)
    b += shape('rect', {'x': 48, 'y': 4, 'width': 24, 'height': 14, 'rx': 6}, '#FFBE6B', sw=4)
    b += '<path d="M60,64 L60,34 M60,64 L80,74" stroke="#7A2E52" stroke-width="7"' + ST + '/>'
    b += '<circle cx="60" cy="64" r="6" fill="#7A2E52"/>'
    svg('oven_timer', 120, 120, b)


def main():
    os.makedirs(OUT, exist_ok=True)
    background()
    oven()
    door_closed()
    door_open()
    glow()
    switch('oven_switch_off', False)
    switch('oven_switch_on', True)
    tin()
    tin_spot()
    for i in range(4):
        batter(i)
        baked(i)
        sponge(i)
        knife(i)
        bowl_cream(i)
    bowl()
    stamp()
    retry()
    timer_icon()


if __name__ == '__main__':
    main()
