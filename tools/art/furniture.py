"""Per-category templates of the catalogue's furniture and wardrobe pieces.

Each category has one drawing function that takes a variant (a small dict of palette, pattern
and shape choices) and a canvas size shared by every item of the category, so that any item can
replace another in the same place. The room props that stand for a category (the living room's
TV, the kitchen's fridge, ...) are drawn by the same templates with the category's first variant.
"""

import math

from artkit import tone, fmt, rounded_rect_path, soft_star_path, heart_path, ring_points


def _sparkle(doc, cx, cy, r, fill="#FFFFFF"):
    d = "M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ" % tuple(fmt(v) for v in (
        cx, cy - r, cx + r * 0.2, cy - r * 0.2, cx + r, cy, cx + r * 0.2, cy + r * 0.2, cx, cy + r,
        cx - r * 0.2, cy + r * 0.2, cx - r, cy, cx - r * 0.2, cy - r * 0.2, cx, cy - r))
    doc.flat("path", fill, d=d)


def _shine(doc, x, y, w, h):
    """Two diagonal glints on glass or a screen."""
    doc.add('<path d="M%s %sL%s %sL%s %sL%s %sZ" fill="#FFFFFF" opacity="0.35"/>' % tuple(fmt(v) for v in (
        x + w * 0.12, y + h * 0.9, x + w * 0.5, y + h * 0.1, x + w * 0.62, y + h * 0.1, x + w * 0.24, y + h * 0.9)))
    doc.add('<path d="M%s %sL%s %sL%s %sL%s %sZ" fill="#FFFFFF" opacity="0.25"/>' % tuple(fmt(v) for v in (
        x + w * 0.32, y + h * 0.9, x + w * 0.7, y + h * 0.1, x + w * 0.75, y + h * 0.1, x + w * 0.37, y + h * 0.9)))


# ---------------------------------------------------------------------------------------------
# Living room
# ---------------------------------------------------------------------------------------------

TV_SIZE = (400, 340)


