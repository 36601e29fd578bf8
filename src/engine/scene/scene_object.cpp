/*
 * Builds scene objects, keeps their component lists and answers look-ups in the hierarchy. The
 * constructor attaches a transform, so the front of `_components` holds the transform and
 * `_transform` points to it. Changes of activity are handed to the engine's `SceneGraph`, while
 * look-ups walk `_parent` and `_children` directly. Steps may attach or destroy components, so
 * code that runs them must expect the list to change.
 */
#include "engine/scene/scene_object.h"

#include "engine/assets/bound_event.h"
#include "engine/scene/layers.h"
#include "engine/scene/per_engine.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"

namespace switchback {

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<Transform>& parent) {
    SceneGraph& scene = PerEngine<SceneGraph>();
    SceneObject& object = scene.CreateOffstage(std::move(name), nullptr);
    scene.MoveInto(object, parent ? &parent->Owner() : nullptr);
    scene.RefreshActivity(object);
    return object;
}

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {
    Attach<Transform>();
}

SceneObject::~SceneObject() {
    // Last attached first, so that a component's destructor can still reach the transform.
    _children.clear();
    while (!_components.empty()) {
        _components.pop_back();
    }
}

void SceneObject::Operations(OperationVisitor& operation) {
    operation("SetActive", this, &SceneObject::SetActive);
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + '/' + _name : _name;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::Count) {
        throw ArgumentOutOfRangeError(fmt::format("There is no layer {}.", layer));
    }
    // The new layer is stored first, so a watcher that reads it during the call gets the new
    // value.
    if (std::exchange(_layer, layer) != layer) {
        _transform->NotifyLayerChanged();
    }
}

void SceneObject::SetActive(bool isActive) {
    if (std::exchange(_isActiveSelf, isActive) != isActive) {
        PerEngine<SceneGraph>().RefreshActivity(*this);
    }
}

// Only the root's `_isInScene` counts, so the question climbs to the root first.
bool SceneObject::IsTemplate() const {
    return _parent ? _parent->IsTemplate() : !_isInScene;
}

Component& SceneObject::Attach(ComponentFactory factory) {
    if (!IsAlive()) {
        ThrowMissingReference(typeid(SceneObject*), true);
    }
    std::unique_ptr<Component> made = factory();
    Component& component = *made;
    component._owner = this;
    component._factory = factory;
    if (dynamic_cast<Transform*>(&component)) {
        ReplaceTransform(std::move(made));
    } else {
        _components.push_back(std::move(made));
    }
    // Comes last: by now the component has its owner and stands in the list, so steps that run in
    // here can find it.
    component.CatchUp();
    return component;
}

// The call from the constructor finds no previous transform and only fills the empty list. Later
// the new transform takes the front slot and the swap leaves the old one in `transform`, where it
// lives through `TakeOver` before it is buried.
void SceneObject::ReplaceTransform(std::unique_ptr<Component> transform) {
    Transform* previous = std::exchange(_transform, static_cast<Transform*>(transform.get()));
    if (!previous) {
        _components.push_back(std::move(transform));
        return;
    }
    _components.front().swap(transform);
    _transform->TakeOver(*previous);
    PerEngine<SceneGraph>().Bury(std::move(transform));
}

// For "Model/Roof" the child "Model" is asked for "Roof", and that one for the empty rest, which
// gives itself. Empty steps and "." are passed over, so "/Roof" means "Roof". Of children with the
// same name only the first is followed, and ".." on a root gives an empty `Ref`.
Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (step.empty() || step == ".") {
        return rest.empty() ? Ref(_transform->Owner()) : FindChild(rest);
    }
    if (step == "..") {
        return _parent ? _parent->FindChild(rest) : nullptr;
    }
    for (const auto& child : _children) {
        if (child->_name == step) {
            return child->FindChild(rest);
        }
    }
    return {};
}

bool SceneObject::TakesTriggerStay() const {
    return std::ranges::any_of(_components,
                               [](const auto& component) { return component->Takes(ComponentStep::TriggerStay); });
}

void SceneObject::DeliverTrigger(TriggerContact contact, Collider& other) {
    // The size is read on each pass, so a component attached by a step gets its turn too. A step
    // that deactivates the object ends the loop.
    for (std::size_t i = 0; i < _components.size() && _isActiveInHierarchy; ++i) {
        Component* component = _components[i].get();
        Guarded([&] {
            if (contact == TriggerContact::Enter) {
                component->OnTriggerEnter(other);
            } else if (contact == TriggerContact::Exit) {
                component->OnTriggerExit(other);
            } else if (component->Takes(ComponentStep::TriggerStay)) {
                component->OnTriggerStay(other);
            }
        });
        // The step may have destroyed components. After the transform, they stand in order of their ids.
        while (i > 0 && (i >= _components.size() || _components[i]->Id() > component->Id())) {
            // With ids 1, 4, 7 and 9, if 7 destroys 4, index 2 now holds 9; stepping back to 7
            // makes 9 the next call. If 7 destroys itself, the walk stops at 4 instead. Index 0 is
            // exempt, as a replacement transform stands there out of id order.
            --i;
        }
    }
}

// An inactive object that is skipped still passes a `Parents` search upward, but ends a `Children`
// search for its whole subtree.
bool SceneObject::Search(Reach reach, Inactive inactive, void* result, Probe probe) const {
    // A template is never active; it is searched as it would be once copied into the scene.
    const bool isVisited = inactive == Inactive::Include || _isActiveInHierarchy || (_isActiveSelf && IsTemplate());
    if (isVisited) {
        for (const auto& component : _components) {
            if (probe(*component, result)) {
                return true;
            }
        }
    }
    if (reach == Reach::Parents) {
        return _parent && _parent->Search(reach, inactive, result, probe);
    }
    return reach == Reach::Children && isVisited &&
           std::any_of(_children.begin(), _children.end(),
                       [&](const auto& child) { return child->Search(reach, inactive, result, probe); });
}

}  // namespace switchback
