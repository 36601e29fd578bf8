"""Vectors and rotations as plain tuples, in the game's space: x right, y up, z forward, angles in degrees."""

import math


def add(a, b):
    return tuple(p + q for p, q in zip(a, b))


def subtract(a, b):
    return tuple(p - q for p, q in zip(a, b))


def times(a, factor):
    return tuple(p * factor for p in a)


def mix(a, b, share):
    return tuple(p + (q - p) * share for p, q in zip(a, b))


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def unit(a):
    length = math.hypot(*a)
    return times(a, 1 / length) if length > 1e-12 else (0.0, 1.0, 0.0)


def clamp(value, low=0.0, high=1.0):
    return max(low, min(high, value))


def sin(degrees):
    return math.sin(math.radians(degrees))


def cos(degrees):
    return math.cos(math.radians(degrees))


def around(angle, radius, y=0.0):
    """The point at a bearing from the vertical axis: 0 is +z, 90 is +x."""
    return (radius * sin(angle), y, radius * cos(angle))


def rotation(pitch=0.0, yaw=0.0, roll=0.0):
    """The quaternion (x, y, z, w) of yaw * pitch * roll."""
    sp, cp, sy, cy, sr, cr = (f(angle / 2) for angle in (pitch, yaw, roll) for f in (sin, cos))
    return (cy * sp * cr + sy * cp * sr, sy * cp * cr - cy * sp * sr, cy * cp * sr - sy * sp * cr,
            cy * cp * cr + sy * sp * sr)


def rotate(quaternion, point):
    axis, w = quaternion[:3], quaternion[3]
    twice = times(cross(axis, point), 2)
    return add(add(point, times(twice, w)), cross(axis, twice))
