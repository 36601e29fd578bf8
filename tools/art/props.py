"""Ways of getting about, hand tools, markers and trail furniture."""

import emblems
from carpentry import board, deck, roof, signpost
from gltf import Node
from nature import boulder, pebble, scatter
from palette import (BARK, BLUE, CLIFF, CREAM, GOLD, GREEN, INK, NEEDLES, ORANGE, PALE_WOOD, PINK, RED, SKY, SLATE,
                     SNOW, STEEL, STONE, TEAL, WATER, WHITE, WOOD, YELLOW)
from shape import join
from solids import ball, beam, box, cylinder, darker, disc, lathe, lighter, loft, plate, polygon
from vectors import around, cos, sin

LIFT_HEIGHT = 6.0


def _elevator_platform():
    """Its floor is at y = 0, and it is open towards +z and -z."""
    posts = join(box(0.16, 0.95, 0.16, RED, 0.04).at(1.3, 0, z) for z in (-1.25, 0, 1.25))
    rails = join(beam((1.3, y, -1.25), (1.3, y, 1.25), 0.06, CREAM) for y in (0.42, 0.8))
    warning = join(box(0.3, 0.03, 0.2, INK if i % 2 else YELLOW).at(0.3 * (i - 3.5), -0.01, 1.3) for i in range(8))
    frame = box(2.9, 0.26, 2.9, RED, 0.05).at(y=-0.34)
    return frame + deck(2.6, 2.6, 6).at(y=-0.12) + (posts + rails).paired() + warning.ringed(2)


def _elevator_tower():
    top, x = LIFT_HEIGHT + 2.2, 1.72
    legs = join(box(0.24, top, 0.24, WOOD, 0.05).at(x, 0, z) for z in (-0.7, 0.7))
    zigzag = [(x, top * i / 6, 0.7 * (-1) ** i) for i in range(7)]
    braces = join(beam(a, b, 0.08, PALE_WOOD) for a, b in zip(zigzag, zigzag[1:]))
    winch = beam((1.5, top, 0), (1.95, top, 0), 0.55, RED, 10, YELLOW) + beam((1.48, 0, 0), (1.48, top, 0), 0.03, INK)
    side = legs + braces + winch + box(0.7, 0.35, 2.0, STONE, 0.08).at(1.85)
    return side.paired() + beam((-2.05, top, 0), (2.05, top, 0), 0.12, SLATE, 6, STEEL)


def _glider():
    """Its origin is between the pilot's hands."""
    def rib(index):
        angle = 16 * (index - 3.5)
        chord = 0.62 * cos(angle * 0.9)
        return [(radius * sin(angle), radius * cos(angle) - 0.35, z)
                for radius, z in ((1.85, chord), (2.02, chord * 0.4), (1.85, -chord), (1.8, 0))]

    colors = [RED, ORANGE, YELLOW, WHITE, YELLOW, ORANGE, RED]
    wing = loft([rib(i) for i in range(8)], colors).two_sided().sunlit(0.5)
    lines = join(beam((0.55, -0.1, 0), rib(i)[corner], 0.014, CREAM, 3) for i in (5, 7) for corner in (0, 2))
    return wing + lines.paired()


def _tool(head, length, pitch=90):
    """Gives an upright head a handle, and points it forwards from the fist."""
    return (cylinder(0.035, length + 0.15, PALE_WOOD, 5).at(y=-0.15) + head).turned(pitch)


def _tools():
    brush = lathe([(0.05, 0.62), (0.1, 0.72), (0.24, 1.05), (0, 1.05)], [RED, YELLOW, GOLD], 6).scaled(1, 1, 0.5)
    return {"hammer": _tool(beam((0, 0.48, -0.19), (0, 0.48, 0.19), 0.11, SLATE, 6, STEEL), 0.48),
            "broom": _tool(brush, 0.65, 160)}


def _ground_arrow():
    head = plate([(-0.55, 0), (0.55, 0), (0, 0.62)], 0.12, YELLOW, ORANGE)
    shaft = plate([(-0.23, -0.5), (0.23, -0.5), (0.23, 0), (-0.23, 0)], 0.12, YELLOW, ORANGE)
    return (head + shaft).turned(pitch=90).at(y=0.1).sunlit(1)


