"""Parts that several buildings share."""

from palette import CREAM, PALE_WOOD, SKY, WOOD
from shape import join
from solids import beam, box, darker, lighter, loft, panel, plate, polygon
from vectors import mix


def deck(width, depth, planks):
    step = width / planks
    return join(box(step - 0.03, 0.12, depth, mix(PALE_WOOD, WOOD, 0.3 * (i % 2))).at(step * (i + 0.5) - width / 2)
                for i in range(planks))


def roof(half_width, rise, depth, color, courses=3):
    """Two slopes of overlapping boards, eaves at y = 0, ridge along z."""
    def course(index):
        (x0, y0), (x1, y1) = (mix((half_width, 0), (0, rise), i / courses) for i in (index, index + 1))
        outline = [(x0, y0), (x0, y0 + 0.2), (x1, y1 + 0.1), (x1, y1)]
        return plate(outline, depth + 0.04 * index, lighter(color, 0.1 * index))

    ridge = beam((0, rise + 0.1, -depth / 2 - 0.1), (0, rise + 0.1, depth / 2 + 0.1), 0.12, CREAM, 5, CREAM)
    return join(map(course, range(courses))).paired() + ridge


def log_walls(width, height, depth, rise):
    """Courses of timber under a gable of the given rise."""
    courses = 5
    walls = join(box(width, height / courses, depth, darker(WOOD, 0.08 * (i % 2))).at(y=height * i / courses)
                 for i in range(courses))
    return walls + plate([(-width / 2, height), (width / 2, height), (0, height + rise)], depth - 0.06, PALE_WOOD)


def awning(width, reach, drop, color, stripes=7):
    """Slopes down towards +z from y = 0, and ends in a scalloped hem."""
    def stripe(index):
        left, right = (width * (i / stripes - 0.5) for i in (index, index + 1))
        shade = CREAM if index % 2 else color
        rings = [[(left, y, z), (right, y, z)] for y, z in ((-drop - 0.1, reach), (-drop, reach), (0, 0))]
        tip = polygon([rings[0][0], ((left + right) / 2, -drop - 0.22, reach), rings[0][1]], shade)
        return (loft(rings, shade, closed=False) + tip).two_sided()

    return join(map(stripe, range(stripes)))


def window(size):
    pane = panel(size * 0.36, size * 0.36, SKY)
    panes = join(pane.at(size * 0.21, size * y, 0.055).paired() for y in (0.11, 0.53))
    return box(size, size, 0.08, CREAM) + panes


def board(emblem, width, height, color=CREAM):
    """A framed sign centred on the origin, leaning back towards the high camera."""
    frame = box(width, height, 0.1, WOOD).at(y=-height / 2)
    face = panel(width - 0.14, height - 0.14, color).at(0, 0.07 - height / 2, 0.065)
    return (frame + (face + emblem.scaled(min(width, height) * 0.72).at(z=0.08)).sunlit(1)).turned(pitch=-22)


def signpost(emblem, height=1.25):
    return box(0.14, height, 0.14, WOOD).at(z=-0.1) + board(emblem, 0.95, 0.8).at(y=height)
