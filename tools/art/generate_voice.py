"""Writes the talk-back art: the microphone icon while the pet listens, the red sign shown
whenever the microphone is open, and the voice panel's track, handle and check box."""

from artkit import Svg, tone, rounded_rect_path
from generate_ui import round_icon, glyph_mic


def glyph_mic_open(doc):
    glyph_mic(doc)
    # sound reaching the microphone from both sides
    doc.stroke("M18 30Q8 46 18 62M110 30Q120 46 110 62", "snow", width=6, which="base")


def mic_sign():
    doc = Svg(64, 64, line_width=5)
    doc.add('<circle cx="32" cy="32" r="29" fill="%s"/>' % tone("snow", "base"))
    doc.shape("circle", "cherry", cx=32, cy=32, r=20)
    return doc


def voice_track():
    doc = Svg(400, 48, line_width=5)
    doc.shape("path", "cream", highlight=False, d=rounded_rect_path(4, 8, 392, 32, 16))
    doc.add('<path d="%s" fill="%s"/>' % (rounded_rect_path(16, 18, 368, 12, 6), tone("stone", "shade")))
    return doc


def voice_handle():
    doc = Svg(80, 64, line_width=5)
    doc.shape("path", "teal", d=rounded_rect_path(4, 4, 72, 56, 24))
    return doc


def check_box():
    doc = Svg(80, 80, line_width=6)
    doc.shape("path", "snow", highlight=False, d=rounded_rect_path(6, 6, 68, 68, 16))
    return doc


def check_mark():
    doc = Svg(80, 80, line_width=6)
    doc.stroke("M20 42L34 56L60 24", "leaf", width=12, which="line")
    doc.stroke("M20 42L34 56L60 24", "leaf", width=6, which="base")
    return doc


VOICE = {
    "mic_on_icon": lambda: round_icon("cherry", glyph_mic_open),
    "mic_sign": mic_sign,
    "voice_track": voice_track,
    "voice_handle": voice_handle,
    "check_box": check_box,
    "check_mark": check_mark,
}


def main():
    for name, build in sorted(VOICE.items()):
        build().save("ui/%s.svg" % name)


if __name__ == "__main__":
    main()
