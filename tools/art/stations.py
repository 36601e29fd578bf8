"""Where hikers pay, and where goods and litter are kept. Nodes named "Item1" and up show how full a place is."""

import emblems
import items
from carpentry import awning, board, deck, log_walls, roof, signpost, window
from gltf import Node
from nature import boulder, bush, pebble
from palette import (BARK, BLUE, CLIFF, CREAM, GREEN, HOT_WATER, INK, LEAF, LIME, NAVY, ORANGE, PALE_WOOD, PINK, RED,
                     SKY, SLATE, STEEL, STONE, TEAL, WHITE, WOOD, YELLOW)
from shape import join
from solids import ball, beam, box, cushion, cylinder, darker, disc, dot, lathe, lighter, lump, panel, plate
from vectors import around


def _stock(shapes, positions):
    return [Node(f"Item{i + 1}", shapes[i % len(shapes)], position) for i, position in enumerate(positions)]


def _hot_spring():
    """The rim is open at the front, and the water is shallow enough to walk in."""
    rim = join(boulder(0.36 + 0.05 * (i % 3), i, lighter(STONE, 0.1 * (i % 2))).at(*around(42 + 27.6 * i, 1.68))
               for i in range(11))
    source = boulder(0.8, 21, CLIFF).scaled(1, 1.5, 0.8).at(0.1, 0, -1.85) + boulder(0.55, 22).at(-0.8, 0, -1.85)
    spout = (beam((0.1, 1.15, -1.7), (0.1, 0.98, -0.95), 0.11, LIME, 6, darker(LIME, 0.4))
             + beam((0.1, 0.95, -0.95), (0.1, 0.28, -0.82), 0.07, lighter(HOT_WATER, 0.6), 5))
    basin = lathe([(1.85, 0), (1.7, 0.32), (1.52, 0.32), (1.45, 0.1), (0, 0.1)], [STONE] * 3 + [TEAL], 12)
    steps = box(1.3, 0.2, 0.55, PALE_WOOD, 0.04).at(z=1.95) + box(1.3, 0.36, 0.4, PALE_WOOD, 0.04).at(z=1.62)
    dressing = bush(0.42, LEAF, 3).at(1.1, 0, -1.8) + signpost(emblems.steam(RED), 1.3).at(-1.5, 0, -1.3)
    water = lathe([(1.52, 0.27), (0.9, 0.27), (0, 0.27)], HOT_WATER, 12)
    water = water.painted(lambda v: lighter(HOT_WATER, 0.16 * (v.position[0] ** 2 + v.position[2] ** 2)))
    return [Node("Pool", basin + rim + source + spout + steps + dressing), Node("Water", water)]


def _water_dispenser():
    cabinet = box(1.3, 1.4, 0.95, WHITE, 0.1) + box(1.38, 0.3, 1.03, BLUE, 0.05)
    recess = panel(0.86, 0.62, NAVY).at(0, 0.5, 0.49) + box(0.95, 0.07, 0.3, STEEL).at(0, 0.45, 0.58)
    taps = join(box(0.15, 0.18, 0.2, color, 0.03).at(x, 0.95, 0.56) for x, color in ((-0.2, SKY), (0.2, RED)))
    profile = [(0.25, 1.38), (0.56, 1.62), (0.56, 1.85), (0.51, 1.91), (0.56, 1.97), (0.56, 2.4), (0.4, 2.6), (0, 2.63)]
    tank = lathe(profile, SKY, 12).smooth().graded(BLUE, lighter(SKY, 0.2))
    badge = (dot(0.3, WHITE, 10) + emblems.droplet(BLUE).scaled(0.45).at(z=0.015)).sunlit(1).at(0, 2.1, 0.575)
    crate = box(0.6, 0.25, 0.6, BLUE) + items.bottle().at(0.14, 0.05, 0.14).ringed(4)
    machine = (cabinet + recess + taps + tank + badge).at(-0.2, 0.12, -0.1)
    return [Node("Machine", deck(2.3, 1.6, 5) + machine + crate.at(0.82, 0.12, 0.2)),
            Node("Spout", position=(-0.2, 0.9, 0.6))]


