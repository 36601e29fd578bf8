"""Everything that is only there to be looked at."""

from gltf import Node
from nature import (birch, boulder, broadleaf, bush, crystal, flower, mound, mushroom, peak, pebble, pine, reeds,
                    scatter, tuft)
from palette import (BARK, CLIFF, GRASS, ICE, INK, LEAF, ORANGE, PALE_WOOD, PINK, PURPLE, RED, SNOW,
                     STONE, WATER, WHITE, YELLOW, rgb)
from shape import join
from solids import ball, beam, cone, cylinder, darker, disc, dot, lathe, lighter, loft, lump, polygon
from vectors import around, cos


def _cloud(puffs):
    cloud = join(ball(radius, WHITE, 8, 5).scaled(1, 0.8, 1).at(x, radius * 0.55, z) for x, z, radius in puffs)
    return cloud.sunlit(0.7).graded(rgb(0xD5E4FA), WHITE)


def _berry_bush():
    berry = ball(0.1, RED, 4, 2).at(y=0.78)
    return bush(0.65, darker(LEAF, 0.12), 4) + scatter(lambda _: berry, 6, 0.35, 0.48, 2)


def _flowers(colors, seed):
    return scatter(lambda i: flower(colors[i % len(colors)]).scaled(1.25 - 0.12 * (i % 3)), 5, 0.2, 0.55, seed)


def _crag(top):
    rock = lump([(2.6, -8), (2.5, 0), (2.15, 1.6), (1.7, 3.0), (0, 3.35)], CLIFF, 7, 5, 0.12)
    return rock.graded(darker(CLIFF, 0.3), lighter(STONE, 0.1)).capped(top, 0.8)


def _snowman():
    nose = cone(0.06, 0.3, ORANGE, 4).turned(pitch=90).at(0, 1.1, 0.26)
    body = ball(0.5, SNOW).at(y=0.42) + ball(0.32, SNOW).at(y=1.1) + lathe([(0.34, 0.8), (0.28, 0.94)], RED)
    eye_and_arm = dot(0.04, INK, 5).at(0.11, 1.2, 0.285) + beam((0.35, 0.65, 0), (0.85, 1.0, 0), 0.035, BARK, 3)
    return body + nose + eye_and_arm.paired() + cone(0.24, 0.42, RED).at(y=1.33)


def _duck():
    body = ball(0.26, YELLOW, 6, 4).scaled(0.9, 0.65, 1.5).at(y=0.1) + ball(0.16, YELLOW, 6, 4).at(0, 0.36, 0.2)
    bill = cone(0.07, 0.15, ORANGE, 4).turned(pitch=90).at(0, 0.34, 0.3)
    return body + bill + ball(0.03, INK, 3, 2).at(0.1, 0.42, 0.27).paired()


def _bird():
    wing = polygon([(0, 0, -0.12), (0, 0, 0.16), (0.35, 0.16, 0.14), (0.75, 0.05, -0.12)], WHITE).two_sided().sunlit(2)
    beak = cone(0.04, 0.14, ORANGE, 3).turned(pitch=90).at(z=0.28)
    return wing.paired() + ball(0.1, WHITE, 4, 3).scaled(1, 1, 3.2) + beak


def _balloon():
    profile = [(0.35, 1.3), (1.2, 2.4), (1.5, 3.3), (1.1, 4.2), (0, 4.6)]

    def gore(index):
        rings = [[around(30 * (index + side), radius, y) for side in (0, 1)] for radius, y in profile]
        return loft(rings, (RED, WHITE, YELLOW, WHITE)[index % 4], closed=False)

    ropes = beam((0.3, 0.5, 0), (0.33, 1.35, 0), 0.02, BARK, 3).ringed(4, 45)
    return join(map(gore, range(12))).smooth() + ropes + cylinder(0.38, 0.5, PALE_WOOD, 6, BARK)


def _lily_pads():
    pads = scatter(lambda i: disc(0.34 - 0.06 * i, lighter(LEAF, 0.08 * i), 7).at(y=0.03), 3, 0.4, 0.55, 1)
    return pads + flower(PINK).at(0, -0.2, 0.45)


