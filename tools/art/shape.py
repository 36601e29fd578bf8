"""A bag of coloured triangles. Every operation returns a new shape, so parts can be reused freely."""

from collections import namedtuple

from vectors import add, clamp, cross, mix, rotate, rotation, subtract, times, unit

# `bones` holds (name, weight) pairs and is empty on anything that is not skinned.
Vertex = namedtuple("Vertex", "position normal color bones", defaults=((),))


def area_normal(a, b, c):
    """Points out of the triangle's visible side; its length grows with the area."""
    return cross(subtract(b, a), subtract(c, a))


class Shape:
    def __init__(self, triangles=()):
        self.triangles = list(triangles)

    def __add__(self, other):
        return Shape(self.triangles + other.triangles)

    def _each(self, change):
        return Shape(tuple(change(vertex) for vertex in triangle) for triangle in self.triangles)

    def at(self, x=0.0, y=0.0, z=0.0):
        return self._each(lambda v: v._replace(position=add(v.position, (x, y, z))))

    def turned(self, pitch=0.0, yaw=0.0, roll=0.0):
        turn = rotation(pitch, yaw, roll)
        return self._each(lambda v: v._replace(position=rotate(turn, v.position), normal=rotate(turn, v.normal)))

    def scaled(self, x, y=None, z=None):
        """Scales by positive factors; a single one applies to all axes."""
        factors = (x, x, x) if y is None else (x, y, z)
        return self._each(lambda v: v._replace(position=tuple(p * f for p, f in zip(v.position, factors)),
                                               normal=unit([n / f for n, f in zip(v.normal, factors)])))

    def warped(self, move):
        """Sends every point through `move`, and shades the result flat."""
        return self._each(lambda v: v._replace(position=move(v.position))).faceted()

    def paired(self):
        """The shape and its mirror image across x = 0."""
        def flip(a):
            return (-a[0], a[1], a[2])

        image = self._each(lambda v: v._replace(position=flip(v.position), normal=flip(v.normal)))
        return self + Shape(triangle[::-1] for triangle in image.triangles)

    def two_sided(self):
        back = self._each(lambda v: v._replace(normal=times(v.normal, -1)))
        return self + Shape(triangle[::-1] for triangle in back.triangles)

    def ringed(self, count, start=0.0):
        """Copies spread evenly round the vertical axis."""
        return join(self.turned(yaw=start + 360 * i / count) for i in range(count))

    def faceted(self):
        def flat(triangle):
            normal = unit(area_normal(*(v.position for v in triangle)))
            return tuple(v._replace(normal=normal) for v in triangle)

        return Shape(map(flat, self.triangles))

    def smooth(self):
        def spot(vertex):
            return tuple(round(p, 4) for p in vertex.position)

        sums = {}
        for triangle in self.triangles:
            normal = area_normal(*(v.position for v in triangle))
            for vertex in triangle:
                sums[spot(vertex)] = add(sums.get(spot(vertex), (0, 0, 0)), normal)
        return self._each(lambda v: v._replace(normal=unit(sums[spot(v)])))

    def sunlit(self, amount):
        """Tips the normals upwards, so that faces and blades of grass stay bright whichever way they turn."""
        return self._each(lambda v: v._replace(normal=unit(add(v.normal, (0, amount, 0)))))

    def painted(self, paint):
        """Recolours each vertex with `paint(vertex)`."""
        return self._each(lambda v: v._replace(color=paint(v)))

    def graded(self, bottom, top):
        """Blends from one colour at the lowest point to another at the highest."""
        heights = [v.position[1] for triangle in self.triangles for v in triangle]
        low, span = min(heights), max(heights) - min(heights)
        return self.painted(lambda v: mix(bottom, top, clamp((v.position[1] - low) / span)))

    def capped(self, color, steepest=0.6):
        """Settles snow or moss on the triangles whose normal has at least this much y."""
        return Shape(tuple(v._replace(color=color) for v in t) if t[0].normal[1] >= steepest else t
                     for t in self.triangles)

    def bound(self, bone):
        return self._each(lambda v: v._replace(bones=((bone, 1.0),)))

    def jointed(self, upper, lower, height):
        """Skins to two bones that meet at a height; vertices near the joint follow both."""
        def bones(y):
            if abs(y - height) < 0.03:
                return ((upper, 0.5), (lower, 0.5))
            return ((upper if y > height else lower, 1.0),)

        return self._each(lambda v: v._replace(bones=bones(v.position[1])))


def join(shapes):
    return Shape(triangle for shape in shapes for triangle in shape.triangles)