def _pointer():
    """Points down at its origin; it leans away from the camera so that its outline shows."""
    head = plate([(0, 0), (0.62, 0.7), (-0.62, 0.7)], 0.26, YELLOW, ORANGE)
    shaft = plate([(-0.26, 0.7), (0.26, 0.7), (0.26, 1.4), (-0.26, 1.4)], 0.26, YELLOW, ORANGE)
    return (head + shaft).turned(pitch=20).sunlit(1.5)


def _summit_flag():
    def cloth(phase):
        columns = [0.3 * i for i in range(8)]
        rings = [[(x, y * (1 - x / 2.5) - 0.7, 0.16 * x * sin(200 * x + phase)) for x in columns]
                 for y in (-0.7, -0.5, 0.5, 0.7)]
        return loft(rings, [YELLOW, RED, YELLOW], closed=False).smooth().two_sided().sunlit(1.2)

    cairn = boulder(0.6, 3, CLIFF) + scatter(lambda i: boulder(0.36, i), 5, 0.65, 0.8, 2)
    pole = cylinder(0.07, 4.0, WOOD, 6) + ball(0.17, YELLOW, 6, 4).at(y=4.1)
    return [Node("Pole", cairn.capped(SNOW, 0.8) + pole),
            Node("Flag", cloth(0), (0.06, 3.9, 0), morphs={"Wave": cloth(180)})]


def _gate():
    post = box(0.7, 0.5, 0.7, STONE, 0.1) + cylinder(0.22, 3.0, WOOD, 7)
    frame = (post.at(1.85) + beam((1.85, 2.1, 0), (1.15, 2.85, 0), 0.1, BARK)).paired()
    lintel = beam((-2.3, 2.9, 0), (2.3, 2.9, 0), 0.19, WOOD, 6, PALE_WOOD)
    canopy = roof(0.55, 0.4, 4.7, NEEDLES, 2).turned(yaw=90).at(y=3.05)
    return frame + lintel + canopy + board(emblems.mountain(BLUE, WHITE), 1.6, 1.05).at(0, 3.1, 0.7)


def _barrier():
    stripes = join(box(0.4, 0.3, 0.08, WHITE if i % 2 else RED).at(0.4 * (i - 3), 0.6) for i in range(7))
    trestle = beam((1.15, 0, 0.3), (1.15, 0.95, 0), 0.07, WOOD)
    return stripes.sunlit(0.6) + trestle.paired().ringed(2)


def _direction_sign():
    def finger(color):
        return plate([(-0.4, -0.17), (0.5, -0.17), (0.75, 0), (0.5, 0.17), (-0.4, 0.17)], 0.08, color)

    fingers = finger(YELLOW).turned(roll=8).at(0, 1.45, 0.11) + finger(TEAL).turned(roll=174).at(0, 1.02, 0.11)
    return box(0.16, 1.75, 0.16, WOOD, 0.04) + fingers.sunlit(0.7)


def _fence(rail):
    """As long as the edge of a tile."""
    return box(0.2, 0.9, 0.2, WOOD, 0.05).at(1.15).paired() + box(0.16, 0.8, 0.16, WOOD, 0.04) + rail


def _plank_rails():
    return join(box(2.4, 0.15, 0.08, PALE_WOOD).at(0, y, 0.1) for y in (0.25, 0.55))


def _rope_rail():
    return (beam((0, 0.68, 0), (0.58, 0.5, 0), 0.04, RED) + beam((0.58, 0.5, 0), (1.15, 0.74, 0), 0.04, RED)).paired()


def _bounce_pad():
    """Low enough to walk onto."""
    profile = [(1.6, 0), (1.5, 0.18), (1.25, 0.18), (1.2, 0.14), (0.8, 0.14), (0.55, 0.14), (0.25, 0.14), (0, 0.14)]
    return lathe(profile, [darker(PINK, 0.1), PINK, PINK, BLUE, WHITE, BLUE, WHITE], 12)


