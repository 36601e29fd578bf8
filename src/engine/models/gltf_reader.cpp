/*
 * Turns a binary glTF file held in memory into a Model: a flat list of nodes with their meshes,
 * materials and bones, and the animation clips. ReadGltf parses the bytes with tinygltf and gives
 * the result to a GltfReader, which serves for one Read. ReadTree has to run first, since
 * geometry, skins and tracks find their nodes through the tables it fills. Accessors are unpacked
 * into floats by ReadTable, and x is mirrored on the way into the model, with rotations, matrices
 * and the order of triangle corners changed to match. Content that fails the reader's own checks
 * raises ContentError.
 */
#include "engine/models/gltf_reader.h"

#include <fmt/format.h>
#include <tiny_gltf.h>

#include <cstring>
#include <numeric>

#include "engine/animator/animation_clip.h"
#include "engine/models/model.h"
#include "engine/render/mesh.h"
#include "engine/scene/errors.h"

namespace switchback {
namespace {

constexpr const char* DefaultMaterial = "toon";
// glTF weights run from 0 to 1, so a weight of 0.5 becomes 50 here.
constexpr float FullBlendShapeWeight = 100.0f;

// In glTF, y is up and z is forward as in the engine, but x points left. Normals and blend shape
// offsets take the same change of sign.
Vector3 MirrorPoint(Vector3 point) {
    return {-point.x, point.y, point.z};
}
// A turn about x looks the same in the mirror, while turns about y and z run the other way; hence
// their two signs change and x and w stay.
Vector4 MirrorRotation(Vector4 xyzw) {
    return {xyzw.x, -xyzw.y, -xyzw.z, xyzw.w};
}

Matrix4 MirrorMatrix(const Matrix4& matrix) {
    // The right-hand mirror takes a point back to the file's space and the left-hand one brings
    // the result over again. The mirror is its own inverse, so one matrix serves for both.
    const Matrix4 mirror = ComposeMatrix(Vectors::Zero, IdentityRotation, MirrorPoint(Vectors::One));
    return mirror * matrix * mirror;
}

template <class T>
const T& Entry(const std::vector<T>& table, int index, std::string_view kind) {
    // tinygltf writes -1 for a reference that the file leaves out. It fails here like an index
    // past the end, so callers test optional references beforehand.
    if (index < 0 || std::cmp_greater_equal(index, table.size())) {
        throw ContentError(fmt::format("there is no {} {}", kind, index));
    }
    return table[static_cast<std::size_t>(index)];
}

template <class T>
float ReadNumber(const unsigned char* bytes, bool isNormalized) {
    T value{};
    // Copied, because the bytes of a packed buffer need not be aligned for T.
    std::memcpy(&value, bytes, sizeof value);
    const auto number = static_cast<float>(value);
    // Signed types have one more value below zero than above: -128 / 127 would be about -1.008, so
    // it is raised to -1.
    return isNormalized ? std::max(number / static_cast<float>(std::numeric_limits<T>::max()), -1.0f) : number;
}

float ReadNumber(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE:
            return ReadNumber<std::int8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return ReadNumber<std::uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT:
            return ReadNumber<std::int16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return ReadNumber<std::uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            return ReadNumber<std::uint32_t>(bytes, false);
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return ReadNumber<float>(bytes, false);
        default:
            throw ContentError("an accessor has an unknown number type");
    }
}

template <class T>
T ToIndex(float number) {
    // Put as a negation so that NaN fails too. The comparison is in double because the largest
    // 32-bit value, 4294967295, would round up to 4294967296 as a float and let that number
    // through.
    if (!(number >= 0.0f && static_cast<double>(number) <= std::numeric_limits<T>::max())) {
        throw ContentError("an index is out of range");
    }
    return static_cast<T>(number);
}

/// The numbers of an accessor, row by row.
struct Table {
    std::vector<float> numbers;
    // Columns per row: 1 for a scalar, 3 for a point, 16 for a 4x4 matrix. RowCount divides by it,
    // so it must not be 0.
    std::size_t width = 1;

    std::size_t RowCount() const { return numbers.size() / width; }

