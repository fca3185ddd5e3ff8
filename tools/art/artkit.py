"""Shared drawing kit for Pocket Critter's SVG art.

Every picture of the game is written through this module so that all of them share one palette and
one way of drawing a shape: a flat base colour, a darker crescent towards the lower right, an
optional lighter highlight towards the upper left, and a rounded outline in a darker tone of the
shape's own hue. Output is deterministic: the same calls always write the same bytes.
"""

import math
import os
import re

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ART = os.path.join(ROOT, "assets", "art")

# name: (light, base, shade, line). Each hue carries its own highlight, shade and outline tone.
PALETTE = {
    "cream":    ("#FFFBF1", "#FBEBD0", "#EFD6B2", "#B8946A"),
    "peach":    ("#FFDCC0", "#F9B98A", "#EC9C6E", "#B66A43"),
    "apricot":  ("#FFD2A1", "#F7A660", "#E48847", "#A95E2A"),
    "coral":    ("#FFD6DA", "#F6A9B2", "#E78995", "#B35969"),
    "cherry":   ("#FBB0AA", "#EE7D7B", "#D9605F", "#A43F45"),
    "butter":   ("#FFF4BE", "#FBDD78", "#EFC557", "#B98D27"),
    "gold":     ("#FFEBA8", "#F5C94A", "#E2AC2E", "#A47815"),
    "mint":     ("#DDF6E7", "#A9E3C3", "#86CBA6", "#4E9473"),
    "leaf":     ("#C4E8B2", "#95CD7E", "#74B261", "#47803B"),
    "sky":      ("#DCEEFB", "#A9D3F1", "#84B8DF", "#4D81AE"),
    "teal":     ("#C8F0EE", "#86D3D1", "#62B8B7", "#33817F"),
    "lavender": ("#EAE1F9", "#C9B8EE", "#A995DA", "#6C5AA5"),
    "plum":     ("#D9BCD9", "#B98DBA", "#9C6E9E", "#69436B"),
    "wood":     ("#EDCB9F", "#DAA773", "#C18856", "#8A5A2F"),
    "cocoa":    ("#BE9175", "#9D6C50", "#83573E", "#5B3726"),
    "stone":    ("#F3F0EC", "#DBD5CE", "#C2BAB1", "#887F75"),
    "snow":     ("#FFFFFF", "#FFFDF8", "#EEE8DF", "#A99F94"),
    "ink":      ("#7A5D70", "#4D3547", "#3D2838", "#2E1E2A"),
    "night":    ("#5C5890", "#3E3A6E", "#2F2B58", "#211E40"),
}

SANS_BOLD = "DejaVu Sans"


def tone(name, which):
    """One of the four tones of a palette hue: 'light', 'base', 'shade' or 'line'."""
    return PALETTE[name][("light", "base", "shade", "line").index(which)]


def fmt(value):
    """Numbers written short and identically on every run."""
    if isinstance(value, float):
        text = ("%.2f" % value).rstrip("0").rstrip(".")
        return "0" if text in ("-0", "") else text
    return str(value)


def attrs(mapping):
    return " ".join('%s="%s"' % (k.replace("_", "-"), fmt(v)) for k, v in mapping.items() if v is not None)


def el(tag, **kw):
    return "<%s %s/>" % (tag, attrs(kw))


_NUM = re.compile(r"-?\d+(?:\.\d+)?")


def bbox(kind, geo):
    """Rough bounding box (x0, y0, x1, y1) of a geometry, ignoring any transform."""
    if kind == "circle":
        return geo["cx"] - geo["r"], geo["cy"] - geo["r"], geo["cx"] + geo["r"], geo["cy"] + geo["r"]
    if kind == "ellipse":
        return geo["cx"] - geo["rx"], geo["cy"] - geo["ry"], geo["cx"] + geo["rx"], geo["cy"] + geo["ry"]
    if kind == "rect":
        return geo["x"], geo["y"], geo["x"] + geo["width"], geo["y"] + geo["height"]
    if kind == "path":
        return _path_bbox(geo["d"])
    if kind == "polygon":
        nums = [float(n) for n in _NUM.findall(geo["points"])]
        xs, ys = nums[0::2], nums[1::2]
        return min(xs), min(ys), max(xs), max(ys)
    raise ValueError(kind)


def _path_bbox(d):
    # Our paths use absolute commands only; arcs contribute their end points.
    xs, ys = [], []
    for cmd, body in re.findall(r"([MLCQSTAHVZ])([^MLCQSTAHVZ]*)", d):
        nums = [float(n) for n in _NUM.findall(body)]
        if cmd == "A":
            for i in range(0, len(nums) - 6, 7):
                xs.append(nums[i + 5])
                ys.append(nums[i + 6])
        elif cmd == "H":
            xs.extend(nums)
        elif cmd == "V":
            ys.extend(nums)
        else:
            xs.extend(nums[0::2])
            ys.extend(nums[1::2])
    return min(xs), min(ys), max(xs), max(ys)


