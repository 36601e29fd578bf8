#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/log.h"
#include "engine/scene/ref.h"

namespace switchback {

class Collider;
class Component;
class Transform;

using ComponentFactory = std::unique_ptr<Component> (*)();

template <class T>
std::unique_ptr<Component> MakeComponent() {
    return std::make_unique<T>();
}

/// Whether a look-up also visits inactive objects.
enum class Inactive { Skip, Include };

enum class TriggerContact { Enter, Stay, Exit };

/// A named node of the scene, with a transform and components. Look-ups go by class or interface, depth first in
/// hierarchy order, start with the object itself, and give an empty `Ref` when there is no match.
class SceneObject final : public Object {
public:
    /// A new active object, at the origin of its parent or of the world.
    static Ref<SceneObject> Create(std::string name, const Ref<Transform>& parent = {});

    ~SceneObject() override;

    void Operations(OperationVisitor& operation) override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down to this object, joined with "/".
    std::string Path() const;

    int Layer() const { return _layer; }
    void SetLayer(int layer);

    /// The object's own flag.
    bool IsActiveSelf() const { return _isActiveSelf; }
    /// It and all its ancestors are active, in the scene.
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    /// Creation, enable and disable steps run inside this call.
    void SetActive(bool isActive);

    /// Part of a stored template: it lies outside the scene, never runs, and serves as the source of copies.
    bool IsTemplate() const;
    /// Its destruction has begun.
    bool IsDying() const { return _isDying; }

    Transform& GetTransform() const { return *_transform; }

    /// Adds a component; on an active object its creation and enable steps run inside this call. A kind of
    /// transform replaces the object's transform and takes over its pose.
    template <class T>
    Ref<T> Attach() {
        return static_cast<T&>(Attach(&MakeComponent<T>));
    }
    Component& Attach(ComponentFactory factory);

    /// In the order of attaching, the transform first. Attaching or destroying one changes the list.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    template <class T>
    Ref<T> Find() const {
        return First<T>(Reach::Self, Inactive::Include);
    }
    template <class T>
    Ref<T> FindInChildren(Inactive inactive = Inactive::Skip) const {
        return First<T>(Reach::Children, inactive);
    }
    template <class T>
    Ref<T> FindInParents(Inactive inactive = Inactive::Skip) const {
        return First<T>(Reach::Parents, inactive);
    }
    template <class T>
    std::vector<Ref<T>> FindAll() const {
        return All<T>(Reach::Self, Inactive::Include);
    }
    template <class T>
    std::vector<Ref<T>> FindAllInChildren(Inactive inactive = Inactive::Skip) const {
        return All<T>(Reach::Children, inactive);
    }
    template <class T>
    std::vector<Ref<T>> FindAllInParents(Inactive inactive = Inactive::Skip) const {
        return All<T>(Reach::Parents, inactive);
    }

    /// The descendant at a path of names such as "Model/Roof", active or not; ".." is the parent.
    Ref<SceneObject> FindChild(std::string_view path) const;

    /// Calls every component of this object that is a `T`, each guarded. For callbacks declared as interfaces.
    template <class T, class Callback>
    void Notify(Callback callback) const {
        for (const Ref<T>& listener : FindAll<T>()) {
            if (listener) {
                Guarded([&] { callback(*listener); });
            }
        }
    }

    /// For physics: runs the trigger step of every component, while this object is active.
    void DeliverTrigger(TriggerContact contact, Collider& other);
    /// False once every component is known not to override `OnTriggerStay`.
    bool TakesTriggerStay() const;

private:
    friend class SceneGraph;
    friend class Transform;
    friend class TreeCopier;

    enum class Reach { Self, Children, Parents };
    /// Returns true to end the search.
    using Probe = bool (*)(Component& component, void* result);

    explicit SceneObject(std::string name);

    template <class T>
    Ref<T> First(Reach reach, Inactive inactive) const {
        T* found = nullptr;
        Search(reach, inactive, &found, [](auto& component, void* result) {
            return (*static_cast<T**>(result) = dynamic_cast<T*>(&component)) != nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<Ref<T>> All(Reach reach, Inactive inactive) const {
        std::vector<Ref<T>> found;
        Search(reach, inactive, &found, [](auto& component, void* result) {
            if (T* match = dynamic_cast<T*>(&component)) {
                static_cast<std::vector<Ref<T>>*>(result)->emplace_back(match);
            }
            return false;
        });
        return found;
    }
    bool Search(Reach reach, Inactive inactive, void* result, Probe probe) const;

    void ReplaceTransform(std::unique_ptr<Component> transform);

    std::string _name;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;

    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;

    int _layer = 0;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
    bool _isInScene = false;  ///< Of a root: false for templates and for trees that are still being built.
    bool _isKept = false;     ///< Of a root: it survives scene loads.
    bool _isDying = false;
};

}  // namespace switchback
