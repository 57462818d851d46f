#!/usr/bin/env python3
"""Draws the parents' corner pictures into assets/pictures/ui/ (plain SVG)."""
import pathlib

OUT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "pictures" / "ui"


def round_button(name, size, fill_top, fill, fill_bottom, rim, shade, glyph):
    c = size / 2
    r = size * 0.425
    svg = (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}">'
        f'<defs><linearGradient id="g" gradientUnits="userSpaceOnUse" x1="0" y1="{c - r}" x2="0" y2="{c + r}">'
        f'<stop offset="0" stop-color="{fill_top}"/><stop offset="0.55" stop-color="{fill}"/>'
        f'<stop offset="1" stop-color="{fill_bottom}"/></linearGradient></defs>'
        f'<circle cx="{c}" cy="{c + 3}" r="{r}" fill="{shade}"/>'
        f'<circle cx="{c}" cy="{c}" r="{r}" fill="url(#g)" stroke="{rim}" stroke-width="5" stroke-linejoin="round"/>'
        f'<ellipse cx="{c - r * 0.35}" cy="{c - r * 0.5}" rx="{r * 0.38}" ry="{r * 0.2}" fill="#FFFFFF" opacity="0.55"/>'
        f"{glyph}</svg>"
    )
    (OUT / f"{name}.svg").write_text(svg)


def bar(x1, y1, x2, y2, rim, w=22):
    return (f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{rim}" stroke-width="{w + 8}" stroke-linecap="round"/>'
            f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="#FFFFFF" stroke-width="{w}" stroke-linecap="round"/>')


def toggle(name, on):
    w, h = 200, 110
    fill, rim = ("#52D3A0", "#3D9C76") if on else ("#D9CCE6", "#A189B8")
    knob_x = 145 if on else 55
    svg = (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
        f'<rect x="8" y="13" width="184" height="88" rx="44" fill="{rim}"/>'
        f'<rect x="8" y="8" width="184" height="88" rx="44" fill="{fill}" stroke="{rim}" stroke-width="5"/>'
        f'<ellipse cx="60" cy="28" rx="34" ry="9" fill="#FFFFFF" opacity="0.45"/>'
        f'<circle cx="{knob_x}" cy="52" r="34" fill="#FFFFFF" stroke="#B9A3D9" stroke-width="5"/>'
        f'<ellipse cx="{knob_x - 10}" cy="40" rx="12" ry="7" fill="#FFF4E0" opacity="0.85"/>'
        "</svg>"
    )
    (OUT / f"{name}.svg").write_text(svg)


def main():
    lilac = ("#E3CFFA", "#BE98F0", "#AE86E2", "#8954CE", "#7A48BD")
    round_button("btn_minus", 160, *lilac, bar(50, 80, 110, 80, "#8954CE"))
    round_button("btn_plus", 160, *lilac, bar(50, 80, 110, 80, "#8954CE") + bar(80, 50, 80, 110, "#8954CE"))
    # The grown-up button: a small cream disc with a lilac key, quiet enough
    # not to call a child.
    key = ('<circle cx="52" cy="64" r="17" fill="none" stroke="#8954CE" stroke-width="9"/>'
           '<path d="M68,64 L100,64 M90,64 L90,78 M80,64 L80,74" fill="none" stroke="#8954CE" stroke-width="9" '
           'stroke-linecap="round" stroke-linejoin="round"/>')
    round_button("btn_grownup", 128, "#FFFDF6", "#FFF4E0", "#F3E4C8", "#C8B6DA", "#B9A3D9", key)
    # A key of the gate's keypad: the figure is drawn on it by the game.
    round_button("gate_key", 160, "#FFFDF6", "#FFF8EC", "#F3E4C8", "#C8B6DA", "#B9A3D9", "")
    toggle("toggle_on", True)
    toggle("toggle_off", False)


if __name__ == "__main__":
    main()
