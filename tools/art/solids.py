"""The building blocks of every model. Unless said otherwise they stand on y = 0, centred on the vertical axis."""

import math
import random

from shape import Shape, Vertex, join
from vectors import add, around, cos, mix, sin, subtract, times


def polygon(points, color):
    """A flat fan from the first point; corners that coincide drop their triangle."""
    fan = ((points[0], b, c) for b, c in zip(points[1:], points[2:]))
    solid = (t for t in fan if min(math.dist(t[i], t[i - 1]) for i in range(3)) > 1e-7)
    return Shape(tuple(Vertex(p, None, color) for p in t) for t in solid).faceted()


def loft(rings, colors, closed=True):
    """A skin over rings of equally many points, bottom first. `colors` is one colour or a list, one to a band."""
    bands = colors if isinstance(colors, list) else [colors] * (len(rings) - 1)
    count = len(rings[0])
    return join(polygon([low[i], low[(i + 1) % count], high[(i + 1) % count], high[i]], color)
                for low, high, color in zip(rings, rings[1:], bands) for i in range(count if closed else count - 1))


def circle(radius, y, sides):
    return [around(360 * i / sides, radius, y) for i in range(sides)]


def lathe(profile, colors, sides=8):
    """Spins (radius, height) pairs round the vertical axis; a radius of 0 closes an end."""
    return loft([circle(radius, y, sides) for radius, y in profile], colors)


def disc(radius, color, sides=8):
    return polygon(circle(radius, 0, sides), color)


def dot(radius, color, sides=8):
    """An upright disc that faces +z."""
    return disc(radius, color, sides).turned(pitch=90)


def panel(width, height, color):
    """An upright rectangle that faces +z."""
    x = width / 2
    return polygon([(-x, 0, 0), (x, 0, 0), (x, height, 0), (-x, height, 0)], color)


def _closed(rings, color, ends=None):
    return loft(rings, color) + polygon(rings[-1], ends or color) + polygon(rings[0][::-1], ends or color)


def cylinder(radius, height, color, sides=8, ends=None):
    return _closed([circle(radius, 0, sides), circle(radius, height, sides)], color, ends)


def cone(radius, height, color, sides=6):
    return lathe([(radius, 0), (0, height)], color, sides)


def ball(radius, color, sides=8, bands=5):
    """Smooth, and centred on the origin."""
    profile = [(radius * sin(180 * i / bands), -radius * cos(180 * i / bands)) for i in range(bands + 1)]
    return lathe(profile, color, sides).smooth()


def box(width, height, depth, color, bevel=0.0):
    """`bevel` chamfers the top edges, the only ones that the camera sees against the light."""
    def ring(inset, y):
        x, z = width / 2 - inset, depth / 2 - inset
        return [(-x, y, z), (x, y, z), (x, y, -z), (-x, y, -z)]

    return _closed([ring(0, 0), ring(0, height - bevel), ring(bevel, height)], color)


def cushion(width, height, depth, color):
    """A box with soft edges all round."""
    soft = min(width, height, depth) * 0.28

    def ring(inset, y):
        x, z = width / 2 - inset, depth / 2 - inset
        cut = min(soft, x * 0.6, z * 0.6)
        half = [(x - cut, y, z), (x, y, z - cut), (x, y, cut - z), (x - cut, y, -z)]
        return half + [(-px, py, -pz) for px, py, pz in half]

    return _closed([ring(soft * 0.7, 0), ring(0, soft), ring(0, height - soft), ring(soft * 0.7, height)],
                   color).smooth()


def beam(start, end, radius, color, sides=4, ends=None):
    """A rod between two points; its ends are open unless they are given a colour."""
    x, y, z = subtract(end, start)
    length = math.dist(start, end)
    rod = cylinder(radius, length, color, sides, ends) if ends else lathe([(radius, 0), (radius, length)], color, sides)
    pitch, yaw = math.degrees(math.atan2(math.hypot(x, z), y)), math.degrees(math.atan2(x, z))
    return rod.turned(yaw=180 / sides).turned(pitch, yaw).at(*start)


def plate(outline, depth, color, edge=None):
    """An upright outline of (x, y) pairs, given thickness along z.

    The outline runs from +x towards +y, and all of it must be in sight of its first point."""
    back, front = ([(x, y, z) for x, y in outline] for z in (-depth / 2, depth / 2))
    return loft([back, front], edge or color) + polygon(front, color) + polygon(back[::-1], color)


def lump(profile, color, sides, seed, roughness=0.14):
    """A lathe with its points knocked about, for rocks and foliage."""
    dice = random.Random(seed)
    reach = roughness * max(radius for radius, _ in profile)

    def ring(index, radius, y):
        points = [around(360 * (i + index * 0.4) / sides, radius, y) for i in range(sides)]
        if radius == 0:
            return points
        return [add(p, [dice.uniform(-reach, reach) * weight for weight in (1, 0.7 if y > 0 else 0, 1)])
                for p in points]

    return loft([ring(index, *step) for index, step in enumerate(profile)], color)


def lighter(color, share):
    return mix(color, (255, 255, 245), share)


def darker(color, share):
    """Shade leans towards blue, which keeps it from looking dirty."""
    return mix(color, add(times(color, 0.25), (0, 6, 30)), share)