def _rental_hut():
    cabin = log_walls(2.5, 1.95, 1.8, 0.85) + roof(1.55, 1.0, 2.0, RED).at(y=1.82)
    hatch = panel(1.7, 0.95, darker(BARK, 0.6)).at(0, 0.72, 0.915) + box(2.0, 0.1, 0.62, PALE_WOOD).at(0, 0.66, 1.2)
    counter = box(1.85, 0.66, 0.55, TEAL).at(z=1.2) + awning(2.2, 0.36, 0.16, TEAL).at(0, 1.92, 0.92)
    crossed = items.walking_stick().scaled(1.5, 1.1, 1.5).at(y=-0.56).turned(roll=35).paired()
    sign = board(crossed, 1.0, 0.85).at(0, 2.6, 1.2)
    barrel = lathe([(0.26, 0), (0.32, 0.3), (0.27, 0.6), (0, 0.55)], [WOOD, WOOD, BARK], 7)
    sticks = join(items.walking_stick(color).scaled(1.2).turned(12, 120 * i)
                  for i, color in enumerate((RED, BLUE, YELLOW)))
    wares = cushion(0.36, 0.42, 0.26, ORANGE).at(-0.6, 0.76, 1.25)
    sides = window(0.7).turned(yaw=90).at(1.25, 0.7).paired()
    return (cabin + hatch + counter + sign + (barrel + sticks).at(1.45, 0, 1.15) + wares + sides).at(z=-0.25)


def _shelf(goods, color, emblem):
    """Stepped like a market stall, so that both rows show from above."""
    side = plate([(-0.5, 0), (0.5, 0), (0.5, 1.05), (0.1, 1.05), (-0.5, 0.5)], 0.1, color).turned(yaw=90).at(0.95)
    steps = box(1.8, 0.36, 0.5, PALE_WOOD, 0.03).at(z=0.24) + box(1.8, 0.78, 0.48, PALE_WOOD, 0.03).at(z=-0.24)
    header = box(0.12, 1.9, 0.08, WOOD).at(z=-0.54) + board(emblem, 0.8, 0.62).at(0, 1.95, -0.45)
    places = [(0.56 * x, y, z) for y, z in ((0.36, 0.25), (0.78, -0.22)) for x in (-1, 0, 1)]
    return [Node("Frame", side.paired() + steps + header)] + _stock(goods, places)


def _storage(goods, color, emblem):
    shed = log_walls(2.7, 1.6, 1.7, 0.8) + roof(1.65, 0.95, 1.9, color).at(y=1.48)
    leaf = box(0.62, 1.3, 0.08, color).at(0.98, 0, 0.9) + beam((0.72, 0.1, 0.95), (1.24, 1.2, 0.95), 0.05, CREAM)
    doorway = panel(1.34, 1.3, darker(BARK, 0.65)).at(z=0.865) + leaf.paired()
    building = (shed + doorway + board(emblem, 0.95, 0.8).at(0, 2.1, 1.15)).at(z=-0.6)
    pallet = deck(2.1, 1.0, 5).at(z=0.9) + join(goods.at(0.66 * x, 0.12, 0.9) for x in (-1, 0, 1))
    return [Node("Shed", building + pallet + items.crate().scaled(0.75).turned(yaw=15).at(1.5, 0, 0.75)),
            Node("Outlet", position=(0, 0.6, 0.9))]


def _trash_bin():
    profile = [(0.42, 0), (0.53, 0.92), (0.58, 0.92), (0.58, 1.06), (0.48, 1.06), (0.46, 0.8), (0, 0.8)]
    body = darker(GREEN, 0.18)
    rim = lighter(body, 0.3)
    drum = lathe(profile, [body, rim, rim, rim, darker(GREEN, 0.6), INK], 10).turned(yaw=18)
    lid = lathe([(0, 0), (0.56, 0), (0.5, 0.1), (0, 0.16)], rim, 10).at(z=0.56).turned(pitch=-100).at(0, 0.85, -0.56)
    badge = emblems.recycling(WHITE).scaled(0.5).turned(pitch=6).at(0, 0.5, 0.48).sunlit(1)
    paper = lump([(0, -0.1), (0.2, 0.08), (0, 0.3)], WHITE, 5, 1)
    places = [(-0.18, 0.82, 0.12), (0.16, 0.86, -0.14), (0.14, 0.98, 0.18), (-0.14, 1.05, -0.12), (0, 1.2, 0.02)]
    rubbish = [paper, items.can().turned(0, 40, 20), items.wrapper().scaled(0.9)]
    return [Node("Bin", drum + lid + badge)] + _stock(rubbish, places)