    /// Missing columns are filled up as (0, 0, 0, 1).
    Vector4 Row(std::size_t row) const {
        Vector4 result(0.0f, 0.0f, 0.0f, 1.0f);
        // Wider rows are cut to four columns, which is why matrices are read from `numbers`
        // directly. A colour of three columns gets an alpha of 1 from the filling.
        std::copy_n(&numbers[row * width], std::min<std::size_t>(width, 4), &result.x);
        return result;
    }
};

template <class Number>
Matrix4 ToMatrix(const Number* columns) {
    Matrix4 matrix;
    for (int i = 0; i < 16; ++i) {
        // The numbers come column by column: number 12 lands in matrix[3][0], the x of the
        // translation.
        matrix[i / 4][i % 4] = static_cast<float>(columns[i]);
    }
    return MirrorMatrix(matrix);
}

void ReadPose(const tinygltf::Node& source, ModelNode& node) {
    // tinygltf leaves these lists empty when the file has no such entry, and the node then keeps
    // its default. Separate parts are read after the matrix and so win over it.
    if (source.matrix.size() == 16) {
        const Matrix4 matrix = ToMatrix(source.matrix.data());
        node.position = TranslationOf(matrix);
        node.rotation = RotationOf(matrix);
        node.scale = ScaleOf(matrix);
    }
    if (const auto& t = source.translation; t.size() == 3) {
        node.position = MirrorPoint(Vector3(t[0], t[1], t[2]));
    }
    if (const auto& r = source.rotation; r.size() == 4) {
        const Vector4 q = MirrorRotation(Vector4(r[0], r[1], r[2], r[3]));
        // The file stores w last, but the quaternion's constructor takes it first.
        node.rotation = Normalized(Quaternion(q.w, q.x, q.y, q.z));
    }
    if (const auto& s = source.scale; s.size() == 3) {
        // Not mirrored: a scale along the axes is the same on both sides of the mirror.
        node.scale = Vector3(s[0], s[1], s[2]);
    }
}

/// The entry of an object in "extras", or a null value.
const tinygltf::Value& Extra(const tinygltf::Value& extras, const std::string& key) {
    // Static, since a reference to it is returned. Reading the null value yields false, 0, an
    // empty string or a length of 0, so callers need no test for a missing entry.
    static const tinygltf::Value Absent;
    return extras.Has(key) ? extras.Get(key) : Absent;
}

class GltfReader {
public:
    explicit GltfReader(const tinygltf::Model& file) : _file(file) {}

    std::shared_ptr<Model> Read() {
        ReadTree();
        // This waits for the whole tree because a skin may name a node from anywhere in it as a
        // bone. The list no longer grows here, so references into it hold.
        for (const auto& [source, index] : _nodeIndices) {
            ReadGeometry(Entry(_file.nodes, source, "node"), _nodes[index]);
        }
        std::vector<std::shared_ptr<AnimationClip>> clips;
        clips.reserve(_file.animations.size());
        for (const tinygltf::Animation& animation : _file.animations) {
            clips.push_back(ReadClip(animation));
        }
        // The nodes are moved out, so Read works once per reader, and the clips, which look up
        // node names, must be finished before this.
        return std::make_shared<Model>(std::move(_nodes), std::move(clips));
    }

private:
    using Attributes = std::map<std::string, int>;

    // Walks the scene breadth first, with `sources` as the queue: sources[i] is the file's number
    // for _nodes[i]. If root 4 has the children 7 and 2, and 7 has the child 1, the nodes come out
    // as 4, 7, 2, 1 with the parents none, 0, 0, 1. A parent thus stands before its children.
    void ReadTree() {
        std::vector<int> sources;
        const auto add = [&](int source, std::optional<std::size_t> parent) {
            // Reaching a node a second time means a shared child or a cycle. Refusing it also
            // guarantees that the walk ends.
            if (!_nodeIndices.emplace(source, _nodes.size()).second) {
                throw ContentError("the nodes do not form a tree");
            }
            const tinygltf::Node& node = Entry(_file.nodes, source, "node");
            ReadPose(node, _nodes.emplace_back(ModelNode{.name = node.name, .parent = parent}));
            sources.push_back(source);
        };
        // A file that names no default scene has -1 here and gets its first scene.
        for (const int root : Entry(_file.scenes, std::max(_file.defaultScene, 0), "scene").nodes) {
            add(root, std::nullopt);
        }
        // `add` lengthens the list during the loop, so the size is read anew each time and an
        // index is used, which survives reallocation.
        for (std::size_t parent = 0; parent < sources.size(); ++parent) {
            for (const int child : Entry(_file.nodes, sources[parent], "node").children) {
                add(child, parent);
            }
        }
    }

