#!/usr/bin/env python3
"""Draws the rating, privacy and share pictures into assets/pictures/ui/ (plain SVG)."""
import pathlib

OUT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "pictures" / "ui"

# The house star (as in star_full), 160 units across, centred on (80, 78).
STAR = ("M91.17,29.63 Q102.34,51.26 126.36,55.2 Q150.38,59.13 133.26,76.44 Q116.14,93.74 119.82,117.8 "
        "Q123.5,141.87 101.75,130.93 Q80,120 58.25,130.93 Q36.5,141.87 40.18,117.8 Q43.86,93.74 26.74,76.44 "
        "Q9.62,59.13 33.64,55.2 Q57.66,51.26 68.83,29.63 Q80,8 91.17,29.63 Z")
GOLD = ('<linearGradient id="gold" gradientUnits="userSpaceOnUse" x1="0" y1="10" x2="0" y2="150">'
        '<stop offset="0" stop-color="#FFF09A"/><stop offset="0.6" stop-color="#FFD24D"/>'
        '<stop offset="1" stop-color="#F5AE2A"/></linearGradient>')


def star(cx, cy, size, rot=0):
    s = size / 160
    return (f'<g transform="translate({cx} {cy}) rotate({rot}) scale({s}) translate(-80 -78)">'
            f'<path d="{STAR}" fill="url(#gold)" stroke="#CC8418" stroke-width="{6 / s * 0.8:.1f}" stroke-linejoin="round"/>'
            '<ellipse cx="56" cy="52" rx="12" ry="8" fill="#FFFFFF" opacity="0.75" transform="rotate(-30 56 52)"/>'
            "</g>")


def heart(cx, cy, r, fill="#FF7FAF", rim="#D9558A"):
    return (f'<path d="M{cx},{cy + r * 0.9} C{cx - r * 1.6},{cy - r * 0.1} {cx - r * 0.9},{cy - r * 1.3} {cx},{cy - r * 0.45} '
            f'C{cx + r * 0.9},{cy - r * 1.3} {cx + r * 1.6},{cy - r * 0.1} {cx},{cy + r * 0.9} Z" fill="{fill}" '
            f'stroke="{rim}" stroke-width="4" stroke-linejoin="round"/>')


def rate_popup_art():
    w, h = 440, 330
    stars = "".join(star(x, y, 62, rot) for x, y, rot in
                    [(100, 92, -16), (160, 58, -8), (220, 46, 0), (280, 58, 8), (340, 92, 16)])
    cake = (
        # plate
        '<ellipse cx="220" cy="300" rx="150" ry="24" fill="#C8B6DA"/>'
        '<ellipse cx="220" cy="294" rx="150" ry="24" fill="#FFFFFF" stroke="#C8B6DA" stroke-width="5"/>'
        # body
        '<path d="M120,190 L120,272 Q220,304 320,272 L320,190 Z" fill="url(#body)" stroke="#E0709E" stroke-width="5" stroke-linejoin="round"/>'
        # top cream with drips
        '<path d="M116,190 Q116,160 220,160 Q324,160 324,190 L324,204 Q312,222 300,204 Q286,230 270,206 '
        'Q252,226 236,206 Q220,232 204,206 Q188,226 172,206 Q156,230 142,204 Q128,222 116,204 Z" '
        'fill="#FFD3E5" stroke="#E0709E" stroke-width="5" stroke-linejoin="round"/>'
        '<ellipse cx="176" cy="176" rx="30" ry="7" fill="#FFFFFF" opacity="0.7"/>'
        # cherry
        '<path d="M222,148 Q226,128 240,120" fill="none" stroke="#5C8A3A" stroke-width="5" stroke-linecap="round"/>'
        '<circle cx="220" cy="152" r="16" fill="#FF6F9E" stroke="#C8487A" stroke-width="5"/>'
        '<ellipse cx="214" cy="146" rx="5" ry="3.5" fill="#FFFFFF" opacity="0.8"/>'
        # face
        '<circle cx="186" cy="238" r="11" fill="#4A2A45"/><circle cx="254" cy="238" r="11" fill="#4A2A45"/>'
        '<circle cx="190" cy="234" r="4" fill="#FFFFFF"/><circle cx="258" cy="234" r="4" fill="#FFFFFF"/>'
        '<circle cx="183" cy="242" r="2" fill="#FFFFFF"/><circle cx="251" cy="242" r="2" fill="#FFFFFF"/>'
        '<path d="M204,256 Q220,274 236,256 Q220,264 204,256 Z" fill="#7A2E52" stroke="#7A2E52" stroke-width="4" stroke-linejoin="round"/>'
        '<ellipse cx="164" cy="254" rx="12" ry="7" fill="#FF9EC4" opacity="0.8"/>'
        '<ellipse cx="276" cy="254" rx="12" ry="7" fill="#FF9EC4" opacity="0.8"/>'
    )
    svg = (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}"><defs>{GOLD}'
        '<linearGradient id="body" gradientUnits="userSpaceOnUse" x1="0" y1="190" x2="0" y2="300">'
        '<stop offset="0" stop-color="#FFB8D4"/><stop offset="1" stop-color="#FF9EC4"/></linearGradient></defs>'
        f"{heart(52, 200, 16)}{heart(392, 196, 14, '#C9A7F2', '#9A78C9')}{heart(70, 270, 10, '#8EE3C8', '#5DB898')}"
        f"{heart(372, 266, 11)}{cake}{stars}</svg>"
    )
    (OUT / "rate_popup_art.svg").write_text(svg)


