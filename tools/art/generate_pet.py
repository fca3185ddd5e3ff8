"""Writes the pet puppet: assets/art/pet/pet.svg (one group per part) and assets/art/pet/rig.json.

Each part is a top-level group so that the renderer can rasterise it alone; no part relies on
another for its outline. Coordinates are SVG pixels of a 600 x 600 canvas; the pet stands with
its feet on y = 582.
"""

import json
import os

from artkit import ART, Svg, mirror_path, tone

W = H = 600
FUR, LIGHT_FUR, INNER_EAR, NOSE, IRIS = "apricot", "cream", "coral", "cocoa", "cocoa"

HEAD = ("M300 78C215 78 140 112 136 196C134 228 128 250 112 272C140 280 150 290 158 296"
        "C190 338 245 354 300 354C355 354 410 338 442 296C450 290 460 280 488 272"
        "C472 250 466 228 464 196C460 112 385 78 300 78Z")
MUZZLE = ("M300 236C266 220 216 234 198 262C188 280 178 290 162 298C196 336 246 350 300 350"
          "C354 350 404 336 438 298C422 290 412 280 402 262C384 234 334 220 300 236Z")
EAR = "M150 182C126 120 126 70 142 36C150 22 164 24 176 34C212 60 240 82 266 106Z"
INNER_EARS = "M166 154C152 116 150 84 160 60C190 80 212 98 232 114Z"
BODY = "M300 318C388 318 440 400 440 470C440 535 380 566 300 566C220 566 160 535 160 470C160 400 212 318 300 318Z"
TAIL = ("M376 532C452 550 542 512 562 420C576 356 560 302 532 258C516 276 500 300 494 328"
        "C488 356 500 392 488 424C470 466 430 484 384 488Z")
LIPS = "M264 288Q282 272 300 281Q318 272 336 288Q320 310 300 310Q280 310 264 288Z"
NOSE_PATH = "M283 253Q300 246 317 253Q322 257 317 263L305 274Q300 279 295 274L283 263Q278 257 283 253Z"
MOUTH_OPEN = "M272 284Q300 279 328 284Q328 330 300 332Q272 330 272 284Z"

# the eye and pupil on the viewer's left; the other side is their mirror image
EYE = dict(cx=234, cy=210, rx=51, ry=59)
PUPIL = dict(cx=239, cy=216)


def mirror(x):
    return W - x


def ear(doc, viewer_left):
    outer = EAR if viewer_left else mirror_path(EAR, W)
    inner = INNER_EARS if viewer_left else mirror_path(INNER_EARS, W)
    doc.shape("path", FUR, d=outer)
    doc.shape("path", INNER_EAR, line=5, d=inner)


def head(doc):
    doc.shape("path", FUR, highlight=(215, 128, 40, 16), d=HEAD)
    doc.shape("path", LIGHT_FUR, line=0, shade_offset=8, highlight=False, d=MUZZLE)
    # three darker stripes on the brow, the cat half of the fox-cat
    for x0, x1 in ((300, 300), (278, 283), (322, 317)):
        doc.stroke("M%d 92L%d 122" % (x0, x1), FUR, width=7, which="shade")


def body(doc):
    doc.shape("path", FUR, highlight=(238, 372, 34, 16), d=BODY)


def belly(doc):
    doc.shape("ellipse", LIGHT_FUR, line=5, cx=300, cy=470, rx=92, ry=78)


def arm(doc, viewer_left):
    x = 161 if viewer_left else W - 161 - 60
    turn = 14 if viewer_left else -14
    px = 191 if viewer_left else mirror(191)
    spin = "rotate(%d %d 372)" % (turn, px)
    doc.shape("rect", FUR, highlight=False, transform=spin, x=x, y=352, width=60, height=112, rx=30)
    for dx in (20, 40):
        doc.add('<path d="M%d 450L%d 462" transform="%s" fill="none" stroke="%s" stroke-width="5" '
                'stroke-linecap="round"/>' % (x + dx, x + dx, spin, tone(FUR, "line")))