    // Nodes outside the chosen scene have no index, so a bone or an animation target among them
    // stops the load, as does a target of -1.
    std::size_t NodeIndex(int source) const {
        const auto found = _nodeIndices.find(source);
        if (found == _nodeIndices.end()) {
            throw ContentError(fmt::format("node {} is not in the scene", source));
        }
        return found->second;
    }

    // Follows the accessor to its buffer view and on to the buffer, and unpacks the numbers into
    // floats without gaps, whatever their type and spacing in the file.
    Table ReadTable(int index) const {
        const tinygltf::Accessor& accessor = Entry(_file.accessors, index, "accessor");
        const tinygltf::BufferView& view = Entry(_file.bufferViews, accessor.bufferView, "buffer view");
        const std::vector<unsigned char>& buffer = Entry(_file.buffers, view.buffer, "buffer").data;
        if (accessor.sparse.isSparse || accessor.ByteStride(view) <= 0) {
            throw ContentError(fmt::format("the layout of accessor {} is not supported", index));
        }
        const auto stride = static_cast<std::size_t>(accessor.ByteStride(view));
        // For an unknown type tinygltf answers -1, which turns into a huge unsigned number and
        // fails the size test below.
        const auto width = static_cast<std::size_t>(tinygltf::GetNumComponentsInType(accessor.type));
        const auto size = static_cast<std::size_t>(tinygltf::GetComponentSizeInBytes(accessor.componentType));
        // The last row needs room for its own numbers, not for a whole stride. With a start of 12,
        // a stride of 32 and 100 rows of three floats, the buffer must hold 12 + 99 * 32 + 12 =
        // 3192 bytes.
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        // Testing the terms first keeps the sum from wrapping round.
        if (std::max({view.byteOffset, accessor.byteOffset, accessor.count, width, size}) > buffer.size() ||
            accessor.count == 0 || start + (accessor.count - 1) * stride + width * size > buffer.size()) {
            throw ContentError(fmt::format("accessor {} does not fit its buffer", index));
        }

        Table table{.width = width};
        table.numbers.reserve(accessor.count * width);
        for (std::size_t row = 0; row < accessor.count; ++row) {
            for (std::size_t column = 0; column < width; ++column) {
                table.numbers.push_back(ReadNumber(&buffer[start + row * stride + column * size], accessor));
            }
        }
        return table;
    }

    /// Appends the rows of a vertex attribute, if it is present, to a list.
    template <class T, class Convert>
    void Append(const Attributes& attributes, const std::string& name, std::vector<T>& list, Convert convert) const {
        if (const auto found = attributes.find(name); found != attributes.end()) {
            const Table table = ReadTable(found->second);
            for (std::size_t row = 0; row < table.RowCount(); ++row) {
                list.push_back(convert(table.Row(row)));
            }
        }
    }

    // Joins the primitives of a mesh into one MeshData, in which each becomes a part with a
    // material of its own.
    void ReadGeometry(const tinygltf::Node& source, ModelNode& node) const {
        // Nodes without a mesh are ordinary: they group others or serve as bones.
        if (source.mesh < 0) {
            return;
        }
        const tinygltf::Mesh& mesh = Entry(_file.meshes, source.mesh, "mesh");
        MeshData data;
        for (const tinygltf::Primitive& primitive : mesh.primitives) {
            // The file counts vertices afresh in each primitive. If the first has 24, index 0 of
            // the second becomes 24 in the joined list.
            const std::size_t firstVertex = data.positions.size();
            ReadVertices(primitive, data);
            ReadTriangles(primitive, firstVertex, data);
            // One entry per primitive, in the same order as data.parts, so that a part and its
            // material share an index.
            node.materials.push_back(
                primitive.material < 0 ? DefaultMaterial : Entry(_file.materials, primitive.material, "material").name);
        }
        // glTF has no field of its own for shape names; by convention they stand in the mesh's
        // extras. The list may be missing or of another length, hence the smaller count.
        const tinygltf::Value& shapeNames = Extra(mesh.extras, "targetNames");
        for (std::size_t i = 0; i < std::min(shapeNames.ArrayLen(), data.blendShapes.size()); ++i) {
            data.blendShapes[i].name = shapeNames.Get(static_cast<int>(i)).Get<std::string>();
        }
        if (source.skin >= 0) {
            ReadSkin(Entry(_file.skins, source.skin, "skin"), node, data);
        }
        // Comes after the skin, so that bones and bind poses are covered, and before the move,
        // which empties `data`.
        data.Validate();
        node.mesh = std::make_shared<Mesh>(std::move(data));
    }

