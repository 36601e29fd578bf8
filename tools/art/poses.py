"""The words that clips are written in.

A pose maps bone names to (pitch, yaw, roll), and "Offset" to how far the hips have moved. Poses combine with `|`;
what a pose leaves out is at rest. A motion is a function from a phase in 0..1 to a pose.
"""

from gltf import Clip
from skeleton import ANIMATED_BONES, HIP_HEIGHT, SIDES
from vectors import add, clamp, mix, rotation, sin

REST = (0, 0, 0)
KEYS_PER_SECOND = 24
MOST_KEYS = 32


def hips(lift=0.0, lean=0.0, turn=0.0, tilt=0.0, ahead=0.0):
    return {"Offset": (0, lift, ahead), "Hips": (lean, turn, tilt)}


def spine(lean=0.0, turn=0.0, tilt=0.0):
    return {"Spine": (lean, turn, tilt)}


def head(nod=0.0, turn=0.0, tilt=0.0):
    return {"Head": (nod, turn, tilt)}


def arm(side, forward=0.0, out=14.0, bend=12.0, inward=0.0):
    """`inward` swings a raised arm across the chest."""
    sign = SIDES[side]
    return {"Arm" + side: (-forward, -sign * inward, sign * out), "Forearm" + side: (-bend, 0, 0)}


def leg(side, forward=0.0, bend=0.0, out=2.0):
    return {"Thigh" + side: (-forward, 0, SIDES[side] * out), "Shin" + side: (bend, 0, 0)}


def arms(*angles, **named):
    return arm("L", *angles, **named) | arm("R", *angles, **named)


def legs(*angles, **named):
    return leg("L", *angles, **named) | leg("R", *angles, **named)


STAND = arms() | legs()


def wave(phase, cycles=1, shift=0.0):
    return sin(360 * (phase * cycles + shift))


def blend(a, b, share):
    """Eases from one pose to another as `share` goes from 0 to 1."""
    share = clamp(share)
    eased = share * share * (3 - 2 * share)
    return {name: mix(a.get(name, REST), b.get(name, REST), eased) for name in a | b}


def through(*keys):
    """The motion that passes through (phase, pose) pairs."""
    def motion(phase):
        (start, a), (end, b) = next(pair for pair in zip(keys, keys[1:]) if phase <= pair[1][0])
        return blend(STAND | a, STAND | b, (phase - start) / (end - start))

    return motion


def gesture(motion):
    """Leads into a motion from standing, and back."""
    return lambda phase: blend(STAND, STAND | motion(phase), min(phase, 1 - phase) / 0.18)


def record(name, duration, motion, loops=False, steps=()):
    """Samples a motion. `steps` are the phases at which a foot comes down."""
    count = min(MOST_KEYS, round(duration * KEYS_PER_SECOND))
    poses = [STAND | motion(i / count) for i in range(count + 1)]
    tracks = {(bone, "rotation"): [rotation(*pose.get(bone, REST)) for pose in poses] for bone in ANIMATED_BONES}
    tracks["Hips", "translation"] = [add((0, HIP_HEIGHT, 0), pose.get("Offset", REST)) for pose in poses]
    return Clip(name, duration, loops, tracks, [(phase * duration, "Step") for phase in steps])