def leg(doc, viewer_left):
    x = 180 if viewer_left else W - 180 - 108
    doc.shape("rect", FUR, highlight=False, x=x, y=524, width=108, height=58, rx=29)
    doc.shape("ellipse", LIGHT_FUR, line=0, shade=False, cx=x + 54, cy=568, rx=30, ry=9)
    for toe in (x + 36, x + 72):
        doc.stroke("M%d 558L%d 574" % (toe, toe), FUR, width=5)


def tail(doc):
    doc.shape("path", FUR, highlight=False, d=TAIL)
    tip = doc.clip("path", d=TAIL)
    doc.add('<g clip-path="%s">' % tip)
    doc.shape("ellipse", LIGHT_FUR, line=0, highlight=(520, 300, 10, 6), cx=540, cy=282, rx=62, ry=62)
    doc.add("</g>")
    doc.stroke(TAIL, FUR)


def eye(doc, viewer_left):
    cx = EYE["cx"] if viewer_left else mirror(EYE["cx"])
    doc.shape("ellipse", "snow", line=7, highlight=False, outline=tone(IRIS, "line"),
              cx=cx, cy=EYE["cy"], rx=EYE["rx"], ry=EYE["ry"])


def pupil(doc, viewer_left):
    cx = PUPIL["cx"] if viewer_left else mirror(PUPIL["cx"])
    cy = PUPIL["cy"]
    doc.shape("ellipse", IRIS, line=5, highlight=False, cx=cx, cy=cy, rx=34, ry=40)
    doc.flat("ellipse", "#3D2838", cx=cx, cy=cy + 2, rx=19, ry=23)
    doc.flat("circle", "#FFFFFF", cx=cx + 12, cy=cy - 16, r=11)
    doc.flat("circle", "#FFFFFF", cx=cx - 12, cy=cy + 16, r=5)


def eyelid(doc, viewer_left):
    cx = EYE["cx"] if viewer_left else mirror(EYE["cx"])
    # No outline: a closed lid melts into the face, only the lash line shows.
    doc.shape("ellipse", FUR, line=0, highlight=False, shade_offset=6, cx=cx, cy=210, rx=57, ry=65)
    doc.stroke("M%d 176Q%d 156 %d 176" % (cx - 34, cx, cx + 34), FUR, width=5, which="shade")
    doc.stroke("M%d 220Q%d 254 %d 220" % (cx - 48, cx, cx + 48), "ink", width=6)
    doc.stroke("M%d 224L%d 235M%d 224L%d 235" % (cx - 44, cx - 56, cx + 44, cx + 56), "ink", width=5)


def cheek(doc, viewer_left):
    cx = 192 if viewer_left else mirror(192)
    doc.add('<ellipse cx="%d" cy="288" rx="30" ry="17" fill="#F6A9B2" opacity="0.85"/>' % cx)
    doc.add('<ellipse cx="%d" cy="283" rx="9" ry="5" fill="#FFD6DA" opacity="0.9"/>' % (cx - 8))


def nose(doc):
    doc.shape("path", NOSE, line=5, highlight=(294, 255, 6, 3), d=NOSE_PATH)


def philtrum(doc):
    doc.stroke("M300 276V284", NOSE, width=6)


def mouth_smile(doc):
    philtrum(doc)
    doc.stroke("M274 281Q287 300 300 284Q313 300 326 281", NOSE, width=6)


def mouth_open(doc):
    philtrum(doc)
    doc.shape("path", "cherry", line=6, highlight=False, shade_offset=6, d=MOUTH_OPEN)
    doc.add('<path d="M300 310C286 310 280 318 282 326Q300 336 318 326C320 318 314 310 300 310Z" fill="#F6A9B2"/>')


def mouth_o(doc):
    philtrum(doc)
    doc.shape("ellipse", "cherry", line=6, highlight=False, shade_offset=4, cx=300, cy=300, rx=14, ry=17)


def mouth_sad(doc):
    philtrum(doc)
    doc.stroke("M278 302Q300 280 322 302", NOSE, width=6)


def lips(doc):
    doc.shape("path", "coral", line=4, highlight=(286, 286, 8, 3), shade_offset=5, d=LIPS)