    void ReadVertices(const tinygltf::Primitive& primitive, MeshData& data) const {
        const auto toPoint = [](Vector4 row) { return MirrorPoint(Vector3(row)); };
        const Attributes& attributes = primitive.attributes;
        Append(attributes, "POSITION", data.positions, toPoint);
        Append(attributes, "NORMAL", data.normals, toPoint);
        // Texture rows count from the top in glTF and from the bottom here, so 0.25 becomes 0.75.
        Append(attributes, "TEXCOORD_0", data.uvs, [](Vector4 row) { return Vector2(row.x, 1.0f - row.y); });
        Append(attributes, "COLOR_0", data.colors, [](Vector4 row) { return Color(row); });

        std::vector<Vector4> joints;
        std::vector<Vector4> weights;
        Append(attributes, "JOINTS_0", joints, std::identity());
        Append(attributes, "WEIGHTS_0", weights, std::identity());
        // Joints without weights, or weights without joints, give no skin.
        for (std::size_t vertex = 0; vertex < std::min(joints.size(), weights.size()); ++vertex) {
            SkinWeights& skin = data.skin.emplace_back();
            for (int i = 0; i < 4; ++i) {
                // This is a place in the skin's list of joints, not a node number. ReadSkin fills
                // node.bones in that same order.
                skin.bones[i] = ToIndex<std::uint16_t>(joints[vertex][i]);
                skin.weights[i] = weights[vertex][i];
            }
        }

        // Primitives may differ in their number of shapes. The list grows to the longest and never
        // shrinks, which would lose what earlier primitives added.
        data.blendShapes.resize(std::max(data.blendShapes.size(), primitive.targets.size()));
        for (std::size_t i = 0; i < primitive.targets.size(); ++i) {
            // Targets hold offsets from the base vertices, not positions. Mirroring is linear, so
            // the same conversion fits both.
            Append(primitive.targets[i], "POSITION", data.blendShapes[i].positions, toPoint);
            Append(primitive.targets[i], "NORMAL", data.blendShapes[i].normals, toPoint);
        }
    }

    // Must follow ReadVertices for the same primitive, since the number of its vertices is taken
    // from data.positions.
    void ReadTriangles(const tinygltf::Primitive& primitive, std::size_t firstVertex, MeshData& data) const {
        std::vector<float> corners(data.positions.size() - firstVertex);
        if (primitive.indices >= 0) {
            corners = ReadTable(primitive.indices).numbers;
        } else {
            // Without an index list the vertices form triangles in the order they come: 0, 1, 2,
            // then 3, 4, 5.
            std::iota(corners.begin(), corners.end(), 0.0f);
        }
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES || corners.size() % 3 != 0) {
            throw ContentError("a mesh is not made of triangles");
        }
        // A part is its first index and its index count, so it has to be recorded before the
        // indices are added.
        data.parts.push_back(
            {CheckedCast<std::uint32_t>(data.indices.size()), CheckedCast<std::uint32_t>(corners.size())});
        for (std::size_t first = 0; first < corners.size(); first += 3) {
            // Mirroring turns a triangle's front to the back, and reversing its corners turns it
            // round again: with `firstVertex` 24, the corners 0, 1, 2 are stored as 26, 25, 24.
            for (const std::size_t corner : {first + 2, first + 1, first}) {
                data.indices.push_back(
                    CheckedCast<std::uint32_t>(firstVertex + ToIndex<std::uint32_t>(corners[corner])));
            }
        }
    }

    void ReadSkin(const tinygltf::Skin& skin, ModelNode& node, MeshData& data) const {
        for (const int joint : skin.joints) {
            node.bones.push_back(NodeIndex(joint));
        }
        // Sized even when the file has no bind matrices, so that there is one pose per bone.
        data.bindPoses.resize(node.bones.size());
        if (skin.inverseBindMatrices < 0) {
            return;
        }
        const Table matrices = ReadTable(skin.inverseBindMatrices);
        // More matrices than bones are accepted, and the surplus is ignored.
        if (matrices.width != 16 || matrices.RowCount() < node.bones.size()) {
            throw ContentError("a skin lacks bind matrices");
        }
        for (std::size_t bone = 0; bone < node.bones.size(); ++bone) {
            // ToMatrix mirrors the bind pose as well; otherwise it would not agree with the
            // mirrored vertices and bones.
            data.bindPoses[bone] = ToMatrix(&matrices.numbers[bone * matrices.width]);
        }
    }

