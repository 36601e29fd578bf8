"""Tents, and what stands between them."""

import emblems
from gltf import Node
from nature import pebble
from palette import (BARK, BLUE, CREAM, INK, ORANGE, PALE_WOOD, PINK, RED, SAND, SLATE, STONE, TEAL, WOOD, YELLOW, rgb)
from shape import join
from solids import ball, beam, box, cone, cylinder, darker, disc, lathe, lighter, loft, lump, polygon
from vectors import add, around, mix

HALF_LENGTH = 1.2
DOOR_HALF_WIDTH, DOOR_HEIGHT = 0.72, 1.5
FLOOR = 0.08
# Half of the canvas seen from the front, hem first.
SECTION = [(1.25, FLOOR), (1.14, 0.38), (0.76, 1.08), (0.14, 1.8), (0, 1.86)]
HIDDEN = 0.01  # The size of a rip in a tent that is whole.


def _sag(point, wear):
    """A worn tent slumps to one side, most of all in the middle of its ridge."""
    x, y, z = point
    slack = 1 - min(1, abs(z) / HALF_LENGTH)
    return (x + wear * 0.13 * y, y * (1 - wear * (0.16 + 0.3 * slack)), z)


def _rip(size):
    return polygon([(0, 0, 0)] + [around(45 * i, size * (0.5 if i % 2 else 1)) for i in range(9)], INK)


def _canvas(color, wear):
    bands = [darker(color, 0.14), color, color, CREAM]
    rings = [[(x, y, z) for z in (HALF_LENGTH + 0.05, 0, -HALF_LENGTH - 0.05)] for x, y in SECTION]
    outline = [(x, y, HALF_LENGTH) for x, y in SECTION]
    front = polygon([(DOOR_HALF_WIDTH, FLOOR, HALF_LENGTH)] + outline + [(0, DOOR_HEIGHT, HALF_LENGTH)],
                    lighter(color, 0.2))
    back = polygon([(0, FLOOR, -HALF_LENGTH)] + [(x, y, -z) for x, y, z in reversed(outline)], color)
    inside = polygon([(0, FLOOR, 1.1), (1.0, FLOOR, 1.1), (0, 1.7, 1.1)], darker(color, 0.85))
    pole = beam((0, 1.7, HALF_LENGTH + 0.1), (0, 2.08, HALF_LENGTH + 0.1), 0.06, WOOD, 4, PALE_WOOD)
    rope = beam((0.76, 1.08, HALF_LENGTH), (1.45, 0.05, HALF_LENGTH + 0.3), 0.022, CREAM, 3)
    size = max(wear, HIDDEN)
    rips = (_rip(0.36 * size).turned(roll=-49).at(0.5, 1.46, 0.55)
            + _rip(0.3 * size).turned(roll=-61).at(0.99, 0.75, -0.5))
    half = loft(rings, bands, closed=False).two_sided() + front + back + inside + rope + rips
    return (half.paired() + pole.ringed(2)).warped(lambda p: _sag(p, wear))


def _door(color, opened=0.0, wear=0.0):
    """Two flaps that draw aside like curtains; worn, they hang in tatters."""
    z = HALF_LENGTH + 0.03
    top, corner = (0, DOOR_HEIGHT, z), (DOOR_HALF_WIDTH, FLOOR, z)
    waist = mix((0.012, 0.7, z + 0.03), (0.33, 0.66, z + 0.1), opened)
    hem = mix((0.012, FLOOR, z + 0.03), (0.55, FLOOR, z + 0.12), opened)
    tatter = mix(hem, corner, 0.5)
    waist, hem, tatter = (add(p, (wear * dx, wear * dy, 0)) for p, dx, dy in
                          ((waist, 0.2, 0.2), (hem, 0.12, 0.3), (tatter, 0, 0.5)))
    flap = polygon([waist, hem, tatter, corner, top], lighter(color, 0.72))
    return flap.paired().warped(lambda p: _sag(p, wear)).sunlit(0.8)


def _tent(color):
    peg = cone(0.07, 0.22, WOOD, 4).at(1.45, 0, HALF_LENGTH + 0.3)
    mat = box(0.95, 0.05, 0.5, darker(color, 0.2)).at(z=HALF_LENGTH + 0.45)
    return [Node("Base", box(2.7, FLOOR, 2.75, PALE_WOOD, 0.04) + peg.paired() + mat),
            Node("Canvas", _canvas(color, 0), morphs={"Torn": _canvas(color, 1)}),
            Node("Door", _door(color), morphs={"Open": _door(color, opened=1), "Torn": _door(color, wear=1)})]