def draw_tv(doc, v):
    style = v["style"]
    case, screen = v["case"], v.get("screen", "night")
    if style == "box":
        doc.stroke("M200 86L140 14M200 86L262 22", "stone", width=7)
        doc.shape("circle", "cherry", line=5, cx=140, cy=14, r=9)
        doc.shape("circle", "cherry", line=5, cx=262, cy=22, r=9)
        doc.shape("rect", case, x=96, y=300, width=40, height=30, rx=8)
        doc.shape("rect", case, x=264, y=300, width=40, height=30, rx=8)
        doc.shape("rect", case, x=40, y=80, width=320, height=230, rx=40)
        doc.shape("rect", screen, line=6, x=70, y=108, width=206, height=170, rx=34)
        _shine(doc, 70, 108, 206, 170)
        for cy in (140, 190):
            doc.shape("circle", "apricot", line=5, cx=318, cy=cy, r=16)
        doc.shape("rect", "stone", line=4, x=298, y=232, width=40, height=36, rx=6)
    elif style == "flat":
        doc.shape("rect", case, x=150, y=300, width=100, height=26, rx=12)
        doc.shape("rect", case, x=186, y=270, width=28, height=40, rx=6)
        doc.shape("rect", case, x=24, y=60, width=352, height=218, rx=22)
        doc.shape("rect", screen, line=5, x=42, y=76, width=316, height=184, rx=12)
        _shine(doc, 42, 76, 316, 184)
        doc.flat("circle", tone("leaf", "base"), cx=200, cy=269, r=4)
    elif style == "retro":
        for x0, x1 in ((110, 86), (290, 314)):
            doc.stroke("M%d 290L%d 332" % (x0, x1), "cocoa", width=12, which="base")
            doc.stroke("M%d 290L%d 332" % (x0, x1), "cocoa", width=4)
        doc.shape("rect", case, x=30, y=60, width=340, height=240, rx=34)
        doc.shape("rect", screen, line=6, x=58, y=86, width=220, height=184, rx=48)
        _shine(doc, 58, 86, 220, 184)
        doc.shape("rect", "cream", line=5, x=292, y=86, width=56, height=184, rx=14)
        for cy in (122, 172):
            doc.shape("circle", "gold", line=5, cx=320, cy=cy, r=15)
        for y in range(214, 262, 12):
            doc.stroke("M304 %dL336 %d" % (y, y), "cream", width=4)
    elif style == "cinema":
        doc.shape("rect", case, x=40, y=300, width=70, height=24, rx=10)
        doc.shape("rect", case, x=290, y=300, width=70, height=24, rx=10)
        doc.shape("rect", case, x=6, y=36, width=388, height=270, rx=18)
        doc.shape("rect", screen, line=5, x=20, y=50, width=360, height=230, rx=10)
        _shine(doc, 20, 50, 360, 230)
        doc.shape("rect", "stone", line=0, shade=False, x=170, y=288, width=60, height=8, rx=4)
    elif style == "holo":
        glow = doc.gradient([(0, "#A9F0EE", 0.0), (1, "#86D3D1", 0.75)], 0, 0, 0, 1)
        doc.add('<path d="M120 30L280 30L236 266L164 266Z" fill="%s"/>' % glow)
        doc.add(el_star(200, 130, 56, 26, "#FFFFFF", 0.85))
        for y in (70, 190, 230):
            doc.add('<path d="M%d %dH%d" stroke="#FFFFFF" stroke-width="4" opacity="0.6" stroke-linecap="round"/>'
                    % (150 + (y - 70) // 8, y, 250 - (y - 70) // 8))
        doc.shape("ellipse", case, cx=200, cy=290, rx=150, ry=38)
        doc.shape("ellipse", screen, line=5, cx=200, cy=276, rx=60, ry=14)
        for x in (110, 290):
            doc.shape("circle", "teal", line=4, cx=x, cy=296, r=8)


def el_star(cx, cy, outer, inner, fill, opacity):
    return '<path d="%s" fill="%s" opacity="%s"/>' % (soft_star_path(cx, cy, outer, inner), fill, fmt(opacity))


CARPET_SIZE = (760, 240)


def draw_carpet(doc, v):
    hue, pattern, shape = v["hue"], v["pattern"], v.get("shape", "oval")
    geo = dict(cx=380, cy=120, rx=368, ry=108)
    if shape == "rect":
        d = rounded_rect_path(30, 24, 700, 192, 34)
        for x in range(44, 720, 26):
            doc.stroke("M%d 18L%d 4M%d 222L%d 236" % (x, x, x, x), hue, width=5)
        doc.shape("path", hue, highlight=False, d=d)
        kind, clip_geo = "path", dict(d=d)
    elif shape == "cloud":
        d = _cloud_path(380, 120, 360, 104, 11)
        doc.shape("path", hue, highlight=False, d=d)
        kind, clip_geo = "path", dict(d=d)
    else:
        doc.shape("ellipse", hue, highlight=False, **geo)
        kind, clip_geo = "ellipse", geo
    accent = v.get("accent", hue)
    with doc.clipped(kind, **clip_geo):
        _carpet_pattern(doc, pattern, accent)
    if pattern != "galaxy":
        if shape != "rect":
            doc.add('<ellipse cx="380" cy="120" rx="300" ry="78" fill="none" stroke="%s" stroke-width="6" '
                    'stroke-dasharray="2 16" stroke-linecap="round"/>' % tone(hue, "line"))
        else:
            doc.add('<path d="%s" fill="none" stroke="%s" stroke-width="6" stroke-dasharray="2 16" '
                    'stroke-linecap="round"/>' % (rounded_rect_path(56, 44, 648, 152, 20), tone(hue, "line")))


def _carpet_pattern(doc, pattern, accent):
    if pattern == "stripes":
        for i, x in enumerate(range(60, 720, 60)):
            if i % 2 == 0:
                doc.flat("rect", tone(accent, "base"), x=x, y=0, width=30, height=240)
    elif pattern == "persian":
        doc.shape("path", accent, line=5, highlight=False,
                  d="M380 54L470 120L380 186L290 120Z")
        doc.shape("path", "gold", line=4, highlight=False, d="M380 88L424 120L380 152L336 120Z")
        for x in (180, 580):
            doc.shape("circle", accent, line=4, cx=x, cy=120, r=26)
            doc.flat("circle", tone("gold", "base"), cx=x, cy=120, r=9)
    elif pattern == "tiger":
        for x in range(40, 760, 70):
            doc.add('<path d="M%d 0Q%d 60 %d 120Q%d 180 %d 240L%d 240Q%d 180 %d 120Q%d 60 %d 0Z" fill="%s"/>' % (
                x, x + 26, x + 6, x - 16, x + 10, x + 24, x, x + 22, x + 40, x + 18, tone(accent, "line")))
    elif pattern == "galaxy":
        doc.add('<path d="M120 120C160 40 320 30 380 90C430 140 560 140 600 80" fill="none" stroke="%s" '
                'stroke-width="26" stroke-linecap="round" opacity="0.8"/>' % tone("lavender", "base"))
        doc.add('<path d="M170 170C260 200 400 190 470 150C540 110 640 140 680 170" fill="none" stroke="%s" '
                'stroke-width="16" stroke-linecap="round" opacity="0.7"/>' % tone("coral", "base"))
        for i, (x, y) in enumerate(((150, 80), (260, 150), (330, 60), (450, 170), (520, 70), (610, 130),
                                     (220, 110), (400, 130), (660, 90))):
            _sparkle(doc, x, y, 14 if i % 3 == 0 else 8, tone("butter", "light"))
    elif pattern == "dots":
        for y in (70, 120, 170):
            for x in range(100 + (y // 50 % 2) * 30, 700, 60):
                doc.flat("circle", tone(accent, "light"), cx=x, cy=y, r=9)


def _cloud_path(cx, cy, rx, ry, bumps):
    pts = [(cx + rx * math.cos(2 * math.pi * i / bumps), cy + ry * math.sin(2 * math.pi * i / bumps))
           for i in range(bumps)]
    d = "M%s %s" % (fmt(pts[0][0]), fmt(pts[0][1]))
    for i in range(bumps):
        a, b = pts[i], pts[(i + 1) % bumps]
        mid = (cx + (rx + 34) * math.cos(2 * math.pi * (i + 0.5) / bumps),
               cy + (ry + 26) * math.sin(2 * math.pi * (i + 0.5) / bumps))
        d += "Q%s %s %s %s" % (fmt(mid[0]), fmt(mid[1]), fmt(b[0]), fmt(b[1]))
    return d + "Z"


PICTURE_SIZE = (300, 240)


def draw_picture(doc, v):
    frame, scene = v["frame"], v["scene"]
    doc.stroke("M150 6L64 40M150 6L236 40", "cocoa", width=4)
    doc.shape("circle", "gold", line=4, cx=150, cy=8, r=7)
    doc.shape("rect", frame, x=14, y=30, width=272, height=200, rx=18)
    doc.shape("rect", "cream", line=4, shade=False, x=34, y=50, width=232, height=160, rx=8)
    with doc.clipped("rect", x=44, y=60, width=212, height=140, rx=6):
        PICTURE_SCENES[scene](doc)
    doc.add('<rect x="44" y="60" width="212" height="140" rx="6" fill="none" stroke="%s" stroke-width="4"/>'
            % tone(frame, "line"))


def _scene_meadow(doc):
    doc.flat("rect", tone("sky", "light"), x=40, y=56, width=220, height=150)
    doc.shape("circle", "butter", line=4, cx=210, cy=95, r=22)
    doc.shape("path", "leaf", line=4, highlight=False, d="M30 210L30 160Q100 120 170 150Q220 130 270 150L270 210Z")
    for x, hue in ((90, "coral"), (130, "butter"), (190, "lavender")):
        doc.shape("circle", hue, line=3, cx=x, cy=180, r=8)


def _scene_cat(doc):
    doc.flat("rect", tone("lavender", "light"), x=40, y=56, width=220, height=150)
    doc.shape("path", "stone", line=4, highlight=False,
              d="M112 120L104 80L132 100Q150 94 168 100L196 80L188 120Q200 150 180 172Q150 190 120 172Q100 150 112 120Z")
    doc.shape("path", "stone", line=4, highlight=False, d="M96 210Q100 170 150 168Q200 170 204 210Z")
    for x in (136, 164):
        doc.flat("circle", tone("ink", "base"), cx=x, cy=132, r=6)
    doc.flat("path", tone("coral", "shade"), d="M144 146L156 146L150 153Z")


def _scene_boat(doc):
    doc.flat("rect", tone("sky", "light"), x=40, y=56, width=220, height=150)
    doc.shape("path", "sky", line=4, highlight=False, d="M30 210L30 160Q70 148 110 160Q150 172 190 160Q230 148 270 160L270 210Z")
    doc.shape("path", "cherry", line=4, highlight=False, d="M100 158L200 158L184 180L116 180Z")
    doc.stroke("M150 158L150 80", "cocoa", width=4)
    doc.shape("path", "snow", line=4, highlight=False, d="M154 84L196 150L154 150Z")
    doc.shape("path", "butter", line=4, highlight=False, d="M146 96L146 150L112 150Z")


def _scene_abstract(doc):
    doc.flat("rect", tone("cream", "light"), x=40, y=56, width=220, height=150)
    doc.shape("circle", "coral", line=4, cx=110, cy=110, r=34)
    doc.shape("rect", "sky", line=4, transform="rotate(14 190 150)", x=160, y=110, width=64, height=64, rx=10)
    doc.shape("path", "butter", line=4, highlight=False, d="M70 190Q110 140 150 180Q190 220 230 170L240 206L60 206Z")
    doc.stroke("M200 80Q230 100 214 126", "mint", width=10, which="base")


def _scene_night(doc):
    doc.flat("rect", tone("night", "base"), x=40, y=56, width=220, height=150)
    doc.shape("path", "butter", line=4, highlight=False, d="M206 74A30 30 0 1 0 226 126A24 24 0 1 1 206 74Z")
    for x, y, r in ((80, 90, 9), (130, 76, 6), (160, 120, 7), (96, 150, 5), (240, 170, 6), (60, 186, 6)):
        _sparkle(doc, x, y, r * 1.6, tone("butter", "light"))
    doc.shape("path", "night", line=4, highlight=False, d="M30 210L30 180Q90 160 150 184Q210 166 270 186L270 210Z")


def _scene_selfie(doc):
    doc.flat("rect", tone("butter", "light"), x=40, y=56, width=220, height=150)
    doc.shape("path", "apricot", line=4, highlight=False,
              d="M104 122L98 72L132 96Q150 90 168 96L202 72L196 122Q210 160 150 176Q90 160 104 122Z")
    doc.shape("path", "cream", line=0, shade=False, d="M120 148Q150 128 180 148Q170 170 150 172Q130 170 120 148Z")
    for x in (132, 168):
        doc.flat("circle", tone("ink", "base"), cx=x, cy=126, r=8)
        doc.flat("circle", "#FFFFFF", cx=x + 3, cy=122, r=3)
    doc.shape("path", "apricot", line=4, highlight=False, d="M90 210Q96 176 150 174Q204 176 210 210Z")
    _sparkle(doc, 226, 86, 16)
    _sparkle(doc, 74, 170, 10)


PICTURE_SCENES = {"meadow": _scene_meadow, "cat": _scene_cat, "boat": _scene_boat, "abstract": _scene_abstract,
                  "night": _scene_night, "selfie": _scene_selfie}

SWATCH_SIZE = (256, 256)


def draw_swatch(doc, v):
    """A seamless 256 px tile: wall paint, floor, WC tiles and fur all use this."""
    hue, pattern, accent = v["hue"], v["pattern"], v.get("accent", v["hue"])
    doc.flat("rect", tone(hue, "base"), x=0, y=0, width=256, height=256)
    SWATCH_PATTERNS[pattern](doc, hue, accent)


def _sw_paint(doc, hue, accent):
    for x, y in ((40, 60), (170, 30), (110, 150), (220, 200), (30, 220)):
        doc.add('<ellipse cx="%d" cy="%d" rx="26" ry="8" fill="%s" opacity="0.6" transform="rotate(-20 %d %d)"/>'
                % (x, y, tone(hue, "light"), x, y))


def _sw_stripes(doc, hue, accent):
    for x in (0, 128):
        doc.flat("rect", tone(accent, "base"), x=x, y=0, width=64, height=256)
        doc.flat("rect", tone(accent, "light"), x=x + 8, y=0, width=8, height=256)


def _sw_dots(doc, hue, accent):
    for cx, cy in ((64, 64), (192, 192), (192, 64), (64, 192)):
        r = 26 if (cx == cy) else 14
        doc.flat("circle", tone(accent, "base"), cx=cx, cy=cy, r=r)
        doc.flat("circle", tone(accent, "light"), cx=cx - r * 0.3, cy=cy - r * 0.3, r=r * 0.35)
    for cx, cy in ((0, 0), (256, 0), (0, 256), (256, 256), (128, 128)):
        doc.flat("circle", tone(accent, "shade"), cx=cx, cy=cy, r=8)


def _sw_brick(doc, hue, accent):
    doc.flat("rect", tone("stone", "light"), x=0, y=0, width=256, height=256)
    for row in range(4):
        y = row * 64
        shift = 0 if row % 2 == 0 else 64
        for col in range(-1, 3):
            x = col * 128 + shift
            d = rounded_rect_path(x + 5, y + 5, 118, 54, 10)
            doc.flat("path", tone(hue, "shade"), d=d)
            doc.flat("path", tone(hue, "base"), d=rounded_rect_path(x + 5, y + 5, 112, 48, 10))
            doc.flat("rect", tone(hue, "light"), x=x + 16, y=y + 13, width=30, height=7, rx=3.5)


def _sw_leaves(doc, hue, accent):
    for cx, cy, turn, size in ((50, 60, -30, 1.0), (180, 40, 40, 0.8), (120, 150, 10, 1.1), (220, 190, -50, 0.9),
                               (30, 210, 60, 0.8), (256 + 30, 210, 60, 0.8), (-76, 190, -50, 0.9)):
        s = 46 * size
        d = "M%s %sQ%s %s %s %sQ%s %s %s %sZ" % tuple(fmt(v) for v in (
            cx, cy - s, cx + s * 0.8, cy, cx, cy + s, cx - s * 0.8, cy, cx, cy - s))
        doc.add('<g transform="rotate(%d %s %s)"><path d="%s" fill="%s"/><path d="M%s %sL%s %s" stroke="%s" '
                'stroke-width="4" stroke-linecap="round"/></g>' % (turn, fmt(cx), fmt(cy), d, tone(accent, "shade"),
                                                                  fmt(cx), fmt(cy - s * 0.8), fmt(cx), fmt(cy + s * 0.8),
                                                                  tone(accent, "line")))


def _sw_boards(doc, hue, accent):
    for i, x in enumerate(range(0, 256, 64)):
        doc.flat("rect", tone(hue, "shade" if i % 2 else "base"), x=x, y=0, width=64, height=256)
        doc.flat("rect", tone(hue, "line"), x=x, y=0, width=4, height=256)
        joint = (i * 97) % 256
        doc.flat("rect", tone(hue, "line"), x=x, y=joint, width=64, height=4)
        doc.add('<path d="M%d %dQ%d %d %d %d" fill="none" stroke="%s" stroke-width="3" opacity="0.7"/>' % (
            x + 20, (joint + 60) % 256, x + 34, (joint + 90) % 256, x + 24, (joint + 130) % 256, tone(hue, "light")))


def _sw_checker(doc, hue, accent):
    for row in range(4):
        for col in range(4):
            if (row + col) % 2:
                doc.flat("rect", tone(accent, "base"), x=col * 64, y=row * 64, width=64, height=64)
    for i in range(0, 257, 64):
        doc.flat("rect", tone(hue, "shade"), x=i - 2, y=0, width=4, height=256)
        doc.flat("rect", tone(hue, "shade"), x=0, y=i - 2, width=256, height=4)


def _sw_parquet(doc, hue, accent):
    for row in range(4):
        for col in range(4):
            x, y = col * 64, row * 64
            horizontal = (row + col) % 2 == 0
            for k in range(3):
                if horizontal:
                    doc.flat("rect", tone(hue, ("base", "shade", "light")[k]), x=x, y=y + k * 21.33, width=64, height=21.33)
                else:
                    doc.flat("rect", tone(hue, ("shade", "base", "light")[k]), x=x + k * 21.33, y=y, width=21.33, height=64)
            doc.add('<rect x="%d" y="%d" width="64" height="64" fill="none" stroke="%s" stroke-width="3"/>'
                    % (x, y, tone(hue, "line")))


def _sw_marble(doc, hue, accent):
    for y in (0, 128):
        for x in (0, 128):
            doc.add('<rect x="%d" y="%d" width="128" height="128" fill="none" stroke="%s" stroke-width="4"/>'
                    % (x, y, tone(hue, "shade")))
    for d in ("M0 40Q60 60 90 30Q130 0 170 60Q210 110 256 40",
              "M0 170Q40 150 80 190Q120 230 170 200Q220 170 256 170",
              "M90 30Q100 80 60 120"):
        doc.add('<path d="%s" fill="none" stroke="%s" stroke-width="4" opacity="0.8"/>' % (d, tone(accent, "shade")))


def _sw_rainbow(doc, hue, accent):
    for i, h in enumerate(("cherry", "apricot", "butter", "mint", "sky", "lavender", "coral", "leaf")):
        doc.flat("rect", tone(h, "base"), x=i * 32, y=0, width=32, height=256)
        doc.flat("rect", tone(h, "line"), x=i * 32, y=0, width=3, height=256)
        doc.flat("rect", tone(h, "line"), x=i * 32, y=(i * 71) % 256, width=32, height=3)


def _sw_tiles(doc, hue, accent):
    for y in range(0, 256, 64):
        for x in range(0, 256, 64):
            doc.flat("path", tone(hue, "shade"), d=rounded_rect_path(x + 3, y + 3, 58, 58, 8))
            doc.flat("path", tone(hue, "base"), d=rounded_rect_path(x + 3, y + 3, 54, 54, 8))
            doc.flat("rect", tone(hue, "light"), x=x + 10, y=y + 10, width=16, height=6, rx=3)
    doc.add('<path d="M0 0H256V256H0Z" fill="none"/>')


def _sw_fish(doc, hue, accent):
    _sw_tiles(doc, hue, accent)
    for cx, cy, h in ((64, 64, "apricot"), (192, 150, "coral"), (100, 200, "butter")):
        doc.add('<g transform="translate(%d %d)"><path d="M-26 0Q-6 -20 18 0Q-6 20 -26 0Z" fill="%s" '
                'stroke="%s" stroke-width="4"/><path d="M16 0L32 -12L32 12Z" fill="%s" stroke="%s" '
                'stroke-width="4" stroke-linejoin="round"/><circle cx="-12" cy="-3" r="3" fill="%s"/></g>'
                % (cx, cy, tone(h, "base"), tone(h, "line"), tone(h, "base"), tone(h, "line"), tone("ink", "base")))


def _sw_shells(doc, hue, accent):
    _sw_tiles(doc, hue, accent)
    for cx, cy in ((64, 96), (192, 200), (192, 64)):
        d = "M%d %dQ%d %d %d %dL%d %dZ" % (cx - 24, cy + 10, cx, cy - 40, cx + 24, cy + 10, cx, cy + 20)
        doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
                % (d, tone(accent, "base"), tone(accent, "line")))
        for dx in (-12, 0, 12):
            doc.add('<path d="M%d %dL%d %d" stroke="%s" stroke-width="3" stroke-linecap="round"/>'
                    % (cx, cy + 16, cx + dx, cy - 14, tone(accent, "line")))


def _sw_fur(doc, hue, accent):
    for i in range(14):
        x, y = (i * 73) % 256, (i * 47) % 256
        for dx, dy in ((0, 0), (256, 0), (0, 256), (-256, 0), (0, -256)):
            doc.add('<path d="M%d %dQ%d %d %d %d" fill="none" stroke="%s" stroke-width="5" stroke-linecap="round"/>'
                    % (x + dx, y + dy, x + dx + 10, y + dy - 14, x + dx + 4, y + dy - 28, tone(hue, "shade")))


def _sw_swirl(doc, hue, accent):
    _sw_fur(doc, hue, accent)
    for cx, cy in ((64, 64), (192, 192)):
        doc.add('<path d="M%d %dA30 30 0 1 1 %d %dA18 18 0 1 0 %d %d" fill="none" stroke="%s" stroke-width="12" '
                'stroke-linecap="round"/>' % (cx - 30, cy, cx + 30, cy, cx - 6, cy, tone(accent, "base")))


def _sw_leopard(doc, hue, accent):
    _sw_fur(doc, hue, accent)
    for cx, cy in ((50, 50), (160, 40), (100, 130), (220, 140), (40, 200), (170, 220)):
        doc.add('<path d="M%d %dQ%d %d %d %dQ%d %d %d %d" fill="none" stroke="%s" stroke-width="9" '
                'stroke-linecap="round"/>' % (cx - 16, cy + 6, cx - 14, cy - 16, cx + 4, cy - 14, cx + 18, cy - 8,
                                              cx + 16, cy + 12, tone(accent, "base")))
        doc.flat("circle", tone(hue, "shade"), cx=cx + 1, cy=cy, r=7)


def _sw_glow(doc, hue, accent):
    _sw_fur(doc, hue, accent)
    for x, y, r in ((60, 70, 14), (190, 50, 9), (130, 170, 16), (30, 210, 8), (220, 210, 11)):
        _sparkle(doc, x, y, r, "#FFFFFF")


def _sw_rainbow_fur(doc, hue, accent):
    _sw_rainbow(doc, hue, accent)
    _sw_fur(doc, "snow", accent)


SWATCH_PATTERNS = {"paint": _sw_paint, "stripes": _sw_stripes, "dots": _sw_dots, "brick": _sw_brick,
                   "leaves": _sw_leaves, "boards": _sw_boards, "checker": _sw_checker, "parquet": _sw_parquet,
                   "marble": _sw_marble, "rainbow": _sw_rainbow, "tiles": _sw_tiles, "fish": _sw_fish,
                   "shells": _sw_shells, "fur": _sw_fur, "swirl": _sw_swirl, "leopard": _sw_leopard,
                   "glow": _sw_glow, "rainbow_fur": _sw_rainbow_fur}

# ---------------------------------------------------------------------------------------------
# Kitchen
# ---------------------------------------------------------------------------------------------

FRIDGE_SIZE = (340, 620)


def draw_fridge(doc, v):
    hue, style = v["hue"], v["style"]
    for x in (56, 252):
        doc.shape("rect", "stone", x=x, y=584, width=32, height=30, rx=8)
    radius = 70 if style == "retro" else 30
    doc.shape("rect", hue, x=20, y=14, width=300, height=578, rx=radius)
    line = tone(hue, "line")
    if style == "double":
        doc.stroke("M170 24V582", hue, width=6)
        for x in (146, 194):
            doc.shape("rect", "stone", line=5, x=x - 8, y=230, width=16, height=130, rx=8)
    else:
        split = 226 if style != "retro" else 240
        doc.stroke("M28 %dH312" % split, hue, width=6)
        doc.shape("rect", "stone" if style != "retro" else "snow", line=5, x=262, y=split - 130, width=20, height=96, rx=10)
        doc.shape("rect", "stone" if style != "retro" else "snow", line=5, x=262, y=split + 30, width=20, height=130, rx=10)
    if style == "smart":
        doc.shape("rect", "night", line=5, x=60, y=270, width=150, height=110, rx=14)
        doc.stroke("M80 350L110 320L140 336L186 296", "teal", width=6, which="base")
        doc.flat("circle", tone("butter", "base"), cx=186, cy=296, r=7)
    if style in ("basic", "pink"):
        for cx, cy, h in ((90, 90, "cherry"), (130, 130, "butter"), (80, 300, "sky")):
            doc.shape("circle", h, line=4, cx=cx, cy=cy, r=16)
    if style == "retro":
        doc.shape("rect", "snow", line=5, x=120, y=520, width=100, height=22, rx=11)
        doc.flat("rect", line, x=40, y=556, width=260, height=6, rx=3)
    if style == "pink":
        doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="4"/>' % (heart_path(200, 420, 30),
                                                                          tone("cherry", "base"), tone("cherry", "line")))


WINDOW_SIZE = (360, 400)


def draw_window(doc, v):
    frame, style = v["frame"], v["style"]
    if style == "porthole":
        doc.shape("circle", frame, cx=180, cy=190, r=160)
        with doc.clipped("circle", cx=180, cy=190, r=116):
            _window_view(doc, 180, 190)
        doc.add('<circle cx="180" cy="190" r="116" fill="none" stroke="%s" stroke-width="8"/>' % tone(frame, "line"))
        for x, y in ring_points(180, 190, 138, 8, 22.5):
            doc.shape("circle", "stone", line=4, cx=x, cy=y, r=7)
        return
    top = "M40 370V140A140 140 0 0 1 320 140V370Z" if style == "arched" else rounded_rect_path(30, 20, 300, 350, 24)
    doc.shape("path", frame, highlight=False, d=top)
    inner = "M66 340V150A114 114 0 0 1 294 150V340Z" if style == "arched" else rounded_rect_path(58, 48, 244, 292, 12)
    doc.flat("path", tone("sky", "light"), d=inner)
    with doc.clipped("path", d=inner):
        if style == "stained":
            _stained_glass(doc)
        else:
            _window_view(doc, 180, 200)
    doc.add('<path d="%s" fill="none" stroke="%s" stroke-width="8" stroke-linejoin="round"/>' % (inner, tone(frame, "line")))
    if style != "stained":
        doc.stroke("M180 50V340M60 196H300", frame, width=14, which="base")
        doc.stroke("M180 50V340M60 196H300", frame, width=4)
    doc.shape("rect", frame, highlight=False, x=10, y=350, width=340, height=34, rx=12)
    if style == "flowers":
        doc.shape("rect", "cocoa", highlight=False, x=40, y=312, width=280, height=50, rx=12)
        for x, h in ((80, "cherry"), (140, "butter"), (200, "coral"), (260, "lavender")):
            doc.stroke("M%d 312V286" % x, "leaf", width=6)
            doc.shape("path", h, line=4, d=soft_star_path(x, 278, 22, 11, 5))
            doc.flat("circle", tone("butter", "light"), cx=x, cy=278, r=6)


def _window_view(doc, cx, cy):
    doc.flat("rect", tone("sky", "light"), x=0, y=0, width=360, height=400)
    cloud = _cloud_path(cx - 30, cy - 70, 60, 22, 6)
    doc.shape("path", "snow", line=5, highlight=False, d=cloud)
    doc.shape("path", "leaf", line=5, highlight=False, d="M0 %dQ%d %d %d %dQ%d %d 360 %dV400H0Z" % (
        cy + 80, cx - 80, cy + 30, cx, cy + 70, cx + 80, cy + 40, cy + 60))


def _stained_glass(doc):
    cells = [("cherry", "M0 0H180L120 150L0 120Z"), ("butter", "M180 0H360V110L240 150Z"),
             ("sky", "M0 120L120 150L100 400H0Z"), ("mint", "M120 150L240 150L260 400H100Z"),
             ("lavender", "M240 150L360 110V400H260Z"), ("coral", "M120 150L180 0L240 150Z")]
    for hue, d in cells:
        doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="8" stroke-linejoin="round"/>'
                % (d, tone(hue, "base"), tone("ink", "base")))
    doc.shape("circle", "gold", line=6, cx=180, cy=180, r=34)


