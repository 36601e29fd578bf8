/*
 * Finds or makes the one instance of a manager class and keeps its registration. `Obtain` searches
 * the scene first and then falls back on a new object or a template. Registration itself happens
 * in `OnCreate`, which may be called twice on the same object and does its work the first time.
 */
#include "foundation/scene/singleton.h"

#include "engine/assets/content.h"
#include "engine/device/user_locale.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"

namespace switchback {
namespace {

constexpr std::string_view TemplateFolder = "templates";

// The name "AUDIO" gives "(AUDIO)", which for a template is loaded as "templates/(AUDIO)".
std::string ObjectName(const std::type_info& type, std::string_view name) {
    return "(" + Locale().ToUpper(name.empty() ? TypeName(type) : std::string(name)) + ")";
}

}  // namespace

bool SingletonBase::IsNotTheSingletonInstance() const {
    return Registered() && Registered() != this;
}

Ref<SingletonBase> SingletonBase::Obtain(const Recipe& recipe) {
    for (const Ref<SceneObject>& root : Scene::Roots()) {
        if (const Ref<SingletonBase> found = recipe.findUnder(*root, Inactive::Skip)) {
            // `Instance` may be asked before this object's own creation step. When that step comes
            // later, it finds the object registered and returns.
            found->OnCreate();
            return found;
        }
    }

    const std::string name = ObjectName(recipe.type, recipe.options.Name);
    if (!recipe.options.IsTemplate) {
        return static_cast<SingletonBase&>(SceneObject::Create(name)->Attach(recipe.factory));
    }

    const Ref<SceneObject> source = Content::LoadTemplate(fmt::format("{}/{}", TemplateFolder, name));
    const Ref<SingletonBase> stored = recipe.findUnder(*source, Inactive::Include);
    if (!stored) {
        throw ContentError(fmt::format("The template {} has no {}.", name, TypeName(recipe.type)));
    }
    if (stored->DontInstantiate()) {
        stored->OnCreate();
        return stored;
    }
    return MakeCopy(stored);
}

void SingletonBase::OnCreate() {
    if (!Application::IsPlaying() || Registered() == this) {
        return;
    }
    if (IsNotTheSingletonInstance()) {
        DestroyNow(Owner());
        return;
    }
    // Registered before `OnAwake`, so that a call of `Instance` from there gets this object and
    // does not search again.
    Registered() = this;
    if (UseDontDestroyOnLoad() && !DontInstantiate()) {
        Scene::KeepAcrossLoads(Owner());
    }
    OnAwake();
}

void SingletonBase::OnDestroy() {
    // A surplus manager is destroyed too, and must not clear the slot of the registered one.
    if (Registered() == this) {
        Registered() = nullptr;
    }
}

}  // namespace switchback