# name, parent, pivot, drawing, visible at rest. Sides are the pet's own: its right eye is the
# one on the viewer's left, as a face in front of you has it.
PARTS = [
    ("tail", "body", (388, 510), tail, True),
    ("body", None, (300, 566), body, True),
    ("belly", "body", (300, 470), belly, True),
    ("leg_right", "body", (234, 512), lambda d: leg(d, True), True),
    ("leg_left", "body", (366, 512), lambda d: leg(d, False), True),
    ("arm_right", "body", (191, 372), lambda d: arm(d, True), True),
    ("arm_left", "body", (409, 372), lambda d: arm(d, False), True),
    ("ear_right", "head", (206, 118), lambda d: ear(d, True), True),
    ("ear_left", "head", (394, 118), lambda d: ear(d, False), True),
    ("head", "body", (300, 340), head, True),
    ("cheek_right", "head", (192, 288), lambda d: cheek(d, True), True),
    ("cheek_left", "head", (408, 288), lambda d: cheek(d, False), True),
    ("eye_right", "head", (234, 210), lambda d: eye(d, True), True),
    ("eye_left", "head", (366, 210), lambda d: eye(d, False), True),
    ("pupil_right", "eye_right", (239, 216), lambda d: pupil(d, True), True),
    ("pupil_left", "eye_left", (361, 216), lambda d: pupil(d, False), True),
    ("eyelid_right", "head", (234, 145), lambda d: eyelid(d, True), False),
    ("eyelid_left", "head", (366, 145), lambda d: eyelid(d, False), False),
    ("nose", "head", (300, 262), nose, True),
    ("lips", "head", (300, 292), lips, False),
    ("mouth_smile", "head", (300, 288), mouth_smile, True),
    ("mouth_open", "head", (300, 306), mouth_open, False),
    ("mouth_o", "head", (300, 300), mouth_o, False),
    ("mouth_sad", "head", (300, 292), mouth_sad, False),
]

# Touch areas in SVG pixels (x, y, width, height) and the part each follows.
TOUCH = {
    "head": ("head", (140, 80, 320, 270)),
    "eye_right": ("eye_right", (181, 149, 106, 122)),
    "eye_left": ("eye_left", (313, 149, 106, 122)),
    "belly": ("belly", (208, 392, 184, 156)),
    "hand_right": ("arm_right", (128, 380, 84, 110)),
    "hand_left": ("arm_left", (388, 380, 84, 110)),
    "foot_right": ("leg_right", (178, 520, 112, 64)),
    "foot_left": ("leg_left", (310, 520, 112, 64)),
    "tail": ("tail", (440, 262, 140, 270)),
}

# Where worn pieces sit: the item picture's anchor pixel goes on "at", drawn after "after".
SOCKETS = {
    "hat": {"parent": "head", "at": [300, 108], "size": [360, 260], "anchor": [180, 236], "after": "mouth_sad"},
    "glasses": {"parent": "head", "at": [300, 210], "size": [360, 160], "anchor": [180, 80], "after": "eyelid_left"},
    "clothes": {"parent": "body", "at": [300, 446], "size": [320, 260], "anchor": [160, 126], "after": "belly"},
}

FACE_MARKERS = {"mouth": [300, 292]}


def build_svg():
    doc = Svg(W, H, line_width=8)
    for name, _parent, _pivot, draw, visible in PARTS:
        # Parts hidden at rest still carry their drawing; the renderer decides what shows.
        with doc.group(name, **({} if visible else {"data_rest": "hidden"})):
            draw(doc)
    return doc


def build_rig():
    parts = []
    for order, (name, parent, pivot, _draw, visible) in enumerate(PARTS):
        parts.append({"name": name, "parent": parent, "pivot": list(pivot), "order": order, "visible": visible})
    return {
        "svg": "pet.svg",
        "size": [W, H],
        "pixelsPerUnit": 100,
        "origin": [300, 582],
        "parts": parts,
        "touch": {k: {"part": p, "rect": list(r)} for k, (p, r) in TOUCH.items()},
        "sockets": SOCKETS,
        "markers": FACE_MARKERS,
    }


def write_json(path, data):
    text = json.dumps(data, indent=1, sort_keys=False)
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(text + "\n")


def main():
    build_svg().save("pet/pet.svg")
    write_json(os.path.join(ART, "pet", "rig.json"), build_rig())


if __name__ == "__main__":
    main()
