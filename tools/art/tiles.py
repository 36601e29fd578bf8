"""The hexagons that the mountain is built from, points towards +z and -z, walking surface at y = 0."""

from gltf import Node
from nature import scatter
from palette import (BARK, CLIFF, FOREST_FLOOR, GRASS, ICE, PALE_WOOD, SAND, SNOW, SOIL, STONE, TRAIL, WATER, WHITE,
                     WOOD, rgb)
from shape import join
from solids import beam, box, darker, disc, lathe, lighter, polygon
from vectors import around, cos, mix, sin

RADIUS = 2.5
SPACING = 2 * RADIUS * cos(30)  # From centre to centre.
DEPTH = 8.0
BEVEL = 0.11
DECAL_HEIGHT = 0.015


def _band(low, high, bottom_color, top_color):
    return lathe([low, high], top_color, 6).graded(bottom_color, top_color)


def _top(color, rim):
    inner, edge = RADIUS * 0.72, RADIUS - BEVEL
    margin = lathe([(edge, 0), (inner, 0)], color, 6)
    return disc(inner, color, 6) + margin.painted(
        lambda v: color if v.position[0] ** 2 + v.position[2] ** 2 < inner * edge else rim)


def _tile(color, earth, seed, turf=None):
    """`turf` is the colour that hangs over the edge, when it differs from the top's."""
    turf = turf or color
    bedrock = mix(earth, rgb(0xA8989F), 0.45)
    skirt = (_band((RADIUS, -0.08), (RADIUS - BEVEL, 0), darker(turf, 0.12), darker(turf, 0.03))
             + _band((RADIUS, -0.38), (RADIUS, -0.08), darker(turf, 0.16), darker(turf, 0.08))
             + _band((RADIUS, -1.5), (RADIUS, -0.38), lighter(earth, 0.1), darker(earth, 0.12))
             + _band((RADIUS, -DEPTH), (RADIUS, -1.5), darker(bedrock, 0.2), bedrock))

    def speck(index):
        shade = lighter(color, 0.2) if index % 2 else darker(color, 0.04)
        return disc(0.3 - 0.05 * index, shade, 5).scaled(1.3, 1, 1).at(y=DECAL_HEIGHT)

    return _top(lighter(color, 0.07), darker(color, 0.02)) + skirt + scatter(speck, 4, 0.7, 1.6, seed)


def _ramp(tile):
    """Rises by 1 from the west edge to the east edge."""
    return tile.warped(lambda p: (p[0], p[1] + 0.5 + p[0] / SPACING, p[2]))


def _collider():
    return lathe([(RADIUS, -DEPTH), (RADIUS, 0)], STONE, 6) + disc(RADIUS, STONE, 6)


def _path(color):
    """A worn strip from the centre of a tile to the middle of its edge at +z. Strips merge where they overlap."""
    def strip(half_width, height, shade):
        def side(sign, swells):
            return [(sign * (half_width + swell), height, SPACING / 2 * (i + 1) / 3) for i, swell in enumerate(swells)]

        hub = [(x, height, z) for x, _, z in (around(90 + 45 * i, half_width) for i in range(5))]
        outline = side(-1, (-0.06, 0.07, 0)) + side(1, (0.08, -0.07, 0))[::-1] + hub
        return polygon([(0, height, 0)] + outline + outline[:1], shade)

    grit = join(disc(radius, shade, 5).scaled(1, 1, 1.4).at(x, 0.045, z) for radius, shade, x, z in (
        (0.17, lighter(color, 0.45), -0.4, 0.8), (0.11, darker(color, 0.05), 0.42, 1.5)))
    return strip(1.1, 0.025, darker(color, 0.08)) + strip(0.92, 0.035, lighter(color, 0.12)) + grit


def _bridge():
    planks = join(box(2.5 + 0.12 * (i % 2), 0.16, 0.56, mix(PALE_WOOD, WOOD, 0.4 * (i % 2)), 0.04)
                  .at(0, -0.11, 0.61 * (i - 3.5)) for i in range(8))
    posts = join(box(0.22, 2.4, 0.22, WOOD, 0.05).at(1.25, -1.5, z) for z in (-2.1, 0, 2.1))
    rails = join(beam((1.25, y, -2.1), (1.25, y, 2.1), radius, color)
                 for y, radius, color in ((0.68, 0.08, PALE_WOOD), (-0.2, 0.14, BARK)))
    return planks + (posts + rails).paired()


ICE_GLINT_YAW = 40
ICE_GLINT_SWEEP = 1.6  # Either side of the centre: the glint stays inside the hexagon all the way.


def _ice():
    """The glint is a part of its own, which the game sweeps across the ice."""
    def glint(width, length):
        corners = [(-width / 2, length), (width / 2, length), (width / 2, -length), (-width / 2, -length)]
        return polygon([(px, 0, pz) for px, pz in corners], lighter(ICE, 0.65)).turned(yaw=ICE_GLINT_YAW)

    start = (-ICE_GLINT_SWEEP * cos(ICE_GLINT_YAW), 2 * DECAL_HEIGHT, ICE_GLINT_SWEEP * sin(ICE_GLINT_YAW))
    return [Node("Model", _tile(ICE, darker(ICE, 0.15), 8, WHITE)), Node("Glint", glint(0.3, 1.3), start)]


def models():
    grounds = {"meadow": _tile(GRASS, SOIL, 1),
               "trail": _tile(TRAIL, SOIL, 2),
               "forest": _tile(FOREST_FLOOR, darker(SOIL, 0.12), 3),
               "sand": _tile(SAND, rgb(0xD9B277), 4),
               "rock": _tile(rgb(0xBDBFCB), CLIFF, 5),
               "snow": _tile(SNOW, CLIFF, 6)}
    others = {"meadow_b": _tile(rgb(0xA6DC62), SOIL, 11),
              "forest_b": _tile(rgb(0x70C268), darker(SOIL, 0.12), 12),
              "alpine": _tile(rgb(0xA9CF94), CLIFF, 13),
              "riverbed": _tile(rgb(0x9FD2BE), CLIFF, 7),
              "mud": _tile(rgb(0x8E6647), darker(SOIL, 0.2), 9),
              "ice": _ice(),
              "water": [Node("Water", disc(RADIUS, WATER, 6), material="water")],
              "bridge": _bridge(),
              "path": _path(TRAIL),
              "path_snow": _path(rgb(0xC3D0EC)),
              "collider": _collider(),
              "collider_ramp": _ramp(_collider())}
    return grounds | {"ramp_" + name: _ramp(tile) for name, tile in grounds.items()} | others
