"""Flat pictures for signs and machines: about 1 across, centred on the origin, facing +z."""

from solids import dot, polygon
from vectors import cos, sin

LAYER = 0.015  # Between a picture and what is painted over it.


def flat(outline, color):
    return polygon([(x, y, 0) for x, y in outline], color)


def droplet(color):
    return flat([(0, 0.55)] + [(0.36 * cos(a), 0.36 * sin(a) - 0.14) for a in range(150, 391, 40)], color)


def mountain(color, snow):
    high = flat([(-0.1, 0.42), (-0.62, -0.36), (0.42, -0.36)], color)
    low = flat([(0.3, 0.14), (-0.04, -0.36), (0.64, -0.36)], color)
    return high + low + flat([(-0.1, 0.36), (-0.26, 0.12), (-0.1, 0.04), (0.06, 0.12)], snow).at(z=LAYER)


def tent(color, door):
    canvas = flat([(0, 0.42), (-0.55, -0.36), (0.55, -0.36)], color)
    return canvas + flat([(0, 0.08), (-0.18, -0.36), (0.18, -0.36)], door).at(z=LAYER)


def recycling(color):
    arrow = (flat([(-0.3, -0.36), (0.06, -0.36), (0.06, -0.2), (-0.38, -0.2)], color)
             + flat([(0.06, -0.48), (0.36, -0.28), (0.06, -0.08)], color))
    return arrow + arrow.turned(roll=120) + arrow.turned(roll=240)


def steam(color):
    wisp = (flat([(-0.1, -0.05), (0.02, -0.05), (0.1, 0.18), (-0.02, 0.18)], color)
            + flat([(-0.02, 0.18), (0.1, 0.18), (-0.02, 0.46)], color))
    return dot(0.45, color).scaled(1, 0.4, 1).at(y=-0.28) + wisp.at(-0.25) + wisp + wisp.at(0.25)


def star(color):
    corners = [(0.5 if i % 2 else 0.25, 54 + 36 * i) for i in range(11)]
    return flat([(0, 0)] + [(radius * cos(angle), radius * sin(angle)) for radius, angle in corners], color)
