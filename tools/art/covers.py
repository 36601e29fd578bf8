"""What lies on a tile until it is paid for. People walk through it, so it is low and leaves the middle free."""

from gltf import Node
from nature import boulder, bush, crystal, mound, pebble, puff, tuft
from palette import BARK, CLIFF, ICE, LEAF, LIME, PALE_WOOD, RED, SAND, SNOW, SOIL, STONE, WHITE, rgb
from solids import ball, beam, darker, lathe, lighter, lump
from vectors import around

PIECES = 5
THICKET = rgb(0x45A852)
DUNE = rgb(0xFAD98A)
MIST = rgb(0xE9EDFB)


def _cover(floor, piece):
    """A mat, and clumps that each shrink towards their own foot."""
    mat = lathe([(2.3, 0), (2.14, 0.06), (0, 0.06)], [darker(floor, 0.1), floor], 6)
    clumps = [Node(f"Piece{i + 1}", piece(i).turned(yaw=137 * i), around(20 + 72 * i, 1.32 + 0.12 * (i % 2), 0.04))
              for i in range(PIECES)]
    return [Node("Base", mat)] + clumps


def _vegetation(i):
    radius = 0.56 + 0.07 * (i % 3)
    clump = bush(radius, (THICKET, LEAF, rgb(0x7FD04A))[i % 3], i) + tuft(0.85, LIME).at(0.55, 0, 0.3)
    berry = ball(0.1, RED, 4, 2).at(0, radius * 1.27, radius * 0.5)
    return clump + berry.ringed(3) if i % 3 == 0 else clump


def _sand(i):
    straw = tuft(0.5, rgb(0xC9B45A), 3) if i % 2 else pebble(0.18, i, lighter(SAND, 0.5))
    return mound(0.78, 0.5 + 0.1 * (i % 3), DUNE, i) + straw.at(0.55, 0.08, 0.3)


def _rock(i):
    return boulder(0.52 + 0.09 * (i % 3), i) + pebble(0.28, i, CLIFF).at(0.55, 0, 0.35)


def _snow(i):
    drift = mound(0.76, 0.5 + 0.1 * (i % 2), SNOW, i)
    shards = crystal(0.22, 1.1, ICE).turned(roll=-12).at(0.25) + crystal(0.16, 0.8, ICE).turned(roll=28).at(0.05)
    return drift if i % 2 else drift + shards


def _ground(i):
    if i % 2:
        log = beam((-0.6, 0.2, 0), (0.6, 0.2, 0), 0.26, BARK, 6, PALE_WOOD)
        return log + beam((0.1, 0.3, 0), (0.3, 0.65, 0.15), 0.08, BARK, 4, PALE_WOOD)
    clod = lump([(0.7, 0), (0.45, 0.34), (0, 0.48)], SOIL, 6, i).graded(SOIL, lighter(SOIL, 0.35))
    return clod + pebble(0.2, i).at(0.55, 0, 0.3)


def _mist(i):
    cloud = puff(0.66, WHITE, i, 6).at(y=0.35) + puff(0.44, WHITE, i + 9, 5).at(0.55, 0.22, 0.2)
    return cloud.smooth().sunlit(0.8).graded(darker(MIST, 0.06), WHITE)


def models():
    return {"vegetation": _cover(rgb(0x479E55), _vegetation),
            "sand": _cover(rgb(0xDDA960), _sand),
            "rock": _cover(darker(STONE, 0.2), _rock),
            "snow": _cover(rgb(0xC6DCF3), _snow),
            "ground": _cover(darker(SOIL, 0.1), _ground),
            "mist": _cover(rgb(0xBFC6E6), _mist)}