TABLE_SIZE = (520, 300)


def draw_table(doc, v):
    hue, style = v["hue"], v["style"]
    legs = v.get("legs", hue)
    if style == "bistro":
        doc.shape("ellipse", legs, cx=260, cy=284, rx=90, ry=14)
        doc.shape("rect", legs, highlight=False, x=246, y=110, width=28, height=176, rx=10)
        doc.shape("ellipse", hue, cx=260, cy=94, rx=220, ry=46)
        doc.add('<path d="M120 90Q200 70 260 100T400 96" fill="none" stroke="%s" stroke-width="4" opacity="0.7"/>'
                % tone("stone", "shade"))
        return
    if style == "farm":
        doc.stroke("M90 130L190 290M190 130L90 290M330 130L430 290M430 130L330 290", legs, width=22, which="base")
        doc.stroke("M90 130L190 290M190 130L90 290M330 130L430 290M430 130L330 290", legs, width=6)
    for x in (58, 432):
        doc.shape("rect", legs, highlight=False, x=x, y=110, width=30, height=180, rx=10)
    if style == "glass":
        doc.add('<path d="%s" fill="%s" opacity="0.55"/>' % (rounded_rect_path(14, 70, 492, 44, 16), tone("sky", "base")))
        doc.add('<path d="%s" fill="none" stroke="%s" stroke-width="8"/>' % (rounded_rect_path(14, 70, 492, 44, 16),
                                                                            tone("sky", "line")))
        _shine(doc, 40, 70, 200, 44)
        return
    thick = 60 if style == "farm" else 44
    doc.shape("rect", hue, highlight=False, x=14, y=64, width=492, height=thick, rx=16)
    if style == "picnic":
        d = "M8 60H512V150Q460 170 420 150Q370 170 320 150Q260 170 210 150Q160 170 110 150Q60 170 8 150Z"
        doc.shape("path", "snow", highlight=False, d=d)
        with doc.clipped("path", d=d):
            for x in range(8, 520, 48):
                doc.add('<rect x="%d" y="0" width="24" height="200" fill="%s" opacity="0.6"/>' % (x, tone("cherry", "base")))
            for y in range(60, 170, 48):
                doc.add('<rect x="0" y="%d" width="520" height="24" fill="%s" opacity="0.6"/>' % (y, tone("cherry", "base")))
        doc.add('<path d="%s" fill="none" stroke="%s" stroke-width="8" stroke-linejoin="round"/>' % (d, tone("cherry", "line")))
    if style == "farm":
        for x in (140, 260, 380):
            doc.stroke("M%d 70V118" % x, hue, width=4)