def _waterfall():
    """Pours from y = 0 over an edge at z = 0, down to y = -3."""
    fall = [(-3, 0.55), (-1, 0.45), (-0.25, 0.3), (0.02, 0), (0.02, -0.6)]

    def strand(index):
        rings = [[(0.5 * (index + side) - 1.25, y, z) for side in (0, 1)] for y, z in fall]
        return loft(rings, WATER, closed=False).graded(lighter(WATER, 0.7), lighter(WATER, 0.05 + 0.25 * (index % 2)))

    foam = join(ball(0.42 + 0.1 * (i % 2), WHITE, 6, 4).at(0.6 * i - 1.2) for i in range(5)).sunlit(1.5)
    return [Node("Water", join(map(strand, range(5))).sunlit(1)), Node("Foam", foam, (0, -2.9, 0.65))]


def _trees():
    return {"pine": pine(3),
            "pine_tall": pine(4, rgb(0x258A68)),
            "pine_small": pine(2, rgb(0x49B36B)).scaled(0.75),
            "pine_snow": pine(3, snowy=True),
            "oak": broadleaf(LEAF, 1),
            "oak_autumn": broadleaf(rgb(0xFFA94D), 4),
            "oak_blossom": broadleaf(rgb(0xFFB1CC), 7),
            "birch": birch(rgb(0xB4DB4F), 2),
            "birch_gold": birch(rgb(0xFFD04F), 3)}


def _undergrowth():
    return {"bush": bush(0.62, LEAF, 1) + bush(0.42, darker(LEAF, 0.1), 2).at(0.6, 0, 0.2),
            "bush_berries": _berry_bush(),
            "grass": scatter(lambda i: tuft(0.5 - 0.08 * i, darker(GRASS, 0.1)), 3, 0.2, 0.35, 1),
            "flowers_white": _flowers([WHITE], 1),
            "flowers_warm": _flowers([YELLOW, RED, ORANGE], 2),
            "flowers_cool": _flowers([PINK, PURPLE, WHITE], 3),
            "mushrooms": mushroom(0.7) + mushroom(0.42).at(0.42, 0, 0.2),
            "reeds": reeds(1),
            "lily_pads": _lily_pads(),
            "stump": lathe([(0.5, 0), (0.36, 0.18), (0.34, 0.45), (0.28, 0.45), (0, 0.45)],
                           [BARK] * 3 + [PALE_WOOD], 7),
            "log": beam((-0.9, 0.26, 0), (0.9, 0.26, 0), 0.3, BARK, 7, PALE_WOOD)}


def _stones():
    return {"pebbles": scatter(lambda i: pebble(0.26 - 0.05 * i, i), 3, 0.25, 0.4, 4),
            "rock": boulder(0.7, 1),
            "rock_big": boulder(1.3, 2) + boulder(0.65, 3).at(1.15, 0, 0.5),
            "rock_moss": boulder(0.85, 5).capped(LEAF, 0.8),
            "crag": _crag(GRASS),
            "crag_snow": _crag(SNOW),
            "snow_drift": mound(1.0, 0.5, SNOW, 1) + mound(0.6, 0.35, SNOW, 2).at(0.9, 0, 0.3),
            "ice_crystals": crystal(0.3, 1.5, ICE) + crystal(0.2, 0.95, ICE).turned(pitch=30).at(z=0.15).ringed(3)}


def _fog_bank():
    """A flat round layer for the mist, as wide as a unit plane: rings, so that it follows the bent world."""
    sides, rings = 16, 4
    edge = 0.5 / cos(180 / sides)  # Its sides clear the circle where the mist fades out.
    return lathe([(edge * (rings - i) / rings, 0) for i in range(rings + 1)], WHITE, sides)


def _distance():
    return {"fog_bank": _fog_bank(),
            "cloud": _cloud([(0, 0, 1.6), (-1.8, 0.2, 1.1), (1.7, -0.2, 1.2), (2.9, 0.1, 0.7)]),
            "cloud_small": _cloud([(0, 0, 1.0), (1.1, 0.1, 0.7), (-1.0, 0, 0.6)]),
            "peak": peak(11, 16, 1),
            "peak_twin": peak(10, 14, 2) + peak(7.5, 9.5, 3).at(8, 0, 2)}


def models():
    sights = {"snowman": _snowman(), "duck": _duck(), "bird": _bird(), "balloon": _balloon(), "waterfall": _waterfall()}
    return _trees() | _undergrowth() | _stones() | _distance() | sights
