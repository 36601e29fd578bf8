"""Writes node trees as binary glTF. The format is right-handed, so x and the winding are flipped on the way out."""

import json
import struct
from dataclasses import dataclass, field

from shape import Shape
from vectors import add, clamp, subtract

COMPONENT_TYPES = {"B": 5121, "H": 5123, "f": 5126}
ELEMENT_TYPES = {1: "SCALAR", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
VERTEX_BUFFER, INDEX_BUFFER = 34962, 34963


@dataclass
class Node:
    name: str
    shape: Shape = None
    position: tuple = (0, 0, 0)
    children: list = field(default_factory=list)
    material: str = "toon"
    morphs: dict = field(default_factory=dict)  # Name to a shape with the same triangles, moved.


@dataclass
class Clip:
    name: str
    duration: float
    loops: bool
    tracks: dict  # (node name, "rotation" or "translation") to evenly spaced keys.
    events: list  # (seconds, name)


@dataclass
class Model:
    nodes: list
    clips: list = field(default_factory=list)


def _tidy(values):
    """Rounding keeps the last digits of the maths library out of the files; adding 0 turns -0 into 0."""
    return tuple(round(value, 4) + 0.0 for value in values)


def _point(p):
    return _tidy((-p[0], p[1], p[2]))


def _quaternion(q):
    return _tidy((q[0], -q[1], -q[2], q[3]))


class _Writer:
    def __init__(self):
        self.document = {"asset": {"version": "2.0", "generator": "Switchback art scripts"}, "scene": 0}
        self.binary = bytearray()
        self.accessors = {}
        self.node_indices = {}
        self.rest_positions = {}
        self.meshes = []

    def append(self, table, entry):
        self.document.setdefault(table, []).append(entry)
        return len(self.document[table]) - 1

    def accessor(self, rows, code, target=None, bounds=False, normalized=False):
        data = b"".join(struct.pack(f"<{len(row)}{code}", *row) for row in rows)
        key = (data, len(rows), code, target, bounds, normalized)
        if key not in self.accessors:
            view = {"buffer": 0, "byteOffset": len(self.binary), "byteLength": len(data)}
            if target:
                view["target"] = target
            self.binary += data + bytes(-len(data) % 4)
            entry = {"bufferView": self.append("bufferViews", view), "componentType": COMPONENT_TYPES[code],
                     "count": len(rows), "type": ELEMENT_TYPES[len(rows[0])]}
            if bounds:
                entry.update(min=[min(c) for c in zip(*rows)], max=[max(c) for c in zip(*rows)])
            if normalized:
                entry["normalized"] = True
            self.accessors[key] = self.append("accessors", entry)
        return self.accessors[key]

    def node(self, node, parent_position=(0, 0, 0)):
        entry = {"name": node.name}
        index = self.node_indices[node.name] = self.append("nodes", entry)
        position = self.rest_positions[node.name] = add(parent_position, node.position)
        if any(node.position):
            entry["translation"] = _point(node.position)
        if node.children:
            entry["children"] = [self.node(child, position) for child in node.children]
        if node.shape:
            self.meshes.append((node, entry))
        return index

    def material(self, name):
        entry = {"name": name, "pbrMetallicRoughness": {"metallicFactor": 0}}
        known = self.document.get("materials", [])
        return known.index(entry) if entry in known else self.append("materials", entry)

    def mesh(self, node, entry):
        def corners(shape):
            return [vertex for triangle in shape.triangles for vertex in reversed(triangle)]

        rows, indices = {}, []
        for vertex, *moved in zip(corners(node.shape), *map(corners, node.morphs.values()), strict=True):
            color = tuple(round(clamp(channel, 0, 255)) for channel in vertex.color) + (255,)
            offsets = tuple(_point(subtract(other.position, vertex.position)) for other in moved)
            row = (_point(vertex.position), _point(vertex.normal), color, vertex.bones, offsets)
            indices.append((rows.setdefault(row, len(rows)),))
        positions, normals, colors, bones, offsets = zip(*rows)

        attributes = {"POSITION": self.accessor(positions, "f", VERTEX_BUFFER, bounds=True),
                      "NORMAL": self.accessor(normals, "f", VERTEX_BUFFER),
                      "COLOR_0": self.accessor(colors, "B", VERTEX_BUFFER, normalized=True)}
        if any(bones):
            entry["skin"] = self.skin(bones, attributes)
        primitive = {"attributes": attributes, "indices": self.accessor(indices, "H", INDEX_BUFFER),
                     "material": self.material(node.material)}
        mesh = {"name": node.name, "primitives": [primitive]}
        if node.morphs:
            primitive["targets"] = [{"POSITION": self.accessor(target, "f", VERTEX_BUFFER, bounds=True)}
                                    for target in zip(*offsets)]
            mesh.update(weights=[0] * len(node.morphs), extras={"targetNames": list(node.morphs)})
        entry["mesh"] = self.append("meshes", mesh)

    def skin(self, bones, attributes):
        used = {name for pairs in bones for name, _ in pairs}
        joints = [name for name in self.node_indices if name in used]

        def padded(values):
            return (values + [0] * 4)[:4]

        def weights(pairs):
            rest = [round(weight * 255) for _, weight in pairs[1:]]
            return padded([255 - sum(rest)] + rest)

        def inverse_bind(name):
            return (1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, *_point(subtract((0, 0, 0), self.rest_positions[name])), 1)

        slots = [padded([joints.index(name) for name, _ in pairs]) for pairs in bones]
        attributes["JOINTS_0"] = self.accessor(slots, "B", VERTEX_BUFFER)
        attributes["WEIGHTS_0"] = self.accessor([weights(p) for p in bones], "B", VERTEX_BUFFER, normalized=True)
        return self.append("skins", {"joints": [self.node_indices[name] for name in joints],
                                     "inverseBindMatrices": self.accessor([inverse_bind(n) for n in joints], "f")})

    def clip(self, clip):
        samplers, channels = [], []
        for (name, path), keys in clip.tracks.items():
            keys = [(_quaternion if path == "rotation" else _point)(key) for key in keys]
            if len(set(keys)) == 1:
                keys = keys[:2]
            seconds = [_tidy([clip.duration * i / (len(keys) - 1)]) for i in range(len(keys))]
            channels.append({"sampler": len(samplers), "target": {"node": self.node_indices[name], "path": path}})
            samplers.append({"input": self.accessor(seconds, "f", bounds=True), "output": self.accessor(keys, "f")})
        events = [{"time": round(time, 4), "name": name} for time, name in clip.events]
        self.append("animations", {"name": clip.name, "samplers": samplers, "channels": channels,
                                   "extras": {"loop": clip.loops, "events": events}})


def encode(model):
    """The bytes of a .glb file. A bare shape becomes one node named "Model", a list of nodes a model without clips."""
    if isinstance(model, Shape):
        model = [Node("Model", model)]
    if isinstance(model, list):
        model = Model(model)

    writer = _Writer()
    writer.document["scenes"] = [{"nodes": [writer.node(node) for node in model.nodes]}]
    for node, entry in writer.meshes:
        writer.mesh(node, entry)
    for clip in model.clips:
        writer.clip(clip)
    writer.document["buffers"] = [{"byteLength": len(writer.binary)}]

    text = json.dumps(writer.document, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    chunks = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(writer.binary), b"BIN")
    return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks) + len(writer.binary)) + chunks + writer.binary