# ---------------------------------------------------------------------------------------------
# WC
# ---------------------------------------------------------------------------------------------

TOILET_SIZE = (300, 400)


def draw_toilet(doc, v):
    hue, seat, style = v["hue"], v.get("seat", v["hue"]), v["style"]
    if style == "rocket":
        for d in ("M70 300L20 390L90 370Z", "M230 300L280 390L210 370Z"):
            doc.shape("path", "cherry", highlight=False, d=d)
    tank_top = 40 if style != "throne" else 70
    if style == "throne":
        doc.shape("path", "gold", highlight=False, d="M70 86L80 20L120 50L150 10L180 50L220 20L230 86Z")
        for x, y in ((80, 20), (150, 10), (220, 20)):
            doc.shape("circle", "cherry", line=4, cx=x, cy=y, r=9)
    doc.shape("rect", hue, x=60, y=tank_top, width=180, height=170 - tank_top + 40, rx=28)
    if style == "rocket":
        doc.shape("circle", "sky", line=6, cx=150, cy=120, r=32)
        _shine(doc, 118, 88, 64, 64)
    else:
        doc.shape("rect", seat if style != "heated" else "stone", line=5, x=200, y=tank_top + 20, width=28, height=14, rx=7)
    if style == "heated":
        doc.shape("circle", "cherry", line=5, cx=150, cy=120, r=20)
        doc.stroke("M150 120L160 108", "snow", width=5, which="base")
    doc.shape("path", hue, highlight=False, d="M110 300L190 300L204 380L96 380Z")
    doc.shape("ellipse", hue, cx=150, cy=262, rx=122, ry=58)
    doc.shape("ellipse", seat, cx=150, cy=240, rx=122, ry=36)
    doc.shape("ellipse", tone_hue_inner(hue), line=5, shade=False, cx=150, cy=242, rx=84, ry=20)
    if style == "heated":
        for x in (110, 150, 190):
            doc.stroke("M%d 214Q%d 202 %d 190Q%d 178 %d 166" % (x, x + 8, x, x - 8, x), "cherry", width=4, which="base")
    if style == "wood":
        for dx in (-60, 60):
            doc.add('<path d="M%d 232Q%d 240 %d 252" fill="none" stroke="%s" stroke-width="3"/>' % (
                150 + dx, 150 + dx * 1.2, 150 + dx, tone("wood", "line")))


