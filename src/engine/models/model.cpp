/*
 * Finds models, meshes and clips by path and turns a model's nodes into scene objects. Model::Load
 * passes a file's bytes to ReadGltf, while LoadMesh and LoadClip fetch the owning model through
 * LoadResource and search it by name. BuildUnder goes over the nodes twice, first for objects and
 * then for renderers, with a list of transforms that runs parallel to the nodes.
 */
#include "engine/models/model.h"

#include <fmt/format.h>

#include "engine/animator/animation_clip.h"
#include "engine/assets/content.h"
#include "engine/models/gltf_reader.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_renderer.h"
#include "engine/scene/transform.h"

namespace switchback {
namespace {

constexpr std::string_view Extension = ".glb";

/// The model before the '#' of a path, and the name after it.
std::pair<std::shared_ptr<Model>, std::string> LoadOwner(const std::string& path) {
    const std::size_t hash = path.find('#');
    // Without the check for npos, hash + 1 would wrap to 0 and the whole path would be taken for
    // the name.
    return {LoadResource<Model>(path.substr(0, hash)), hash == std::string::npos ? "" : path.substr(hash + 1)};
}

void AddRenderer(SceneObject& object, const ModelNode& node, const std::vector<Ref<Transform>>& transforms) {
    MaterialList materials;
    for (const std::string& name : node.materials) {
        materials.push_back(LoadResource<Material>("materials/" + name));
    }
    // Blend shapes call for the skinned renderer even when the node has no bones.
    if (node.bones.empty() && node.mesh->Data().blendShapes.empty()) {
        MeshRenderer& renderer = *object.Attach<MeshRenderer>();
        renderer.SetMesh(node.mesh);
        renderer.SetSharedMaterials(std::move(materials));
        return;
    }
    std::vector<Ref<Transform>> bones;
    bones.reserve(node.bones.size());
    for (const std::size_t bone : node.bones) {
        bones.push_back(transforms[bone]);
    }
    SkinnedRenderer& renderer = *object.Attach<SkinnedRenderer>();
    renderer.SetMesh(node.mesh);
    renderer.SetSharedMaterials(std::move(materials));
    renderer.SetBones(std::move(bones));
}

}  // namespace

std::shared_ptr<Model> Model::Load(const std::string& path) {
    if (path.ends_with(Extension)) {
        // Goes back through LoadResource so that both spellings of a path lead to the same
        // resource name.
        return LoadResource<Model>(path.substr(0, path.size() - Extension.size()));
    }
    const std::string file = path + std::string(Extension);
    const std::string bytes = Content::Read(file);
    try {
        return ReadGltf(bytes);
    } catch (const std::exception& error) {
        // The reader sees only bytes, so the file's name is added here.
        throw ContentError(fmt::format("{}: {}", file, error.what()));
    }
}

std::shared_ptr<Mesh> Model::LoadMesh(const std::string& path) {
    const auto [model, name] = LoadOwner(path);
    for (const ModelNode& node : model->_nodes) {
        // Nodes without a mesh are passed over even when the name fits.
        if (node.mesh && (name.empty() || node.name == name)) {
            return node.mesh;
        }
    }
    throw ContentError(fmt::format("there is no mesh '{}'", path));
}

std::shared_ptr<AnimationClip> Model::LoadClip(const std::string& path) {
    const auto [model, name] = LoadOwner(path);
    for (const std::shared_ptr<AnimationClip>& clip : model->_clips) {
        // Unlike a mesh, a clip has no default: a path without '#' matches only a clip with an
        // empty name.
        if (clip->Name() == name) {
            return clip;
        }
    }
    throw ContentError(fmt::format("there is no clip '{}'", path));
}

void Model::BuildUnder(SceneObject& root) const {
    std::vector<Ref<Transform>> transforms;
    for (const ModelNode& node : _nodes) {
        const Ref<SceneObject> object =
            SceneObject::Create(node.name, node.parent ? transforms[*node.parent] : Ref(root.GetTransform()));
        object->SetLayer(root.Layer());
        object->GetTransform().SetLocalPose(node.position, node.rotation, node.scale);
        transforms.emplace_back(object->GetTransform());
    }
    // Renderers wait for a second pass because a bone may be a later node than the mesh that it
    // moves.
    for (std::size_t i = 0; i < _nodes.size(); ++i) {
        if (_nodes[i].mesh) {
            AddRenderer(transforms[i]->Owner(), _nodes[i], transforms);
        }
    }
}

}  // namespace switchback
