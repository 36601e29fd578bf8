#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

// Turns content into trees of scene objects, outside the scene. docs/content.md describes the format.

namespace switchback {

/// The roots of a scene file, built and wired.
std::vector<Ref<SceneObject>> BuildScene(std::string_view path);

/// `onBuilt` gets the root once all objects and components exist, before any field is read.
Ref<SceneObject> BuildTemplate(std::string_view path, const std::function<void(SceneObject&)>& onBuilt);

/// The object at a path whose first name is that of one of the roots.
Ref<SceneObject> FindAmong(const std::vector<Ref<SceneObject>>& roots, std::string_view path);

}  // namespace switchback