def tone_hue_inner(hue):
    return "sky" if hue != "gold" else "butter"


WC_CARPET_SIZE = (420, 130)


def draw_wc_carpet(doc, v):
    hue, pattern = v["hue"], v["pattern"]
    d = rounded_rect_path(12, 14, 396, 104, 48 if pattern != "bamboo" else 14)
    doc.shape("path", hue, highlight=False, d=d)
    with doc.clipped("path", d=d):
        if pattern == "ducks":
            for x in (90, 210, 330):
                _duck(doc, x, 66, 0.7)
        elif pattern == "pebbles":
            for i, (x, y) in enumerate(((60, 50), (120, 86), (180, 44), (240, 80), (300, 46), (360, 84), (90, 100))):
                doc.shape("ellipse", ("stone", "cream", "mint")[i % 3], line=4, highlight=False,
                          cx=x, cy=y, rx=26, ry=17)
        elif pattern == "bamboo":
            for x in range(20, 420, 32):
                doc.add('<rect x="%d" y="0" width="26" height="130" fill="%s"/>' % (x, tone(hue, "light")))
                doc.add('<path d="M%d 48H%d M%d 92H%d" stroke="%s" stroke-width="3"/>' % (x, x + 26, x, x + 26,
                                                                                          tone(hue, "line")))
    if pattern == "border":
        doc.add('<path d="%s" fill="none" stroke="%s" stroke-width="6" stroke-dasharray="2 14" stroke-linecap="round"/>'
                % (rounded_rect_path(36, 34, 348, 64, 30), tone(hue, "light")))
    doc.add('<path d="%s" fill="none" stroke="%s" stroke-width="8"/>' % (d, tone(hue, "line")))


def _duck(doc, x, y, s):
    doc.add('<g transform="translate(%s %s) scale(%s)">' % (fmt(x), fmt(y), fmt(s)))
    doc.shape("path", "butter", line=5, highlight=False, d="M-40 0Q-40 30 0 30Q40 30 40 0Q40 -10 20 -6Q10 -30 -16 -30"
                                                            "Q-40 -30 -40 -10Z")
    doc.shape("path", "apricot", line=4, highlight=False, d="M-38 -22L-58 -16L-38 -10Z")
    doc.flat("circle", tone("ink", "base"), cx=-24, cy=-18, r=4)
    doc.add("</g>")


CURTAIN_SIZE = (380, 820)


def curtain_path():
    d = "M20 40"
    d += "C40 300 10 560 24 790Q52 806 80 790Q108 806 136 790Q164 806 192 790Q220 806 248 790Q276 806 304 790Q332 806 360 790"
    d += "C372 560 340 300 360 40Z"
    return d


def draw_curtain(doc, v):
    hue, pattern = v["hue"], v["pattern"]
    d = curtain_path()
    doc.shape("path", hue, highlight=False, d=d)
    with doc.clipped("path", d=d):
        for x in (80, 136, 192, 248, 304):
            doc.add('<path d="M%d 40C%d 300 %d 560 %d 800" fill="none" stroke="%s" stroke-width="14" opacity="0.7"/>' % (
                x, x + 10, x - 10, x, tone(hue, "shade")))
        CURTAIN_PATTERNS[pattern](doc, hue)
    doc.add('<path d="%s" fill="none" stroke="%s" stroke-width="8" stroke-linejoin="round"/>' % (d, tone(hue, "line")))
    doc.shape("rect", "stone", highlight=False, x=6, y=18, width=368, height=22, rx=11)
    for x in range(40, 360, 56):
        doc.shape("circle", "stone", line=5, shade=False, cx=x, cy=44, r=10)


def _cp_plain(doc, hue):
    pass


def _cp_bubbles(doc, hue):
    for i in range(16):
        x, y, r = 40 + (i * 83) % 300, 90 + (i * 131) % 660, 12 + (i * 7) % 22
        doc.add('<circle cx="%d" cy="%d" r="%d" fill="%s" opacity="0.55" stroke="%s" stroke-width="4"/>'
                % (x, y, r, tone("snow", "base"), tone("sky", "line")))
        doc.flat("circle", "#FFFFFF", cx=x - r * 0.35, cy=y - r * 0.35, r=r * 0.25)


def _cp_ducks(doc, hue):
    for i in range(7):
        _duck(doc, 90 + (i % 2) * 180, 140 + i * 96, 0.8)


def _cp_waves(doc, hue):
    for y in range(120, 800, 90):
        doc.add('<path d="M0 %dQ30 %d 60 %dT120 %dT180 %dT240 %dT300 %dT360 %dT420 %d" fill="none" stroke="%s" '
                'stroke-width="12" stroke-linecap="round"/>' % (y, y - 24, y, y, y, y, y, y, y, tone("snow", "base")))


def _cp_starfish(doc, hue):
    for i in range(9):
        x, y = 70 + (i * 97) % 250, 110 + i * 76
        doc.shape("path", ("coral", "apricot", "butter")[i % 3], line=4, highlight=False,
                  d=soft_star_path(x, y, 28, 13))
        _sparkle(doc, x + 60 if x < 250 else x - 60, y + 30, 9)