def _campfire():
    stones = join(pebble(0.22, i, darker(STONE, 0.08 * (i % 3))).at(*around(45 * i, 0.66)) for i in range(8))
    logs = beam((0, 0.08, 0.48), (0, 0.3, 0), 0.1, BARK, 5, PALE_WOOD).ringed(4, 20)
    tongue = lump([(0.14, 0), (0.3, 0.22), (0.17, 0.55), (0, 0.95)], ORANGE, 5, 2).graded(YELLOW, rgb(0xFF5A1F))
    flame = (tongue + tongue.scaled(0.55).turned(pitch=22).at(z=0.15).ringed(3)).sunlit(4)
    return [Node("Hearth", disc(0.62, SLATE).at(y=0.03) + stones + logs), Node("Flame", flame, (0, 0.18, 0))]


def _log_bench():
    seat = beam((-0.85, 0.3, 0), (0.85, 0.3, 0), 0.24, WOOD, 6, PALE_WOOD)
    return seat + beam((0.55, 0.1, -0.28), (0.55, 0.1, 0.28), 0.12, BARK, 5, PALE_WOOD).paired()


def _picnic_table():
    plank = box(0.32, 0.09, 1.7, PALE_WOOD, 0.03)
    trestle = join(beam((0.7, 0, z), (0.25, 0.7, z), 0.07, WOOD) + beam((0, 0.32, z), (0.95, 0.32, z), 0.06, WOOD)
                   for z in (-0.6, 0.6))
    cloth = join(disc(0.177, CREAM if (i + j) % 2 else RED, 4).turned(yaw=45).at(0.25 * i, 0.79, 0.25 * j)
                 for i in (-1, 0, 1) for j in (-1, 0, 1))
    return join(plank.at(0.34 * i, 0.68) for i in (-1, 0, 1)) + cloth + (trestle + plank.at(0.85, 0.36)).paired()


def _lantern():
    glass = lathe([(0, 0), (0.12, 0), (0.17, 0.32)], lighter(YELLOW, 0.35), 4).sunlit(4)
    lamp = glass + cone(0.21, 0.18, SLATE, 4).at(y=0.32)
    post = box(0.16, 2.0, 0.16, WOOD, 0.04) + beam((0, 1.85, 0), (0.6, 1.85, 0), 0.06, WOOD, 4, PALE_WOOD)
    return post + lamp.at(0.48, 1.3)


def _bunting():
    def string(share):
        return (3.6 * share - 1.8, 2.1 - 1.5 * share * (1 - share), 0)

    def pennant(i):
        left, right = string(i / 8), string((i + 1) / 8)
        tip = add(mix(left, right, 0.5), (0, -0.5, 0))
        cloth = polygon([left, tip, right], (RED, YELLOW, TEAL, CREAM)[i % 4]).two_sided().sunlit(1.5)
        return cloth + beam(left, right, 0.02, CREAM, 3)

    pole = cylinder(0.06, 2.2, WOOD, 5) + ball(0.1, YELLOW, 5, 3).at(y=2.25)
    return pole.at(1.8).paired() + join(map(pennant, range(8)))


def _woodpile():
    return join(beam((x, y, -0.45), (x, y, 0.45), 0.19, BARK, 6, PALE_WOOD)
                for x, y in ((-0.36, 0.17), (0, 0.17), (0.36, 0.17), (-0.18, 0.48), (0.18, 0.48), (0, 0.79)))


def _tent_site():
    stake = box(0.12, 0.5, 0.12, WOOD, 0.03).at(1.2, 0, 1.2) + beam((1.2, 0.38, 1.2), (-1.2, 0.38, 1.2), 0.025, CREAM)
    picture = emblems.tent(WOOD, SAND).scaled(1.3).turned(pitch=-90).at(y=0.055)
    return box(2.3, 0.04, 2.3, SAND) + stake.ringed(4) + picture


def models():
    colors = {"orange": ORANGE, "teal": TEAL, "pink": PINK, "blue": BLUE, "yellow": YELLOW, "red": RED}
    return {"tent_" + name: _tent(color) for name, color in colors.items()} | {
        "campfire": _campfire(), "log_bench": _log_bench(), "picnic_table": _picnic_table(), "lantern": _lantern(),
        "bunting": _bunting(), "woodpile": _woodpile(), "tent_site": _tent_site()}
