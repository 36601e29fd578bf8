"""Hair, hats and gear. Headwear is modelled round the centre of the head, the rest in the space of the whole figure."""

from palette import BARK, CREAM, GOLD, INK, SKY, SLATE, STEEL, WHITE
from shape import join
from solids import ball, beam, box, cushion, cylinder, darker, disc, dot, lathe, lighter, panel, polygon
from vectors import around

HEAD_RADIUS = 0.36
HEAD_SIDES = 14
HAT_TILT = -20  # Pushed back, so that the high camera still sees the face.


def on_face(patch, yaw, pitch, lift=0.0):
    """Lays an upright patch on the head; positive pitch is towards the chin."""
    return patch.at(z=HEAD_RADIUS + lift).turned(pitch, yaw)


def hair(color):
    shell = lathe([(0.36, -0.08), (0.4, 0.06), (0.32, 0.27), (0, 0.41)], color, HEAD_SIDES).smooth()
    return shell.turned(pitch=-48)


def ponytail(color):
    return ball(0.13, color, 5, 3).scaled(1, 1.9, 1).turned(pitch=28).at(0, -0.02, -0.47)


def bunches(color):
    return ball(0.14, color, 5, 3).at(0.38, -0.14, -0.12).paired()


def moustache(color):
    half = polygon([(0, -0.02, 0), (0.15, -0.06, -0.02), (0.1, 0.03, -0.01), (0, 0.03, 0)], color)
    return on_face(half.paired(), 0, 11, 0.015)


def sunglasses():
    lens = on_face(dot(0.11, INK, 6).turned(roll=30).scaled(1.15, 0.85, 1), 21, -3, 0.02)
    return lens.paired()


def _hat(profile, colors):
    return lathe(profile, colors, HEAD_SIDES).smooth()


def _peak(color):
    reaches = ((-62, 0), (-32, 0.19), (0, 0.25), (32, 0.19), (62, 0))
    rim = [around(angle, 0.38 + reach, 0.14) for angle, reach in reaches]
    return polygon([(0, 0.19, 0)] + rim, color).two_sided()


def ranger_hat(color, band):
    brim = lathe([(0, 0.18), (0.54, 0.17), (0.35, 0.21)], color, HEAD_SIDES)
    crown = _hat([(0.35, 0.2), (0.33, 0.3), (0.25, 0.48), (0, 0.5)], [band, color, color])
    return (brim + crown).turned(HAT_TILT)


def cap(color, peak, backwards=False):
    crown = _hat([(0.41, 0.12), (0.35, 0.32), (0, 0.46)], color)
    return (crown + _peak(peak).turned(yaw=180 * backwards)).turned(HAT_TILT * (0.6 if backwards else 1))


def headband(color):
    return _hat([(0.41, 0.08), (0.375, 0.21)], color).turned(HAT_TILT)


def beanie(color, trim):
    knit = _hat([(0.42, 0.1), (0.41, 0.23), (0.29, 0.41), (0, 0.49)], [trim, color, color])
    return (knit + ball(0.11, trim, 5, 3).at(y=0.55)).turned(HAT_TILT)


def bucket_hat(color, band):
    return _hat([(0.52, 0.08), (0.38, 0.2), (0.36, 0.28), (0.3, 0.44), (0, 0.46)],
                [color, band, color, color]).turned(HAT_TILT)


def sun_hat(color, band):
    brim = lathe([(0, 0.16), (0.6, 0.13), (0.36, 0.22)], color, HEAD_SIDES)
    return (brim + _hat([(0.37, 0.2), (0.34, 0.31), (0.24, 0.43), (0, 0.46)], [band, color, color])).turned(HAT_TILT)


def hard_hat(color):
    shell = _hat([(0.49, 0.11), (0.4, 0.16), (0.33, 0.36), (0, 0.48)], color)
    return (shell + box(0.12, 0.14, 0.52, lighter(color, 0.4), 0.04).at(y=0.37)).turned(HAT_TILT)


def _straps(color):
    return panel(0.07, 0.32, color).turned(pitch=-8, yaw=24).at(0.13, 0.63, 0.228).paired()


def backpack(color, width, height, pocket=CREAM):
    depth = width * 0.62
    bag = cushion(width, height, depth, color).at(0, 0.98 - height, -0.16 - depth / 2)
    flap = box(width * 0.6, height * 0.4, 0.08, pocket).at(0, 1.08 - height, -0.18 - depth)
    return bag + flap + _straps(darker(color, 0.3))


def bedroll(color):
    return beam((-0.36, 1.0, -0.45), (0.36, 1.0, -0.45), 0.13, color, 6, lighter(color, 0.45))


def flask(color):
    return cylinder(0.06, 0.22, color, 5, WHITE).at(0.22, 0.62, -0.25)


def neckerchief(color):
    return polygon([(0, 0.74, 0.245), (0.16, 0.95, 0.19), (-0.16, 0.95, 0.19)], color)


def camera():
    lens = beam((0, 0.74, 0.3), (0, 0.74, 0.42), 0.07, STEEL, 6) + dot(0.07, SKY, 6).at(0, 0.74, 0.41)
    return box(0.3, 0.19, 0.12, INK).at(0, 0.65, 0.3) + lens


def shirt_flowers(color):
    spots = [(45, 0.8), (95, 0.66), (135, 0.82), (180, 0.68), (225, 0.82), (265, 0.66), (315, 0.8)]
    return join(dot(0.06, color, 5).at(0, y, 0.285).turned(yaw=angle) for angle, y in spots).scaled(1, 1, 0.82)


def bib(color):
    front = panel(0.28, 0.26, color).at(0, 0.55, 0.24)
    return front + _straps(color) + _straps(color).turned(yaw=180)


def safety_stripe():
    return lathe([(0.293, 0.68), (0.288, 0.76)], WHITE).smooth().scaled(1, 1, 0.82)


def tool_belt():
    belt = lathe([(0.3, 0.52), (0.3, 0.61)], BARK).smooth().scaled(1, 1, 0.82)
    return belt + panel(0.1, 0.09, GOLD).at(0, 0.52, 0.25)


def toolbox(color):
    clasp = panel(0.1, 0.1, STEEL).turned(yaw=180).at(0, 0.74, -0.435)
    return box(0.5, 0.3, 0.22, color, 0.05).at(0, 0.62, -0.32) + clasp


def litter_basket(color):
    return (lathe([(0.16, 0), (0.23, 0.42)], color, 7) + disc(0.23, SLATE, 7).at(y=0.42)).at(0, 0.52, -0.38)


def pack_frame(color):
    post = beam((0.2, 0.5, -0.27), (0.2, 1.12, -0.36), 0.04, color)
    return post.paired() + box(0.5, 0.06, 0.36, color).at(0, 0.52, -0.4) + _straps(BARK)