class Svg:
    """One SVG document in reference pixels, built top to bottom."""

    def __init__(self, width, height, line_width=8.0, id_prefix=""):
        self.id_prefix = id_prefix
        self.width = width
        self.height = height
        self.line_width = line_width
        self.defs = []
        self.body = []
        self._ids = 0
        self._stack = []

    # -- structure ---------------------------------------------------------------------------
    def add(self, text):
        (self._stack[-1] if self._stack else self.body).append(text)

    def open(self, **kw):
        self._stack.append(["<g %s>" % attrs(kw)])

    def close(self):
        parts = self._stack.pop()
        self.add("\n".join(parts) + "\n</g>")

    def group(self, gid, **kw):
        return _Group(self, dict(id=gid, **kw))

    def new_id(self, prefix):
        self._ids += 1
        return "%s%s%d" % (self.id_prefix, prefix, self._ids)

    # -- drawing -----------------------------------------------------------------------------
    def shape(self, kind, hue, shade=True, highlight=None, line=None, transform=None, opacity=None,
              shade_offset=None, outline=None, **geo):
        """A shaded, outlined shape. highlight: None = automatic for large shapes, False = none,
        or (cx, cy, rx, ry) in the shape's own coordinates."""
        light, base, dark, own_line = PALETTE[hue]
        outline = outline or own_line
        width = self.line_width if line is None else line
        x0, y0, x1, y1 = bbox(kind, geo)
        size = min(x1 - x0, y1 - y0)
        common = dict(transform=transform)
        parts = ['<g %s>' % attrs(dict(opacity=opacity))] if opacity is not None else []
        if not shade or size < 12:
            parts.append(el(kind, fill=base, **geo, **common))
        else:
            clip = self.new_id("c")
            self.defs.append('<clipPath id="%s">%s</clipPath>' % (clip, el(kind, **geo, **common)))
            off = shade_offset if shade_offset is not None else max(3.0, min(size * 0.12, 22.0))
            parts.append(el(kind, fill=dark, **geo, **common))
            parts.append('<g clip-path="url(#%s)"><g transform="translate(%s,%s)">%s</g>' %
                         (clip, fmt(-off), fmt(-off), el(kind, fill=base, **geo, **common)))
            spot = highlight
            if spot is None and size >= 60:
                w, h = x1 - x0, y1 - y0
                spot = (x0 + w * 0.3, y0 + h * 0.24, w * 0.13, h * 0.07)
            if spot:
                cx, cy, rx, ry = spot
                parts.append(el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=light,
                                transform=_join(transform, "rotate(-25 %s %s)" % (fmt(cx), fmt(cy)))))
            parts.append("</g>")
        if width > 0:
            parts.append(el(kind, fill="none", stroke=outline, stroke_width=width, stroke_linejoin="round",
                            stroke_linecap="round", **geo, **common))
        if opacity is not None:
            parts.append("</g>")
        self.add("\n".join(parts))

    def flat(self, kind, fill, **geo):
        """A plain filled shape: patterns, small details, glows."""
        self.add(el(kind, fill=fill, **geo))

    def stroke(self, d, hue, width=None, which="line", opacity=None, dash=None):
        """An open line in one tone of a hue."""
        self.add(el("path", d=d, fill="none", stroke=tone(hue, which),
                    stroke_width=self.line_width if width is None else width,
                    stroke_linecap="round", stroke_linejoin="round", opacity=opacity,
                    stroke_dasharray=dash))

    def text(self, x, y, words, size, fill, anchor="middle", weight="bold", outline=None, outline_width=0):
        style = dict(x=x, y=y, font_family=SANS_BOLD, font_size=size, font_weight=weight, text_anchor=anchor,
                     fill=fill)
        if outline:
            style.update(stroke=outline, stroke_width=outline_width, stroke_linejoin="round",
                         paint_order="stroke")
        self.add("<text %s>%s</text>" % (attrs(style), words))

    def gradient(self, stops, x1=0, y1=0, x2=0, y2=1, radial=False):
        """A gradient for glows and light only; shapes stay flat."""
        gid = self.new_id("g")
        stop_xml = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (fmt(o), c, fmt(a))
                           for o, c, a in stops)
        if radial:
            self.defs.append('<radialGradient id="%s">%s</radialGradient>' % (gid, stop_xml))
        else:
            self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                             % (gid, fmt(x1), fmt(y1), fmt(x2), fmt(y2), stop_xml))
        return "url(#%s)" % gid

    def clip(self, kind, **geo):
        cid = self.new_id("c")
        self.defs.append('<clipPath id="%s">%s</clipPath>' % (cid, el(kind, **geo)))
        return "url(#%s)" % cid

    def pattern(self, tile, scale=1.0):
        """A repeating fill made from another document (a 256 px swatch); returns its url."""
        pid = self.new_id("p")
        self.defs.extend(tile.defs)
        self.defs.append('<pattern id="%s" patternUnits="userSpaceOnUse" width="%s" height="%s"%s>%s</pattern>'
                         % (pid, fmt(tile.width), fmt(tile.height),
                            ' patternTransform="scale(%s)"' % fmt(scale) if scale != 1.0 else "", "\n".join(tile.body)))
        return "url(#%s)" % pid

    def embed(self, other, transform):
        """Another document's drawing placed here (ids stay apart through its id prefix)."""
        self.defs.extend(other.defs)
        self.add('<g transform="%s">\n%s\n</g>' % (transform, "\n".join(other.body)))

    def clipped(self, kind, **geo):
        """Everything drawn inside the with-block is cut to the given shape (patterns on fabric)."""
        return _Group(self, {"clip_path": self.clip(kind, **geo)})

    # -- output ------------------------------------------------------------------------------
    def render(self):
        assert not self._stack, "unclosed group"
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">'
                % (fmt(self.width), fmt(self.height), fmt(self.width), fmt(self.height)))
        defs = "<defs>\n%s\n</defs>" % "\n".join(self.defs) if self.defs else ""
        return "\n".join([head, defs] + self.body + ["</svg>"]).replace("\n\n", "\n") + "\n"

    def save(self, relpath):
        path = os.path.join(ART, relpath)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as out:
            out.write(self.render())
        return path


