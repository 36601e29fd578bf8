#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/per_engine.h"

namespace switchback {

/// Says where a manager comes from when the scene holds none. A manager, or a base of it, states its own as
/// `static constexpr SingletonOptionsAttribute SingletonOptions{"NAME"};`.
struct SingletonOptionsAttribute {
    std::string_view Name;    ///< Of its scene object and template; empty for the name of the class.
    bool IsTemplate = false;  ///< It is a copy of the template "templates/(NAME)" rather than an empty object.
};

/// The half of `Singleton` that is the same for every class.
class SingletonBase : public Component {
public:
    static constexpr SingletonOptionsAttribute SingletonOptions{};

    /// Whether the manager's object survives scene loads.
    virtual bool UseDontDestroyOnLoad() const { return false; }
    /// Whether a stored template serves as the instance itself, uncopied.
    virtual bool DontInstantiate() const { return false; }

    /// Another object is the registered instance.
    bool IsNotTheSingletonInstance() const;

protected:
    /// What it takes to find or make the instance of one class.
    struct Recipe {
        const std::type_info& type;
        SingletonOptionsAttribute options;
        ComponentFactory factory;
        Ref<SingletonBase> (*findUnder)(const SceneObject& root, Inactive inactive);
    };

    static Ref<SingletonBase> Obtain(const Recipe& recipe);

    /// The manager's own creation step: it runs once, and only on the registered instance.
    virtual void OnAwake() {}

    void OnCreate() final;
    void OnDestroy() override;

private:
    virtual Ref<SingletonBase>& Registered() const = 0;
};

/// A manager of which the scene has one: `class Pool : public Singleton<Pool>`. A second one destroys its own object.
template <class T>
class Singleton : public SingletonBase {
public:
    /// The registered instance. Without one it registers the scene's, even before that one's creation step, or makes
    /// one.
    static T& Instance() {
        Ref<SingletonBase>& instance = PerEngine<Slot>().instance;
        if (!instance) {
            instance = Obtain({typeid(T), T::SingletonOptions, &MakeComponent<T>, &FindUnder});
        }
        return static_cast<T&>(*instance);
    }

    /// Never makes one: ask this first in code that may run while the scene is torn down.
    static bool HasInstance() {
        const Slot* slot = FindPerEngine<Slot>();
        return slot && slot->instance;
    }

private:
    struct Slot {
        Ref<SingletonBase> instance;
    };

    static Ref<SingletonBase> FindUnder(const SceneObject& root, Inactive inactive) {
        return root.FindInChildren<T>(inactive);
    }

    Ref<SingletonBase>& Registered() const final { return PerEngine<Slot>().instance; }
};

}  // namespace switchback
