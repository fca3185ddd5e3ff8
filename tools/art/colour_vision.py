"""Checks that colours meant to be told apart stay apart for colour-blind players.

Each colour is seen as a person with protanopia, deuteranopia or tritanopia would see it
(the full-severity matrices of Machado, Oliveira and Fernandes, 2009, applied in linear RGB),
and the two colours of every pair must stay at least MIN_DELTA_E apart in CIELAB (the
difference between, say, a light grey and a mid grey is about 30).

    python3 tools/art/colour_vision.py        exits 1 and names the pair when one fails
"""

import sys

import art_colorswitch

MIN_DELTA_E = 30.0

SIMULATIONS = {
    "normal": ((1, 0, 0), (0, 1, 0), (0, 0, 1)),
    "protanopia": ((0.152286, 1.052583, -0.204868), (0.114503, 0.786281, 0.099216),
                   (-0.003882, -0.048116, 1.051998)),
    "deuteranopia": ((0.367322, 0.860646, -0.227968), (0.280085, 0.672501, 0.047413),
                     (-0.011820, 0.042940, 0.968881)),
    "tritanopia": ((1.255528, -0.076749, -0.178779), (-0.078411, 0.930809, 0.147602),
                   (0.004733, 0.691367, 0.303900)),
}


def to_linear(hex_colour):
    def channel(c):
        c /= 255.0
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    h = hex_colour.lstrip("#")
    return tuple(channel(int(h[i:i + 2], 16)) for i in (0, 2, 4))


def simulate(linear, matrix):
    return tuple(min(1.0, max(0.0, sum(m * c for m, c in zip(row, linear)))) for row in matrix)


def lab(linear):
    r, g, b = linear
    x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047
    y = 0.2126 * r + 0.7152 * g + 0.0722 * b
    z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883

    def f(t):
        return t ** (1 / 3) if t > 216 / 24389 else (24389 / 27 * t + 16) / 116
    fx, fy, fz = f(x), f(y), f(z)
    return 116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)


def delta_e(a, b):
    return sum((p - q) ** 2 for p, q in zip(lab(a), lab(b))) ** 0.5


def differences(first, second):
    """Delta E of two hex colours as each kind of vision sees them."""
    return {name: delta_e(simulate(to_linear(first), m), simulate(to_linear(second), m))
            for name, m in SIMULATIONS.items()}


def pairs():
    yield "color switch cars and switches", art_colorswitch.fill_of("on"), art_colorswitch.fill_of("off")


def main():
    failed = False
    for what, first, second in pairs():
        for vision, diff in differences(first, second).items():
            ok = diff >= MIN_DELTA_E
            failed |= not ok
            print("%-32s %s vs %s  %-13s delta E %5.1f %s" % (what, first, second, vision, diff, "" if ok else "TOO CLOSE"))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