class _Group:
    def __init__(self, doc, kw):
        self.doc, self.kw = doc, kw

    def __enter__(self):
        self.doc.open(**self.kw)
        return self.doc

    def __exit__(self, *exc):
        self.doc.close()


def _join(a, b):
    return b if not a else "%s %s" % (a, b)


# -- small geometry helpers -------------------------------------------------------------------

def rounded_rect_path(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return ("M%s %sH%sA%s %s 0 0 1 %s %sV%sA%s %s 0 0 1 %s %sH%sA%s %s 0 0 1 %s %sV%sA%s %s 0 0 1 %s %sZ"
            % tuple(fmt(v) for v in (x + r, y, x + w - r, r, r, x + w, y + r, y + h - r, r, r, x + w - r, y + h,
                                      x + r, r, r, x, y + h - r, y + r, r, r, x + r, y)))


def star_points(cx, cy, outer, inner, count=5, turn=-90.0):
    pts = []
    for i in range(count * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180.0 / count)
        pts.append("%s,%s" % (fmt(cx + r * math.cos(a)), fmt(cy + r * math.sin(a))))
    return " ".join(pts)


def soft_star_path(cx, cy, outer, inner, count=5, turn=-90.0):
    """A star with rounded tips: quadratic curves through the inner points."""
    pts = []
    for i in range(count * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180.0 / count)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    d = "M%s %s" % (fmt((pts[-1][0] + pts[0][0]) / 2), fmt((pts[-1][1] + pts[0][1]) / 2))
    for i in range(0, len(pts), 2):
        tip, valley = pts[i], pts[i + 1]
        nxt = pts[(i + 2) % len(pts)]
        d += "Q%s %s %s %s" % (fmt(tip[0]), fmt(tip[1]), fmt((tip[0] + valley[0]) / 2), fmt((tip[1] + valley[1]) / 2))
        d += "Q%s %s %s %s" % (fmt(valley[0]), fmt(valley[1]), fmt((valley[0] + nxt[0]) / 2),
                               fmt((valley[1] + nxt[1]) / 2))
    return d + "Z"


def heart_path(cx, cy, s):
    """A heart of width about 2s centred on (cx, cy)."""
    return ("M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" % tuple(
        fmt(v) for v in (cx, cy + s * 0.9,
                         cx - s * 0.4, cy + s * 0.6, cx - s, cy + s * 0.2, cx - s, cy - s * 0.25,
                         cx - s, cy - s * 0.8, cx - s * 0.25, cy - s * 0.95, cx, cy - s * 0.45,
                         cx + s * 0.25, cy - s * 0.95, cx + s, cy - s * 0.8, cx + s, cy - s * 0.25,
                         cx + s, cy + s * 0.2, cx + s * 0.4, cy + s * 0.6, cx, cy + s * 0.9)))


def ring_points(cx, cy, r, count, start=0.0):
    return [(cx + r * math.cos(math.radians(start + i * 360.0 / count)),
             cy + r * math.sin(math.radians(start + i * 360.0 / count))) for i in range(count)]


def mirror_path(d, width):
    """The same absolute path reflected about the vertical line x = width / 2."""
    out = []
    for cmd, body in re.findall(r"([MLCQSTAHVZ])([^MLCQSTAHVZ]*)", d):
        nums = [float(n) for n in _NUM.findall(body)]
        if cmd == "A":
            for i in range(0, len(nums), 7):
                rx, ry, rot, large, sweep, x, y = nums[i:i + 7]
                nums[i:i + 7] = [rx, ry, -rot, large, 1 - sweep, width - x, y]
        elif cmd == "H":
            nums = [width - x for x in nums]
        elif cmd != "V":
            nums = [width - v if j % 2 == 0 else v for j, v in enumerate(nums)]
        out.append(cmd + " ".join(fmt(n) for n in nums))
    return "".join(out)