def _vent():
    return disc(0.95, darker(CLIFF, 0.5)).at(y=0.03) + scatter(lambda i: pebble(0.36, i), 8, 1.0, 1.1, 1)


def _geyser():
    jet = lathe([(0.85, 0), (0.55, 0.6), (0.5, 2.6), (0.8, 3.7), (0, 4)], WATER).smooth()
    foam = ball(0.5, WHITE, 6, 4).at(z=0.55).ringed(5) + ball(0.6, WHITE, 6, 4).at(y=0.25)
    return [Node("Vent", _vent()), Node("Water", jet.graded(WATER, lighter(SKY, 0.6)).sunlit(1)),
            Node("Foam", foam.sunlit(1.5), (0, 3.8, 0))]


def _updraft():
    steps = 14

    def edge(side):
        return [around(28 * i, 0.6 + 0.04 * i, 0.3 + 0.26 * i + side * 0.13 * sin(180 * i / steps))
                for i in range(steps + 1)]

    ribbon = loft([edge(-1), edge(1)], lighter(SKY, 0.75), closed=False).two_sided().sunlit(4)
    return [Node("Vent", _vent()), Node("Swirl", ribbon.ringed(3))]


def _telescope():
    tube = beam((0, 1.05, -0.35), (0, 1.3, 0.45), 0.14, RED, 6, SKY)
    eyepiece = beam((0, 0.98, -0.58), (0, 1.05, -0.35), 0.07, GOLD, 5, INK)
    return tube + eyepiece + beam((0, 0, 0.42), (0, 1.1, 0), 0.04, SLATE).ringed(3)


def _bus():
    body = box(1.7, 0.7, 3.6, TEAL).at(y=0.3) + box(1.7, 0.8, 3.6, CREAM, 0.16).at(y=1.0)
    wheels = join(beam((0.62, 0.35, z), (0.93, 0.35, z), 0.36, INK, 8, STEEL) for z in (-1.1, 1.1))
    glass = (join(box(0.04, 0.44, 0.8, SKY).at(0.85, 1.1, z) for z in (-1, 0, 1))
             + box(0.68, 0.46, 0.04, SKY).at(0.38, 1.1, 1.8))
    lamp = ball(0.14, YELLOW, 6, 3).at(0.55, 0.72, 1.8)
    luggage = box(1.0, 0.32, 0.8, RED, 0.07).at(0, 1.8, 0.5) + box(0.8, 0.26, 0.9, GREEN, 0.07).at(0.1, 1.8, -0.55)
    return body + (wheels + glass + lamp).paired() + luggage + box(1.76, 0.15, 3.85, STEEL).at(y=0.28)


def _canoe():
    profile = [(0.6, -0.1), (1, 0.3), (0.82, 0.3), (0.6, 0.08), (0, 0.08)]
    hull = lathe(profile, [RED, RED, WOOD, PALE_WOOD], 8).scaled(0.45, 1, 1.45)
    return hull + box(0.7, 0.05, 0.2, CREAM).at(y=0.22)


def _marker_flag():
    pennant = polygon([(0, 1.5, 0), (0, 1.05, 0), (0.7, 1.28, 0.08)], ORANGE).two_sided().sunlit(1.5)
    return cylinder(0.04, 1.55, WOOD, 5) + pennant


def models():
    travel = {"elevator_platform": _elevator_platform(), "elevator_tower": _elevator_tower(), "glider": _glider(),
              "bounce_pad": _bounce_pad(), "geyser": _geyser(), "updraft": _updraft(), "bus": _bus(), "canoe": _canoe()}
    markers = {"arrow_ground": _ground_arrow(), "arrow_pointer": _pointer(), "summit_flag": _summit_flag(),
               "marker_flag": _marker_flag(), "sign_direction": _direction_sign(),
               "sign_camp": signpost(emblems.tent(ORANGE, INK)), "sign_water": signpost(emblems.droplet(BLUE)),
               "sign_summit": signpost(emblems.mountain(BLUE, WHITE))}
    furniture = {"gate": _gate(), "barrier": _barrier(), "fence": _fence(_plank_rails()),
                 "fence_rope": _fence(_rope_rail()), "telescope": _telescope()}
    return travel | markers | furniture | _tools()