CURTAIN_PATTERNS = {"plain": _cp_plain, "bubbles": _cp_bubbles, "ducks": _cp_ducks, "waves": _cp_waves,
                    "starfish": _cp_starfish}

# ---------------------------------------------------------------------------------------------
# Bedroom
# ---------------------------------------------------------------------------------------------

LAMP_SIZE = (240, 420)


def draw_lamp(doc, v):
    hue, style = v["hue"], v["style"]
    if style == "chandelier":
        doc.shape("ellipse", "gold", cx=120, cy=400, rx=70, ry=14)
        doc.shape("rect", "gold", highlight=False, x=110, y=200, width=20, height=200, rx=8)
        doc.stroke("M40 200Q120 280 200 200", "gold", width=16, which="base")
        doc.stroke("M40 200Q120 280 200 200", "gold", width=5)
        for x, y in ((40, 160), (120, 120), (200, 160)):
            doc.shape("rect", "snow", line=5, x=x - 12, y=y, width=24, height=46, rx=6)
            doc.shape("path", "butter", line=4, highlight=False,
                      d="M%d %dQ%d %d %d %dQ%d %d %d %dZ" % (x, y - 40, x + 14, y - 16, x, y - 4, x - 14, y - 16, x, y - 40))
        for x in (70, 120, 170):
            doc.shape("path", "sky", line=4, highlight=False, d="M%d 236L%d 262L%d 286L%d 262Z" % (x, x + 10, x, x - 10))
        return
    if style == "lava":
        doc.shape("path", "stone", highlight=False, d="M70 340L170 340L190 410L50 410Z")
        d = "M86 340L70 140Q120 60 170 140L154 340Z"
        doc.add('<path d="%s" fill="%s" opacity="0.9"/>' % (d, tone(hue, "light")))
        with doc.clipped("path", d=d):
            for cx, cy, r in ((110, 300, 30), (140, 220, 22), (104, 170, 16), (130, 120, 14)):
                doc.shape("circle", "cherry", line=0, highlight=False, cx=cx, cy=cy, r=r)
        doc.add('<path d="%s" fill="none" stroke="%s" stroke-width="8" stroke-linejoin="round"/>' % (d, tone(hue, "line")))
        doc.shape("path", "stone", highlight=False, d="M96 90L144 90L160 130L80 130Z")
        return
    doc.shape("ellipse", "wood" if style != "moon" else "night", cx=120, cy=398, rx=76, ry=16)
    doc.shape("rect", "wood" if style != "moon" else "night", highlight=False, x=110, y=200, width=20, height=196, rx=8)
    if style == "lantern":
        doc.shape("ellipse", hue, cx=120, cy=150, rx=100, ry=92)
        for dx in (-60, -20, 20, 60):
            doc.add('<path d="M%d 64Q%d 150 %d 236" fill="none" stroke="%s" stroke-width="4" opacity="0.7"/>' % (
                120 + dx * 0.5, 120 + dx * 1.5, 120 + dx * 0.5, tone(hue, "line")))
        doc.shape("rect", "cocoa", highlight=False, x=86, y=52, width=68, height=16, rx=8)
        doc.shape("rect", "cocoa", highlight=False, x=86, y=232, width=68, height=16, rx=8)
    elif style == "mushroom":
        doc.shape("rect", "cream", highlight=False, x=92, y=150, width=56, height=70, rx=20)
        doc.shape("path", hue, d="M10 170Q10 40 120 40Q230 40 230 170Q120 190 10 170Z")
        for cx, cy, r in ((70, 110, 18), (140, 80, 14), (180, 130, 16), (110, 146, 10)):
            doc.shape("circle", "snow", line=4, highlight=False, cx=cx, cy=cy, r=r)
    elif style == "moon":
        doc.shape("path", hue, highlight=(80, 110, 12, 20),
                  d="M150 30A110 110 0 1 0 200 230A90 90 0 1 1 150 30Z")
        _sparkle(doc, 176, 96, 18, tone("butter", "light"))
        _sparkle(doc, 206, 150, 10, tone("butter", "light"))


LAMP_LIGHT_SIZE = (600, 900)

BED_SIZE = (780, 560)
BED_DUVET_AT = (228, 292)  # where a bed-clothes picture's top-left goes on a bed picture


def draw_bed(doc, v):
    hue, style = v["hue"], v["style"]
    frame = v.get("frame", hue)
    if style in ("canopy", "royal"):
        for x in (24, 724):
            doc.shape("rect", frame, highlight=False, x=x, y=40 if style == "royal" else 70, width=32, height=500, rx=12)
        top = "M10 20H770V74Q700 110 630 74Q560 110 490 74Q420 110 350 74Q280 110 210 74Q140 110 70 74Q40 90 10 74Z"
        doc.shape("path", v.get("cloth", "coral"), highlight=False, d=top)
        if style == "royal":
            doc.shape("path", "gold", highlight=False, d="M340 22L350 -6L376 12L390 -10L404 12L430 -6L440 22Z")
            for x in (40, 740):
                doc.shape("circle", "gold", cx=x, cy=36, r=18)
        for x, side in ((60, 1), (720, -1)):
            doc.add('<path d="M%d 80Q%d 250 %d 420L%d 420Q%d 250 %d 80Z" fill="%s" stroke="%s" stroke-width="6" '
                    'stroke-linejoin="round" opacity="0.9"/>' % (x, x + side * 30, x, x + side * 60, x + side * 90,
                                                                 x + side * 70, tone(v.get("cloth", "coral"), "base"),
                                                                 tone(v.get("cloth", "coral"), "line")))
    if style == "car":
        doc.shape("path", hue, highlight=False, d="M30 470V300Q30 240 100 230L200 220L250 150H420L480 220H560Q750 230 750 330V470Z")
        doc.shape("path", "sky", line=6, highlight=False, d="M272 170H404L446 220H236Z")
        for x in (160, 620):
            doc.shape("circle", "ink", cx=x, cy=480, r=62)
            doc.shape("circle", "stone", line=5, cx=x, cy=480, r=26)
        doc.shape("circle", "butter", line=5, cx=712, cy=330, r=18)
        doc.shape("rect", "snow", highlight=False, x=90, y=280, width=600, height=60, rx=30)
        doc.shape("path", "snow", line=5, highlight=False, d="M80 330Q60 250 150 250H230Q270 270 250 330Z")
        return
    head_h = {"cot": 220, "wood": 170, "canopy": 200, "royal": 150}.get(style, 200)
    doc.shape("path", frame, highlight=False, d="M60 %dQ60 %d 140 %dH640Q720 %d 720 %dV420H60Z" % (
        360, head_h, head_h, head_h, 360) if style != "cot" else rounded_rect_path(60, head_h, 660, 200, 30))
    if style == "cot":
        for x in range(120, 700, 80):
            doc.stroke("M%d %dV380" % (x, head_h + 30), frame, width=6)
    if style == "wood":
        doc.shape("circle", "cream", line=5, cx=390, cy=240, r=30)
        doc.add('<path d="%s" fill="%s" stroke="%s" stroke-width="5"/>' % (heart_path(390, 242, 16), tone("coral", "base"),
                                                                          tone("coral", "line")))
    if style == "royal":
        doc.shape("path", "gold", line=6, highlight=False, d="M340 210L350 174L376 196L390 168L404 196L430 174L440 210Z")
    doc.shape("rect", "snow", highlight=False, x=40, y=300, width=700, height=120, rx=40)
    doc.shape("ellipse", "snow", cx=170, cy=298, rx=100, ry=40)
    for x in (60, 688):
        doc.shape("rect", frame, highlight=False, x=x, y=420, width=32, height=120, rx=10)
    doc.shape("rect", frame, highlight=False, x=30, y=400, width=720, height=60, rx=24)


BEDCLOTHES_SIZE = (520, 200)


def draw_bedclothes(doc, v):
    hue, pattern = v["hue"], v["pattern"]
    d = "M30 10H490Q520 10 516 50L510 166Q510 192 480 192H40Q10 192 10 166L4 50Q0 10 30 10Z"
    doc.shape("path", hue, highlight=False, d=d)
    with doc.clipped("path", d=d):
        BEDCLOTHES_PATTERNS[pattern](doc, hue, v.get("accent", hue))
        doc.flat("rect", tone("snow", "base"), x=0, y=0, width=520, height=46)
        doc.add('<path d="M0 46H520" stroke="%s" stroke-width="6"/>' % tone("snow", "line"))
        for x in (150, 300, 430):
            doc.add('<path d="M%d 56Q%d 130 %d 192" fill="none" stroke="%s" stroke-width="6" opacity="0.5"/>'
                    % (x, x + 20, x - 10, tone(hue, "shade")))
    doc.add('<path d="%s" fill="none" stroke="%s" stroke-width="8" stroke-linejoin="round"/>' % (d, tone(hue, "line")))