def _recycle_point():
    def skip(color, x):
        body = lathe([(0.56, 0.1), (0.68, 1.05), (0.74, 1.05), (0.74, 1.2), (0.5, 1.36), (0.3, 1.36), (0, 1.36)],
                     [color] + [lighter(color, 0.25)] * 4 + [INK], 4).turned(yaw=45)
        badge = emblems.recycling(WHITE).scaled(0.62).turned(pitch=5).at(0, 0.58, 0.46).sunlit(1)
        return (body + badge).at(x, 0.02, 0.1)

    posts = box(0.14, 2.1, 0.14, WOOD).at(0.5, 0, -0.72).paired()
    sign = board(emblems.recycling(WHITE), 1.4, 1.05, GREEN).at(0, 2.15, -0.6)
    skips = skip(BLUE, -1.1) + skip(GREEN, 0) + skip(YELLOW, 1.1)
    return [Node("Skips", box(3.6, 0.12, 1.7, STONE, 0.05) + skips + posts + sign),
            Node("Inlet", position=(0, 1.4, 0.1))]


def _worker_hut(color, emblem):
    cabin = log_walls(1.8, 1.45, 1.6, 0.65) + roof(1.2, 0.8, 1.8, color).at(y=1.32)
    door = box(0.66, 1.15, 0.08, color).at(-0.35, 0, 0.82) + ball(0.05, YELLOW, 4, 3).at(-0.15, 0.58, 0.88)
    chimney = (box(0.32, 0.8, 0.32, STONE, 0.04) + disc(0.14, INK, 4).turned(yaw=45).at(y=0.815)).at(0.6, 1.6, -0.4)
    step = pebble(0.36, 2).scaled(1.2, 0.3, 0.8).at(-0.35, 0, 1.1)
    return cabin + door + window(0.5).at(0.45, 0.6, 0.8) + chimney + step + board(emblem, 0.7, 0.6).at(0, 1.9, 1.08)


def _money_pad():
    return box(2.1, 0.06, 1.5, WOOD, 0.04) + join(box(1.9, 0.075, 0.4, PALE_WOOD).at(z=0.45 * i) for i in (-1, 0, 1))


def models():
    sticks = [items.walking_stick(color).scaled(1.4, 0.8, 1.4).turned(pitch=-8) for color in (RED, BLUE, YELLOW)]
    towels = [items.towel(color).scaled(0.75, 1.2, 0.9) for color in (PINK, YELLOW, TEAL)]
    bottle_pack = box(0.58, 0.22, 0.4, BLUE) + items.bottle().at(0.14, 0.02).paired()
    stick_tub = cylinder(0.24, 0.36, WOOD, 6, BARK) + sticks[0].at(0.1) + sticks[1].at(-0.1)
    drop, steam, peak = emblems.droplet(BLUE), emblems.steam(PINK), emblems.mountain(RED, WHITE)
    return {"hot_spring": _hot_spring(),
            "water_dispenser": _water_dispenser(),
            "rental_hut": _rental_hut(),
            "shelf_water": _shelf([items.bottle()], BLUE, drop),
            "shelf_sticks": _shelf(sticks, RED, peak),
            "shelf_towels": _shelf(towels, PINK, steam),
            "storage_water": _storage(bottle_pack, BLUE, drop),
            "storage_sticks": _storage(stick_tub, ORANGE, peak),
            "storage_towels": _storage(towels[0] + towels[1].at(y=0.28), PINK, steam),
            "trash_bin": _trash_bin(),
            "recycle_point": _recycle_point(),
            "money_pad": _money_pad(),
            "hut_cleaner": _worker_hut(GREEN, emblems.recycling(GREEN)),
            "hut_loader": _worker_hut(NAVY, emblems.star(NAVY)),
            "hut_repairer": _worker_hut(YELLOW, emblems.tent(ORANGE, INK))}
