#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/resource.h"
#include "engine/math/quaternion.h"

namespace switchback {

class AnimationClip;
class Mesh;
class SceneObject;

struct ModelNode {
    std::string name;
    std::optional<std::size_t> parent;  ///< Always an earlier node.
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vectors::One;

    std::shared_ptr<Mesh> mesh;
    std::vector<std::string> materials;  ///< For each part of the mesh, the name of a file in materials/.
    std::vector<std::size_t> bones;      ///< Nodes, in the order of the mesh's bind poses.
};

/// What a binary glTF file holds: a tree of named nodes with meshes, and animation clips.
class Model : public Resource {
public:
    Model(std::vector<ModelNode> nodes, std::vector<std::shared_ptr<AnimationClip>> clips)
        : _nodes(std::move(nodes)), _clips(std::move(clips)) {}

    /// The extension may be left out, here and below.
    static std::shared_ptr<Model> Load(const std::string& path);

    /// "models/tent#Door" is the mesh of the node Door; a path without a node's name gives the first mesh.
    static std::shared_ptr<Mesh> LoadMesh(const std::string& path);

    /// "models/characters/rig#Walk" is the clip Walk.
    static std::shared_ptr<AnimationClip> LoadClip(const std::string& path);

    /// Adds a scene object for every node below `root`, with a renderer wherever the node has a mesh.
    void BuildUnder(SceneObject& root) const;

private:
    std::vector<ModelNode> _nodes;
    std::vector<std::shared_ptr<AnimationClip>> _clips;
};

}  // namespace switchback