def _bc_plain(doc, hue, accent):
    pass


def _bc_stars(doc, hue, accent):
    for i in range(14):
        x, y = 40 + (i * 149) % 450, 76 + (i * 53) % 100
        doc.shape("path", "butter", line=4, highlight=False, d=soft_star_path(x, y, 18 if i % 2 else 12, 8))


def _bc_dino(doc, hue, accent):
    for i, x in enumerate(range(80, 520, 130)):
        y = 120 + (i % 2) * 40
        doc.shape("path", accent, line=5, highlight=False,
                  d="M%d %dQ%d %d %d %dQ%d %d %d %dL%d %dL%d %dL%d %dQ%d %d %d %dZ" % (
                      x - 50, y + 20, x - 40, y - 20, x, y - 14, x + 20, y - 60, x + 44, y - 50, x + 40, y - 30,
                      x + 26, y - 26, x + 30, y + 20, x, y + 30, x - 50, y + 20))
        doc.flat("circle", tone("ink", "base"), cx=x + 34, cy=y - 46, r=4)


def _bc_patch(doc, hue, accent):
    hues = ("coral", "mint", "butter", "sky", "lavender", "apricot")
    for row in range(4):
        for col in range(8):
            h = hues[(row * 3 + col) % len(hues)]
            doc.flat("rect", tone(h, "base"), x=col * 90, y=40 + row * 56, width=90, height=56)
            doc.add('<rect x="%d" y="%d" width="90" height="56" fill="none" stroke="%s" stroke-width="4" '
                    'stroke-dasharray="8 8"/>' % (col * 90, 40 + row * 56, tone(h, "line")))


def _bc_silk(doc, hue, accent):
    for y in range(70, 200, 36):
        doc.add('<path d="M0 %dQ130 %d 260 %dT520 %d" fill="none" stroke="%s" stroke-width="10" opacity="0.7"/>'
                % (y, y - 30, y, y, tone(hue, "light")))


def _bc_clouds(doc, hue, accent):
    for x, y in ((100, 100), (300, 150), (430, 90), (180, 165)):
        doc.shape("path", "snow", line=5, highlight=False, d=_cloud_path(x, y, 50, 22, 6))


BEDCLOTHES_PATTERNS = {"plain": _bc_plain, "stars": _bc_stars, "dino": _bc_dino, "patch": _bc_patch,
                       "silk": _bc_silk, "clouds": _bc_clouds}

# ---------------------------------------------------------------------------------------------
# Wardrobe (sizes and anchors match the sockets in pet/rig.json)
# ---------------------------------------------------------------------------------------------

HAT_SIZE = (360, 260)
GLASSES_SIZE = (360, 160)
CLOTHES_SIZE = (320, 260)
EYES_SIZE = (200, 200)
PUPIL_SIZE = (80, 92)


def draw_nothing_badge(doc, hue="stone"):
    """The 'wear nothing' choice: a soft empty circle with a slash."""
    w, h = doc.width, doc.height
    r = min(w, h) * 0.36
    doc.add('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="10" stroke-dasharray="18 14" '
            'stroke-linecap="round"/>' % (fmt(w / 2), fmt(h / 2), fmt(r), tone(hue, "light"), tone(hue, "shade")))
    doc.stroke("M%s %sL%s %s" % (fmt(w / 2 - r * 0.6), fmt(h / 2 + r * 0.6), fmt(w / 2 + r * 0.6), fmt(h / 2 - r * 0.6)),
               hue, width=12, which="shade")


def draw_hat(doc, v):
    style, hue = v["style"], v.get("hue", "stone")
    if style == "none":
        draw_nothing_badge(doc)
    elif style == "cap":
        doc.shape("path", hue, highlight=False, d="M180 214Q300 200 350 236Q300 250 180 236Z")
        doc.shape("path", hue, d="M50 230Q40 90 180 86Q320 90 310 230Q180 210 50 230Z")
        doc.stroke("M180 88Q160 150 172 222M180 88Q210 150 200 222", hue, width=5)
        doc.shape("circle", hue, line=5, cx=180, cy=88, r=12)
        doc.shape("circle", "snow", line=5, cx=120, cy=170, r=24)
    elif style == "beanie":
        doc.shape("path", hue, d="M46 236Q40 80 180 76Q320 80 314 236Z")
        with doc.clipped("path", d="M46 236Q40 80 180 76Q320 80 314 236Z"):
            for y in (120, 170):
                doc.flat("rect", tone("snow", "base"), x=0, y=y, width=360, height=22)
        doc.shape("rect", v.get("accent", "snow"), highlight=False, x=36, y=196, width=288, height=50, rx=22)
        for x in range(60, 320, 24):
            doc.stroke("M%d 204V238" % x, v.get("accent", "snow"), width=4)
        doc.shape("path", v.get("accent", "snow"), d=_cloud_path(180, 62, 34, 30, 8))
    elif style == "party":
        d = "M100 236L180 16L260 236Q180 256 100 236Z"
        doc.shape("path", hue, highlight=False, d=d)
        with doc.clipped("path", d=d):
            for i, y in enumerate(range(60, 250, 50)):
                band = tone(("butter", "mint", "sky", "coral")[i % 4], "base")
                doc.add('<path d="M0 %dL360 %d" stroke="%s" stroke-width="18"/>' % (y + 40, y - 20, band))
        doc.add('<path d="%s" fill="none" stroke="%s" stroke-width="8" stroke-linejoin="round"/>' % (d, tone(hue, "line")))
        doc.shape("circle", "butter", cx=180, cy=18, r=18)
    elif style == "tricorn":
        doc.shape("path", hue, d="M20 200Q70 120 120 150Q180 60 240 150Q290 120 340 200Q260 250 180 230Q100 250 20 200Z")
        doc.shape("path", "gold", line=5, highlight=False, d="M60 196Q120 214 180 204Q240 214 300 196")
        doc.shape("circle", "snow", line=5, cx=180, cy=168, r=24)
        doc.stroke("M166 156L194 180M194 156L166 180", "ink", width=5)
    elif style == "wizard":
        d = "M60 228Q140 200 170 120Q190 60 250 14Q230 90 240 150Q250 200 300 228Z"
        doc.shape("path", hue, d=d)
        doc.shape("ellipse", hue, highlight=False, cx=180, cy=230, rx=170, ry=26)
        for x, y, r in ((170, 170, 18), (222, 110, 12), (130, 210, 10)):
            doc.shape("path", "butter", line=4, highlight=False, d=soft_star_path(x, y, r, r * 0.45))
    elif style == "crown":
        d = "M70 236L56 90L120 150L180 60L240 150L304 90L290 236Z"
        doc.shape("path", "gold", d=d)
        for x, y in ((56, 86), (180, 56), (304, 86)):
            doc.shape("circle", "gold", line=5, cx=x, cy=y, r=14)
        for x, h in ((120, "sky"), (180, "cherry"), (240, "mint")):
            doc.shape("path", h, line=5, highlight=False, d="M%d 176L%d 196L%d 216L%d 196Z" % (x, x + 16, x, x - 16))
        doc.stroke("M74 226H286", "gold", width=6, which="line")


