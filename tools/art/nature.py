"""Plants and stones, shared by the scenery, the covers and the buildings."""

import random

from palette import BARK, CLIFF, CREAM, LEAF, NEEDLES, RED, SNOW, STONE, WHITE, YELLOW
from shape import join
from solids import beam, cone, darker, disc, lathe, lighter, lump, polygon
from vectors import around


def scatter(make, count, inner, outer, seed):
    """`make(index)` shapes, turned at random and spread fairly evenly over a ring."""
    dice = random.Random(seed)
    return join(make(i).turned(yaw=dice.uniform(0, 360))
                .at(*around(360 * (i + dice.uniform(0, 0.6)) / count, dice.uniform(inner, outer)))
                for i in range(count))


def boulder(size, seed, color=STONE):
    stone = lump([(0.85, -0.1), (1, 0.4), (0.62, 0.95), (0, 1.08)], color, 6, seed, 0.16)
    return stone.graded(darker(color, 0.14), lighter(color, 0.3)).scaled(size)


def pebble(size, seed, color=STONE):
    return lump([(1, 0), (0.65, 0.65), (0, 0.8)], color, 5, seed).scaled(size)


def mound(radius, height, color, seed):
    heap = lump([(1, 0), (0.68, 0.62), (0, 1)], color, 7, seed, 0.1).scaled(radius, height, radius)
    return heap.smooth().graded(darker(color, 0.08), lighter(color, 0.25))


def puff(radius, color, seed, sides=7):
    """A ball of leaves or mist, centred on the origin."""
    cloud = lump([(0.5, -0.75), (1, -0.15), (0.8, 0.55), (0, 0.92)], color, sides, seed, 0.09)
    return cloud.graded(darker(color, 0.12), lighter(color, 0.18)).scaled(radius).sunlit(0.3)


def bush(radius, color, seed):
    return puff(radius, color, seed, 6).at(y=radius * 0.55)


def tuft(height, color, blades=4):
    blade = polygon([(-0.16, 0, 0.04), (0.16, 0, 0.04), (0, 1, 0.42)], color).two_sided().sunlit(2.5)
    return blade.ringed(blades).graded(darker(color, 0.12), lighter(color, 0.3)).scaled(height)


def flower(color):
    petal = polygon([(0, 0, 0), (-0.09, 0.03, 0.16), (0.09, 0.03, 0.16)], color)
    bloom = petal.ringed(5) + disc(0.06, YELLOW if color != YELLOW else WHITE, 5).at(y=0.03)
    return cone(0.03, 0.3, darker(LEAF, 0.1), 3) + bloom.at(y=0.28)


def mushroom(size, color=RED):
    spots = disc(0.09, WHITE, 5).turned(pitch=25).at(0, 0.715, 0.24).ringed(3)
    cap = lathe([(0.5, 0.42), (0.4, 0.62), (0, 0.8)], color, 7).smooth()
    return (lathe([(0.18, 0), (0.13, 0.5)], CREAM, 5) + cap + spots).scaled(size)


def crystal(radius, height, color):
    shard = lathe([(radius * 0.7, -0.1), (radius, height * 0.7), (0, height)], color, 4)
    return shard.graded(darker(color, 0.12), lighter(color, 0.6))


def _trunk(radius, height, color=BARK):
    return lathe([(radius * 1.4, -0.1), (radius * 0.75, height)], color, 5)


def pine(tiers, color=NEEDLES, snowy=False):
    def tier(index):
        radius, shade = 1.15 - 0.75 * index / tiers, lighter(color, 0.09 * index)
        top = SNOW if snowy else lighter(shade, 0.1)
        boughs = lathe([(radius, 0), (radius * 0.8, 0.3), (0, 1.35)], [darker(shade, 0.06), top], 6)
        return boughs.turned(yaw=30 * index).at(y=0.55 + 0.72 * index)

    return _trunk(0.19, 0.8) + join(tier(i) for i in range(tiers))


def broadleaf(color, seed):
    crown = (puff(1.1, color, seed, 8).at(y=2.15) + puff(0.68, color, seed + 1, 6).at(0.8, 1.6, 0.25)
             + puff(0.6, color, seed + 2, 6).at(-0.75, 1.7, -0.35))
    return _trunk(0.21, 1.6) + crown


def birch(color, seed):
    return _trunk(0.13, 1.3, CREAM) + puff(0.78, color, seed, 8).scaled(1, 1.75, 1).at(y=2.2)


def reeds(seed):
    head = lathe([(0, 0.7), (0.07, 0.78), (0, 1.1)], BARK, 4).at(0.08)
    cattail = beam((0, 0, 0), (0.08, 0.8, 0), 0.02, LEAF, 3) + head
    return tuft(0.75, LEAF, 5) + scatter(lambda _: cattail, 3, 0.12, 0.26, seed)


def peak(radius, height, seed):
    steps = [(1, 0), (0.8, 0.2), (0.56, 0.42), (0.4, 0.6), (0.2, 0.84), (0, 1)]
    bands = [darker(CLIFF, 0.05), CLIFF, STONE, SNOW, SNOW]
    return lump(steps, bands, 8, seed, 0.075).scaled(radius, height, radius)
