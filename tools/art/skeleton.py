"""The one skeleton of all characters. At rest no bone is rotated: the figure faces +z with its arms hanging."""

from gltf import Node
from vectors import subtract

HIP_HEIGHT, KNEE_HEIGHT = 0.5, 0.28
SHOULDER_HEIGHT, ELBOW_HEIGHT, HAND_HEIGHT = 0.9, 0.71, 0.52
NECK_HEIGHT = 1.0
HIP_X, SHOULDER_X = 0.13, 0.3
SIDES = {"L": -1, "R": 1}


def _bones():
    """Name to (parent, rest position in the model's space)."""
    bones = {"Root": (None, (0, 0, 0)),
             "Hips": ("Root", (0, HIP_HEIGHT, 0)),
             "Spine": ("Hips", (0, 0.6, 0)),
             "Head": ("Spine", (0, NECK_HEIGHT, 0)),
             "Back": ("Spine", (0, 0.7, -0.68))}
    for side, sign in SIDES.items():
        bones["Arm" + side] = ("Spine", (sign * SHOULDER_X, SHOULDER_HEIGHT, 0))
        bones["Forearm" + side] = ("Arm" + side, (sign * SHOULDER_X, ELBOW_HEIGHT, 0))
        bones["Hand" + side] = ("Forearm" + side, (sign * SHOULDER_X, HAND_HEIGHT, 0))
        bones["Thigh" + side] = ("Hips", (sign * HIP_X, HIP_HEIGHT, 0))
        bones["Shin" + side] = ("Thigh" + side, (sign * HIP_X, KNEE_HEIGHT, 0))
    return bones


BONES = _bones()

# The rest only give things a place to hang from.
ANIMATED_BONES = [name for name in BONES if name not in ("Root", "Back", "HandL", "HandR")]


def skeleton(name="Root", origin=(0, 0, 0)):
    position = BONES[name][1]
    children = [skeleton(child, position) for child, (parent, _) in BONES.items() if parent == name]
    return Node(name, position=subtract(position, origin), children=children)