def btn_rate():
    w, h = 300, 110
    svg = (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}"><defs>{GOLD}'
        '<linearGradient id="pill" gradientUnits="userSpaceOnUse" x1="0" y1="8" x2="0" y2="100">'
        '<stop offset="0" stop-color="#FFB0CF"/><stop offset="0.55" stop-color="#FF7FAF"/>'
        '<stop offset="1" stop-color="#F06A9E"/></linearGradient></defs>'
        '<rect x="6" y="12" width="288" height="90" rx="45" fill="#C8487A"/>'
        '<rect x="6" y="6" width="288" height="90" rx="45" fill="url(#pill)" stroke="#D9558A" stroke-width="5"/>'
        '<ellipse cx="90" cy="24" rx="60" ry="9" fill="#FFFFFF" opacity="0.45"/>'
        f"{star(58, 52, 72)}</svg>"
    )
    (OUT / "btn_rate.svg").write_text(svg)


def privacy_card_art():
    w, h = 220, 240
    svg = (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}"><defs>'
        '<linearGradient id="shield" gradientUnits="userSpaceOnUse" x1="0" y1="14" x2="0" y2="226">'
        '<stop offset="0" stop-color="#B9F0DC"/><stop offset="0.6" stop-color="#8EE3C8"/>'
        '<stop offset="1" stop-color="#6FD3B2"/></linearGradient></defs>'
        '<path d="M110,20 Q150,40 196,40 Q200,150 110,222 Q20,150 24,40 Q70,40 110,20 Z" fill="#5DB898"/>'
        '<path d="M110,14 Q150,34 196,34 Q200,144 110,216 Q20,144 24,34 Q70,34 110,14 Z" fill="url(#shield)" '
        'stroke="#4FA886" stroke-width="6" stroke-linejoin="round"/>'
        '<ellipse cx="70" cy="58" rx="26" ry="10" fill="#FFFFFF" opacity="0.6" transform="rotate(-20 70 58)"/>'
        # padlock
        '<path d="M84,108 L84,88 Q84,62 110,62 Q136,62 136,88 L136,108" fill="none" stroke="#B9A3D9" stroke-width="16" stroke-linecap="round"/>'
        '<path d="M84,108 L84,88 Q84,62 110,62 Q136,62 136,88 L136,108" fill="none" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round"/>'
        '<rect x="70" y="104" width="80" height="66" rx="16" fill="#FFF8EC" stroke="#C8B6DA" stroke-width="5"/>'
        f"{heart(110, 134, 14)}</svg>"
    )
    (OUT / "privacy_card_art.svg").write_text(svg)


def btn_share():
    size = 200
    c, r = 100, 86
    svg = (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}"><defs>'
        f'<linearGradient id="g" gradientUnits="userSpaceOnUse" x1="0" y1="{c - r}" x2="0" y2="{c + r}">'
        '<stop offset="0" stop-color="#C4E8FF"/><stop offset="0.55" stop-color="#7CCBFF"/>'
        '<stop offset="1" stop-color="#6AB8EE"/></linearGradient></defs>'
        f'<circle cx="{c}" cy="{c + 6}" r="{r}" fill="#4E97C9"/>'
        f'<circle cx="{c}" cy="{c}" r="{r}" fill="url(#g)" stroke="#5A9FD0" stroke-width="6"/>'
        '<path d="M38.08,78.8 A64.5,64.5 0 0 1 161.92,78.8 Q100,57.3 38.08,78.8 Z" fill="#FFFFFF" opacity="0.35"/>'
        # camera
        '<rect x="46" y="72" width="108" height="76" rx="18" fill="#FFFFFF" stroke="#4E8FBF" stroke-width="6" stroke-linejoin="round"/>'
        '<path d="M76,72 L84,58 L116,58 L124,72 Z" fill="#FFFFFF" stroke="#4E8FBF" stroke-width="6" stroke-linejoin="round"/>'
        '<circle cx="100" cy="110" r="24" fill="#C9A7F2" stroke="#4E8FBF" stroke-width="6"/>'
        '<circle cx="92" cy="102" r="7" fill="#FFFFFF" opacity="0.85"/>'
        '<circle cx="138" cy="86" r="6" fill="#FF9EC4"/>'
        "</svg>"
    )
    (OUT / "btn_share.svg").write_text(svg)


def main():
    rate_popup_art()
    btn_rate()
    privacy_card_art()
    btn_share()


if __name__ == "__main__":
    main()
