#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/json.h"
#include "engine/scene/ref.h"

namespace switchback {

class SceneObject;

/// One use of a scene or template file while a tree is built: what its "$parameters", "#ids" and "/paths" mean.
struct ContentScope {
    struct Argument {
        const JsonValue* value;
        const ContentScope* scope;  ///< Where the value was written.
    };

    std::string file;
    const ContentScope* outer = nullptr;  ///< The file that placed this one.
    bool isScene = false;
    std::vector<Ref<SceneObject>> roots;
    std::map<std::string, Argument, std::less<>> parameters;
    std::map<std::string, Ref<SceneObject>, std::less<>> ids;
};

}  // namespace switchback
