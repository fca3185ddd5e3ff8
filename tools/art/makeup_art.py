"""The makeup scene's pictures: assets/art/makeup/.

  lipstick_<colour>, shadow_<colour>, blush_<colour>   one brush per palette colour
  eraser                                              the cotton pad that takes makeup off
  icon_lipstick, icon_shadow, icon_blush              the category buttons
  vanity                                              the dressing table behind the pet

Colours are the brushes' names in the scene: belo (white), zeleno (green), purple, yellow, blue.
"""

import os

from artkit import Svg, tone, rounded_rect_path

# brush name -> (palette hue of the tip, on-face colour as #rrggbb for the tip's paint)
COLOURS = {
    "belo": ("snow", "#FFF6FA"),
    "zeleno": ("mint", "#7CD6A2"),
    "purple": ("lavender", "#A98BE6"),
    "yellow": ("butter", "#F9D65C"),
    "blue": ("sky", "#72B6EE"),
}


def lipstick(paint):
    doc = Svg(120, 300, line_width=7)
    doc.shape("path", "gold", d=rounded_rect_path(20, 150, 80, 140, 14))
    doc.shape("path", "gold", highlight=False, d=rounded_rect_path(28, 120, 64, 40, 8))
    doc.add('<path d="M34 124V62Q34 40 60 18Q86 40 86 62V124Z" fill="%s" stroke="%s" stroke-width="7"/>'
            % (paint, tone("ink", "line")))
    doc.add('<path d="M46 112V66Q46 52 56 40" fill="none" stroke="#FFFFFF" stroke-width="7" opacity="0.45" '
            'stroke-linecap="round"/>')
    return doc


def shadow(paint):
    doc = Svg(120, 300, line_width=7)
    doc.shape("path", "ink", highlight=False, d=rounded_rect_path(48, 110, 24, 180, 12))
    doc.shape("path", "stone", highlight=False, d=rounded_rect_path(40, 86, 40, 40, 8))
    doc.add('<ellipse cx="60" cy="52" rx="34" ry="46" fill="%s" stroke="%s" stroke-width="7"/>'
            % (paint, tone("ink", "line")))
    doc.add('<ellipse cx="50" cy="38" rx="10" ry="16" fill="#FFFFFF" opacity="0.5"/>')
    return doc


def blush(paint):
    doc = Svg(160, 300, line_width=7)
    doc.shape("path", "wood", highlight=False, d=rounded_rect_path(62, 150, 36, 140, 18))
    doc.shape("path", "gold", highlight=False, d=rounded_rect_path(52, 118, 56, 44, 10))
    doc.add('<path d="M52 122Q14 70 40 28Q80 -2 120 28Q146 70 108 122Z" fill="%s" stroke="%s" stroke-width="7"/>'
            % (paint, tone("ink", "line")))
    for x in (62, 80, 98):
        doc.add('<path d="M%d 112Q%d 70 %d 34" fill="none" stroke="#FFFFFF" stroke-width="4" opacity="0.35"/>'
                % (x, x - 6, x))
    return doc


def eraser():
    doc = Svg(200, 200, line_width=7)
    doc.shape("circle", "snow", cx=100, cy=100, r=80)
    doc.add('<circle cx="100" cy="100" r="58" fill="none" stroke="%s" stroke-width="5" stroke-dasharray="4 12" '
            'stroke-linecap="round"/>' % tone("stone", "shade"))
    doc.shape("circle", "sky", line=5, highlight=False, cx=148, cy=150, r=22)
    doc.add('<path d="M138 150H158M148 140V160" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round"/>')
    return doc


def icon(draw, paint):
    """A category button: the brush on a round badge."""
    doc = Svg(200, 200, line_width=6)
    doc.shape("circle", "cream", cx=100, cy=100, r=88)
    inner = draw(paint)
    doc.embed(inner, "translate(100 100) rotate(-30) scale(0.5) translate(%d -150)" % (-inner.width // 2))
    return doc


def vanity():
    doc = Svg(1000, 700, line_width=10)
    doc.shape("path", "wood", d=rounded_rect_path(20, 430, 960, 70, 24))
    for x in (80, 860):
        doc.shape("path", "wood", highlight=False, d=rounded_rect_path(x, 490, 60, 200, 20))
    doc.shape("path", "gold", d="M200 430V170A300 160 0 0 1 800 170V430Z")
    doc.add('<path d="M240 420V180A260 130 0 0 1 760 180V420Z" fill="%s"/>' % tone("sky", "light"))
    doc.add('<path d="M300 380L470 190M380 400L560 200" stroke="#FFFFFF" stroke-width="26" opacity="0.55" '
            'stroke-linecap="round"/>')
    return doc


def main():
    written = 0
    for name, (_, paint) in COLOURS.items():
        for kind, draw in (("lipstick", lipstick), ("shadow", shadow), ("blush", blush)):
            draw(paint).save(os.path.join("makeup", "%s_%s.svg" % (kind, name)))
            written += 1
    eraser().save(os.path.join("makeup", "eraser.svg"))
    icon(lipstick, COLOURS["purple"][1]).save(os.path.join("makeup", "icon_lipstick.svg"))
    icon(shadow, COLOURS["blue"][1]).save(os.path.join("makeup", "icon_shadow.svg"))
    icon(blush, "#F49AA8").save(os.path.join("makeup", "icon_blush.svg"))
    vanity().save(os.path.join("makeup", "vanity.svg"))
    print("wrote %d makeup pictures" % (written + 5))


if __name__ == "__main__":
    main()
