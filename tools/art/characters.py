"""The player, the hikers and the workers: one body, dressed in different ways."""

from dataclasses import dataclass

import outfits as wear
from clips import all_clips
from gltf import Model, Node
from palette import (BARK, BLUE, CREAM, GREEN, INK, KHAKI, LIME, NAVY, ORANGE, PINK, PURPLE, RED, SKY, SLATE, TEAL,
                     WHITE, WOOD, YELLOW, rgb)
from shape import Shape, join
from skeleton import ELBOW_HEIGHT, HAND_HEIGHT, HIP_X, KNEE_HEIGHT, SHOULDER_X, SIDES, skeleton
from solids import ball, dot, lathe, polygon
from vectors import mix

FAIR, TAN, BROWN, DARK = rgb(0xFFD5B3), rgb(0xF2B88A), rgb(0xC98A5E), rgb(0x96603F)
BLACK_HAIR, CHESTNUT, BLOND, GINGER, GREY = rgb(0x3B3140), rgb(0x7A4A2E), rgb(0xF7CB5C), rgb(0xDE6F2F), rgb(0xE4E4EC)
SLIM, AVERAGE, STOUT = 0.86, 1.0, 1.22
HEAD_CENTRE = 1.29


@dataclass
class Look:
    skin: tuple
    hair: tuple
    shirt: tuple
    trousers: tuple
    boots: tuple
    headwear: Shape
    gear: Shape
    girth: float = AVERAGE
    long_sleeves: bool = False
    shorts: bool = True


def _head(look):
    eye = wear.on_face(dot(0.047, INK, 6).scaled(1, 1.45, 1), 21, -3)
    glint = wear.on_face(dot(0.018, WHITE, 4), 19, -7, 0.005)
    cheek = wear.on_face(dot(0.052, mix(look.skin, RED, 0.35), 5), 38, 11, -0.004)
    smile = polygon([(-0.06, 0, 0), (-0.03, -0.04, 0), (0.03, -0.04, 0), (0.06, 0, 0)], rgb(0x9C3B3B))
    face = (eye + glint + cheek).paired() + wear.on_face(smile, 0, 13)
    skin = (ball(wear.HEAD_RADIUS, look.skin, wear.HEAD_SIDES, 7) + face).sunlit(0.9)
    head = skin + wear.hair(look.hair) + look.headwear
    return head.scaled(1.06, 0.96, 1).at(y=HEAD_CENTRE).bound("Head")


def _torso(look):
    profile = [(0.17, 0.4), (0.28, 0.56), (0.275, 0.8), (0.22, 0.94), (0.08, 1.02)]
    trunk = lathe(profile, [look.trousers] + [look.shirt] * 3).smooth().scaled(1, 1, 0.82)
    dressed = trunk.jointed("Spine", "Hips", 0.56) + look.gear.bound("Spine")
    return dressed.scaled(look.girth, 1, look.girth)


def _arm(look, side):
    cuff = look.shirt if look.long_sleeves else look.skin
    profile = [(0.062, HAND_HEIGHT + 0.03), (0.085, ELBOW_HEIGHT), (0.1, 0.89), (0, 0.97)]
    limb = lathe(profile, [cuff, look.shirt, look.shirt], 6).smooth() + ball(0.095, look.skin, 5, 3).at(y=HAND_HEIGHT)
    x = SIDES[side] * SHOULDER_X * (0.5 + look.girth / 2)
    return limb.at(x).jointed("Arm" + side, "Forearm" + side, ELBOW_HEIGHT)


def _leg(look, side):
    shin = look.skin if look.shorts else look.trousers
    limb = lathe([(0.08, 0.12), (0.105, KNEE_HEIGHT), (0.125 * look.girth, 0.52)], [shin, look.trousers], 6).smooth()
    boot = lathe([(0, 0), (0.125, 0), (0.12, 0.1), (0, 0.2)], look.boots, 6).smooth().scaled(1, 1, 1.35).at(z=0.04)
    return (limb + boot).at(SIDES[side] * HIP_X).jointed("Thigh" + side, "Shin" + side, KNEE_HEIGHT)


def _nodes(look):
    body = _head(look) + _torso(look) + join(_arm(look, side) + _leg(look, side) for side in SIDES)
    return [skeleton(), Node("Body", body)]


def _looks():
    straw = rgb(0xFBE3A0)
    return {
        "player": Look(FAIR, CHESTNUT, CREAM, NAVY, BARK, wear.ranger_hat(RED, CREAM),
                       wear.backpack(rgb(0x2F8F6B), 0.46, 0.46, YELLOW) + wear.neckerchief(RED), long_sleeves=True),
        "athletic_a": Look(BROWN, BLACK_HAIR, BLUE, INK, LIME, wear.cap(WHITE, BLUE) + wear.sunglasses(),
                           wear.backpack(LIME, 0.32, 0.36, INK) + wear.flask(SKY), SLIM),
        "athletic_b": Look(TAN, BLOND, PINK, INK, WHITE, wear.headband(PURPLE) + wear.ponytail(BLOND),
                           wear.backpack(PURPLE, 0.32, 0.36, WHITE) + wear.flask(SKY), SLIM),
        "beginner_a": Look(FAIR, GINGER, YELLOW, SLATE, BARK, wear.beanie(TEAL, CREAM),
                           wear.backpack(ORANGE, 0.58, 0.62) + wear.bedroll(TEAL), long_sleeves=True, shorts=False),
        "beginner_b": Look(DARK, BLACK_HAIR, PURPLE, NAVY, BARK, wear.beanie(ORANGE, CREAM),
                           wear.backpack(BLUE, 0.58, 0.62) + wear.bedroll(YELLOW), long_sleeves=True, shorts=False),
        "tourist_a": Look(FAIR, GREY, TEAL, KHAKI, WOOD, wear.bucket_hat(CREAM, RED) + wear.moustache(GREY),
                          wear.camera() + wear.shirt_flowers(YELLOW), STOUT),
        "tourist_b": Look(TAN, CHESTNUT, ORANGE, WHITE, PINK, wear.sun_hat(straw, PINK) + wear.sunglasses(),
                          wear.camera() + wear.shirt_flowers(WHITE), STOUT),
        "cleaner": Look(BROWN, BLACK_HAIR, WHITE, GREEN, YELLOW, wear.cap(GREEN, WHITE) + wear.bunches(BLACK_HAIR),
                        wear.bib(GREEN) + wear.litter_basket(GREEN), SLIM, shorts=False),
        "loader": Look(DARK, BLACK_HAIR, SKY, NAVY, INK, wear.cap(NAVY, ORANGE, backwards=True),
                       wear.pack_frame(WOOD) + wear.safety_stripe(), STOUT, shorts=False),
        "repairer": Look(TAN, CHESTNUT, ORANGE, BLUE, BARK, wear.hard_hat(YELLOW) + wear.moustache(CHESTNUT),
                         wear.safety_stripe() + wear.tool_belt() + wear.toolbox(RED), long_sleeves=True, shorts=False),
    }


def models():
    looks = _looks()
    return {"rig": Model(_nodes(looks["player"]), all_clips())} | {name: _nodes(look) for name, look in looks.items()}
