"""Things that are dropped, stacked and carried. Most lie flat, at most 0.3 high, so that they pile up neatly."""

from palette import (BARK, BLUE, CREAM, GOLD, INK, ORANGE, PALE_WOOD, PINK, PURPLE, RED, SKY, SLATE, STEEL, WHITE,
                     WOOD, YELLOW, rgb)
from shape import join
from solids import ball, beam, box, cushion, cylinder, disc, lathe, lighter, lump, polygon


def _laid(shape, length, radius):
    """Tips something upright onto its side, along x."""
    return shape.at(y=-length / 2).turned(roll=-90).at(y=radius)


def _coin():
    glint = disc(0.13, lighter(YELLOW, 0.6), 4).scaled(0.75, 1, 1).at(y=0.146)
    return (cylinder(0.3, 0.13, GOLD, 8, YELLOW) + disc(0.21, rgb(0xFFB92B), 8).at(y=0.138) + glint).sunlit(0.6)


def _gem():
    facets = [PURPLE, lighter(PURPLE, 0.3), lighter(PINK, 0.4)]
    return lathe([(0, 0), (0.3, 0.3), (0.18, 0.45), (0, 0.45)], facets, 6)


def bottle():
    """Upright."""
    profile = [(0, 0), (0.15, 0), (0.15, 0.14), (0.15, 0.32), (0.15, 0.42), (0.07, 0.52), (0.07, 0.62), (0, 0.62)]
    return lathe(profile, [SKY, SKY, WHITE, SKY, SKY, BLUE, BLUE], 6)


def walking_stick(color=RED):
    """Upright, 1.05 long."""
    profile = [(0, 0), (0.04, 0.08), (0.045, 0.78), (0.075, 0.8), (0.07, 1.02), (0, 1.05)]
    return lathe(profile, [STEEL, WOOD, color, color, color], 4)


def towel(color=PINK):
    return cushion(0.66, 0.24, 0.44, color) + box(0.12, 0.25, 0.45, WHITE, 0.05).at(0.16)


def crate():
    slats = join(box(0.86, 0.12, 0.86, WOOD).at(y=y) for y in (0, 0.62))
    return box(0.8, 0.76, 0.8, PALE_WOOD) + slats + box(0.12, 0.78, 0.12, WOOD).at(0.38, 0, 0.38).ringed(4)


def _trash_bag():
    profile = [(0.22, 0), (0.37, 0.16), (0.3, 0.42), (0.07, 0.56), (0.08, 0.61), (0.17, 0.73), (0, 0.68)]
    return lump(profile, [SLATE] * 3 + [YELLOW, SLATE, SLATE], 6, 3, 0.05).smooth()


def can():
    profile = [(0, 0), (0.14, 0), (0.14, 0.16), (0.11, 0.26), (0.14, 0.44), (0, 0.46)]
    return _laid(lathe(profile, [STEEL, RED, WHITE, RED, STEEL], 6), 0.46, 0.14)


def wrapper():
    end = polygon([(0.18, 0.12, 0), (0.38, 0.17, 0.16), (0.38, 0.17, -0.16)], YELLOW).two_sided()
    return ball(0.17, PURPLE, 6, 3).scaled(1.45, 0.75, 1.1).at(y=0.12) + end.paired()


def _banana_peel():
    flap = polygon([(0, 0.24, 0), (-0.12, 0.06, 0.18), (0, 0.03, 0.42), (0.12, 0.06, 0.18)], YELLOW)
    return flap.ringed(4, 20) + lathe([(0.1, 0.05), (0.06, 0.24), (0, 0.32)], [CREAM, BARK], 4)


def _glass_bottle():
    profile = [(0, 0), (0.13, 0), (0.13, 0.32), (0.05, 0.44), (0.05, 0.6), (0, 0.6)]
    return _laid(lathe(profile, [ORANGE, ORANGE, CREAM, CREAM, INK], 6), 0.6, 0.13).turned(yaw=15)


def _stick_bundle():
    sticks = join(_laid(walking_stick(color).scaled(1.2, 0.85, 1.2), 0.9, 0.09).at(0, y, z)
                  for color, y, z in ((RED, 0, 0.09), (BLUE, 0, -0.09), (YELLOW, 0.11, 0)))
    return sticks + beam((-0.1, 0.13, 0), (0, 0.13, 0), 0.16, CREAM, 5)


def models():
    return {"coin": _coin(), "gem": _gem(), "water_bottle": _laid(bottle(), 0.62, 0.14),
            "walking_sticks": _stick_bundle(), "towel": towel(), "trash_bag": _trash_bag(), "litter_can": can(),
            "litter_wrapper": wrapper(), "litter_banana": _banana_peel(), "litter_bottle": _glass_bottle()}