def draw_glasses(doc, v):
    style, hue = v["style"], v.get("hue", "ink")
    # eye centres of the pet relative to the glasses anchor (180, 80)
    left, right = 114, 246
    if style == "none":
        draw_nothing_badge(doc)
    elif style == "round":
        for cx in (left, right):
            doc.add('<circle cx="%d" cy="80" r="58" fill="%s" opacity="0.35"/>' % (cx, tone("sky", "light")))
            doc.add('<circle cx="%d" cy="80" r="58" fill="none" stroke="%s" stroke-width="10"/>' % (cx, tone(hue, "base")))
        doc.stroke("M172 70Q180 60 188 70", hue, width=10, which="base")
        doc.stroke("M56 70L8 60M304 70L352 60", hue, width=10, which="base")
    elif style == "hearts":
        for cx in (left, right):
            doc.shape("path", hue, line=7, highlight=(cx - 24, 62, 12, 6), d=heart_path(cx, 82, 62))
        doc.stroke("M162 66Q180 56 198 66", hue, width=9)
        doc.stroke("M54 64L8 56M306 64L352 56", hue, width=9)
    elif style == "goggles":
        doc.shape("rect", "ink", highlight=False, x=0, y=58, width=360, height=40, rx=20)
        d = rounded_rect_path(40, 20, 280, 120, 56)
        doc.shape("path", hue, highlight=False, d=d)
        doc.add('<path d="%s" fill="%s" opacity="0.85"/>' % (rounded_rect_path(58, 36, 244, 88, 44), tone("sky", "base")))
        _shine(doc, 58, 36, 244, 88)
    elif style == "stars":
        for cx in (left, right):
            doc.shape("path", hue, line=7, highlight=False, d=soft_star_path(cx, 84, 68, 34))
            doc.add('<circle cx="%d" cy="84" r="26" fill="%s" opacity="0.85"/>' % (cx, tone("sky", "light")))
        doc.stroke("M166 70Q180 62 194 70", hue, width=9)
    elif style == "monocle":
        doc.add('<circle cx="%d" cy="80" r="56" fill="%s" opacity="0.4"/>' % (right, tone("sky", "light")))
        doc.add('<circle cx="%d" cy="80" r="56" fill="none" stroke="%s" stroke-width="12"/>' % (right, tone("gold", "base")))
        doc.add('<circle cx="%d" cy="80" r="56" fill="none" stroke="%s" stroke-width="3"/>' % (right, tone("gold", "line")))
        doc.stroke("M%d 136Q%d 150 %d 158" % (right - 20, right - 40, right - 80), "gold", width=4)
        doc.shape("path", "sky", line=4, highlight=False, d="M%d 14L%d 26L%d 44L%d 26Z" % (right + 44, right + 58,
                                                                                            right + 44, right + 30))


def draw_eyes(doc, v):
    """The menu picture of an eye colour: one big iris."""
    iris = v["iris"]
    doc.shape("ellipse", "snow", line=7, highlight=False, outline=tone(iris, "line"), cx=100, cy=100, rx=80, ry=86)
    draw_pupil_iris(doc, 100, 104, 1.55, v)


def draw_pupil_iris(doc, cx, cy, s, v):
    iris = v["iris"]
    doc.shape("ellipse", iris, line=5 * s, highlight=False, cx=cx, cy=cy, rx=34 * s, ry=40 * s)
    if v.get("slit"):
        doc.flat("ellipse", tone("ink", "shade"), cx=cx, cy=cy, rx=8 * s, ry=30 * s)
    else:
        doc.flat("ellipse", tone("ink", "shade"), cx=cx, cy=cy + 2 * s, rx=19 * s, ry=23 * s)
    if v.get("sparkle"):
        _sparkle(doc, cx - 14 * s, cy + 14 * s, 9 * s, tone("butter", "light"))
    doc.flat("circle", "#FFFFFF", cx=cx + 12 * s, cy=cy - 16 * s, r=11 * s)
    doc.flat("circle", "#FFFFFF", cx=cx - 12 * s, cy=cy + 16 * s, r=5 * s)


def draw_pupil(doc, v):
    """The pupil picture of an eye colour, the size of the pet's pupil parts (both eyes use it)."""
    draw_pupil_iris(doc, 40, 46, 1.0, v)


# The pet's body outline moved into clothes coordinates (pet pixels minus (140, 320)), so a piece
# of clothing covers the body exactly and never spills past its outline.
CLOTHES_BODY = "M160 -2C248 -2 300 80 300 150C300 215 240 246 160 246C80 246 20 215 20 150C20 80 72 -2 160 -2Z"


def draw_clothes(doc, v):
    style, hue = v["style"], v.get("hue", "stone")
    if style == "none":
        draw_nothing_badge(doc)
        return
    body = CLOTHES_BODY
    hem = {"gown": 260, "astronaut": 246, "tuxedo": 230, "sailor": 220}.get(style, 200)
    top = 26 if style != "gown" else 40
    region = "M0 %dH320V%dH0Z" % (top, hem)
    if style == "gown":
        skirt = "M60 120Q20 200 6 256H314Q300 200 260 120Z"
        doc.shape("path", hue, highlight=False, d=skirt)
        with doc.clipped("path", d=skirt):
            for x in range(30, 320, 50):
                doc.add('<path d="M160 120L%d 260" stroke="%s" stroke-width="6" opacity="0.6"/>' % (x, tone(hue, "shade")))
    with doc.clipped("path", d=body):
        doc.shape("path", hue, line=0, highlight=False, d=region)
        CLOTHES_DETAILS[style](doc, hue, v)
    doc.add('<path d="%s" fill="none" stroke="%s" stroke-width="8" stroke-linejoin="round" clip-path="%s"/>'
            % (body, tone(hue, "line"), doc.clip("path", d=region)))
    with doc.clipped("path", d=body):
        doc.stroke("M8 %dQ160 %d 312 %d" % (hem - 30, hem + 20, hem - 30) if style != "gown" else "M60 120H260",
                   hue, width=8)


def _cl_tee(doc, hue, v):
    for y in range(50, 210, 40):
        doc.flat("rect", tone(v.get("accent", "snow"), "base"), x=0, y=y, width=320, height=18)
    doc.stroke("M110 24Q160 60 210 24", hue, width=8)


def _cl_hoodie(doc, hue, v):
    doc.shape("path", hue, line=6, highlight=False, d="M90 130H230L250 200H70Z")
    doc.stroke("M130 30V90M190 30V90", "snow", width=6, which="base")
    doc.shape("circle", "snow", line=3, cx=130, cy=94, r=7)
    doc.shape("circle", "snow", line=3, cx=190, cy=94, r=7)
    doc.stroke("M100 20Q160 60 220 20", hue, width=10)


def _cl_sailor(doc, hue, v):
    doc.shape("path", "sky", line=6, highlight=False, d="M40 20L160 110L280 20V0H40Z")
    doc.stroke("M60 26L160 98L260 26", "snow", width=6, which="base")
    doc.shape("path", "cherry", line=5, highlight=False, d="M160 104L120 84L124 128Z")
    doc.shape("path", "cherry", line=5, highlight=False, d="M160 104L200 84L196 128Z")
    doc.shape("circle", "cherry", line=5, cx=160, cy=106, r=12)


def _cl_tuxedo(doc, hue, v):
    doc.shape("path", "snow", line=5, highlight=False, d="M110 0H210L190 240H130Z")
    for y in (120, 160, 200):
        doc.flat("circle", tone("ink", "base"), cx=160, cy=y, r=6)
    doc.shape("path", hue, line=5, highlight=False, d="M110 0L160 120L120 240H0V0Z")
    doc.shape("path", hue, line=5, highlight=False, d="M210 0L160 120L200 240H320V0Z")
    doc.shape("path", "cherry", line=5, highlight=False, d="M160 62L124 44L124 82Z")
    doc.shape("path", "cherry", line=5, highlight=False, d="M160 62L196 44L196 82Z")
    doc.shape("circle", "cherry", line=4, cx=160, cy=62, r=10)


def _cl_astronaut(doc, hue, v):
    doc.shape("rect", "stone", line=5, x=100, y=100, width=120, height=76, rx=14)
    for x, h in ((124, "cherry"), (160, "butter"), (196, "mint")):
        doc.shape("circle", h, line=4, cx=x, cy=124, r=10)
    doc.shape("rect", "sky", line=4, x=118, y=146, width=84, height=16, rx=8)
    doc.shape("circle", "sky", line=5, cx=70, cy=80, r=20)
    doc.shape("path", "butter", line=3, highlight=False, d=soft_star_path(70, 80, 12, 5))
    doc.stroke("M0 200H320", "apricot", width=16, which="base")


def _cl_gown(doc, hue, v):
    doc.flat("rect", tone(hue, "light"), x=0, y=40, width=320, height=20)
    for x, y in ((100, 80), (220, 90), (160, 60), (130, 110), (200, 118)):
        _sparkle(doc, x, y, 10)
    doc.shape("path", hue, line=5, highlight=False, d="M100 120H220V136H100Z")


CLOTHES_DETAILS = {"tee": _cl_tee, "hoodie": _cl_hoodie, "sailor": _cl_sailor, "tuxedo": _cl_tuxedo,
                   "astronaut": _cl_astronaut, "gown": _cl_gown}