    std::shared_ptr<AnimationClip> ReadClip(const tinygltf::Animation& animation) const {
        // Looping and events are not part of glTF's animations and come from the extras. A clip
        // without a "loop" entry does not loop.
        AnimationClip::Data clip{.name = animation.name, .loops = Extra(animation.extras, "loop").Get<bool>()};
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            ReadTracks(channel, Entry(animation.samplers, channel.sampler, "sampler"), clip.tracks);
        }
        const tinygltf::Value& events = Extra(animation.extras, "events");
        for (std::size_t i = 0; i < events.ArrayLen(); ++i) {
            const tinygltf::Value& event = events.Get(static_cast<int>(i));
            // Accepts whole numbers too, so a time may be written as 1 or as 1.0.
            clip.events.push_back({static_cast<float>(Extra(event, "time").GetNumberAsDouble()),
                                   Extra(event, "name").Get<std::string>()});
        }
        return std::make_shared<AnimationClip>(std::move(clip));
    }

    void ReadTracks(const tinygltf::AnimationChannel& channel, const tinygltf::AnimationSampler& sampler,
                    std::vector<AnimationTrack>& tracks) const {
        // A pattern that `add` copies for each track it makes, with the target and key times
        // filled in. The target is given by the node's name, not by its index.
        AnimationTrack track{.channel = {_nodes[NodeIndex(channel.target_node)].name},
                             .times = ReadTable(sampler.input).numbers};
        if (sampler.interpolation == "STEP") {
            track.ease.reset();
        } else if (sampler.interpolation != "LINEAR") {
            throw ContentError("only linear and stepped animation keys are supported");
        }

        const Table output = ReadTable(sampler.output);
        // Takes each `rowStep`-th row from `firstRow` on. Apart from blend shapes the first row is
        // 0 and the step 1, which takes the whole output.
        const auto add = [&](AnimatedProperty property, std::size_t firstRow, std::size_t rowStep, auto convert) {
            AnimationTrack& added = tracks.emplace_back(track);
            added.channel.property = property;
            added.channel.blendShape = static_cast<int>(firstRow);
            for (std::size_t row = firstRow; row < output.RowCount(); row += rowStep) {
                added.values.push_back(convert(output.Row(row)));
            }
        };
        // A path that matches none of these adds no track.
        if (channel.target_path == "translation") {
            add(AnimatedProperty::Position, 0, 1, [](Vector4 row) { return Vector4(MirrorPoint(Vector3(row)), 0.0f); });
        } else if (channel.target_path == "rotation") {
            // Normalized because keys stored as small integers are rounded and miss unit length
            // slightly.
            add(AnimatedProperty::Rotation, 0, 1, [](Vector4 row) { return Normalized(MirrorRotation(row)); });
        } else if (channel.target_path == "scale") {
            add(AnimatedProperty::Scale, 0, 1, std::identity());
        } else if (channel.target_path == "weights") {
            // The weights of all shapes stand together for each key. With 2 keys and 3 shapes
            // there are 6 rows, and shape 1 takes rows 1 and 4. The division is sound because
            // ReadTable refuses an accessor without rows, so there is at least one time.
            const std::size_t shapeCount = output.RowCount() / track.times.size();
            for (std::size_t shape = 0; shape < shapeCount; ++shape) {
                add(AnimatedProperty::BlendShape, shape, shapeCount,
                    [](Vector4 row) { return row * FullBlendShapeWeight; });
            }
        }
    }

    // Held by reference, so the parsed file has to outlive the reader.
    const tinygltf::Model& _file;
    std::vector<ModelNode> _nodes;
    std::map<int, std::size_t> _nodeIndices;  ///< From the file's numbering to ours.
};

}  // namespace

std::shared_ptr<Model> ReadGltf(std::string_view bytes) {
    tinygltf::Model file;
    std::string error;
    std::string warning;
    // tinygltf takes the length as an unsigned int; a larger input raises std::overflow_error from
    // the cast instead of being cut short. Warnings are collected but do not stop the load.
    if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&file, &error, &warning,
                                                   reinterpret_cast<const unsigned char*>(bytes.data()),
                                                   CheckedCast<unsigned>(bytes.size()))) {
        throw ContentError("not a binary glTF file: " + error);
    }
    return GltfReader(file).Read();
}

}  // namespace switchback
