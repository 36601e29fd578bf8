/*
 * Gives game code free functions over the running engine's SceneGraph, which owns the objects and
 * does the work. What goes out are weak handles, never ownership.
 */
#include "engine/scene/scene.h"

#include "engine/assets/tree_builder.h"
#include "engine/scene/per_engine.h"
#include "engine/scene/scene_graph.h"

namespace switchback {

std::string WithoutCopyMarks(std::string name) {
    // The search resumes where the mark was cut out, so "Door(Clone)(Clone)" loses both and
    // becomes "Door".
    for (std::size_t at = name.find(CopyMark); at != std::string::npos; at = name.find(CopyMark, at)) {
        name.erase(at, CopyMark.size());
    }
    return name;
}

void Destroy(const Ref<Object>& object, float delay) {
    if (object) {
        PerEngine<SceneGraph>().DestroyLater(object, delay);
    }
}

void DestroyNow(const Ref<Object>& object) {
    if (object) {
        PerEngine<SceneGraph>().DestroyNow(*object);
    }
}

bool IsAboutToBeDestroyed(const SceneObject& object) {
    // Only the object itself is looked up in the queue; a child of a queued object answers true
    // once the destruction reaches it.
    return object.IsDying() || PerEngine<SceneGraph>().IsDueForDestruction(object);
}

void Scene::Load(std::string_view path) {
    // The new tree is built completely before any old root is touched, so a throw from the builder
    // changes nothing.
    PerEngine<SceneGraph>().ReplaceRoots(BuildScene(path));
}

void Scene::KeepAcrossLoads(SceneObject& object) {
    PerEngine<SceneGraph>().Keep(object);
}

std::vector<Ref<SceneObject>> Scene::Roots() {
    std::vector<Ref<SceneObject>> roots;
    for (const auto& root : PerEngine<SceneGraph>().Roots()) {
        roots.emplace_back(*root);
    }
    return roots;
}

Ref<SceneObject> Scene::FindObject(std::string_view path) {
    return FindAmong(Roots(), path);
}

}  // namespace switchback
