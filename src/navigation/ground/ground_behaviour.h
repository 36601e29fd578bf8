#pragma once

#include <memory>

#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"

namespace switchback {

class IGroundBehaviourHandler;

/// A component on a piece of ground that acts on the characters standing there.
class IGroundBehaviour {
public:
    virtual ~IGroundBehaviour() = default;

    /// The layers that count as ground.
    static LayerMask Mask();

    /// Called once for each character and class of behaviour. The handler then serves every ground of that class.
    virtual std::unique_ptr<IGroundBehaviourHandler> CreateHandler(SceneObject& character) = 0;
};

/// What one class of ground behaviour does to one character.
class IGroundBehaviourHandler {
public:
    virtual ~IGroundBehaviourHandler() = default;

    virtual void OnEnter(IGroundBehaviour& groundBehaviour) = 0;
    /// Also called when the ground was destroyed under the character's feet.
    virtual void OnExit(const Ref<IGroundBehaviour>& groundBehaviour) = 0;
    /// In every frame on that ground, the first included.
    virtual void OnUpdate(IGroundBehaviour& groundBehaviour) = 0;
};

/// The base for handlers: it hands them the behaviour as its own class.
template <class TGround>
class GroundBehaviourHandler : public IGroundBehaviourHandler {
public:
    virtual void OnEnter(TGround& ground) = 0;
    /// `ground` is empty when it has been destroyed.
    virtual void OnExit(const Ref<TGround>& ground) = 0;
    virtual void OnUpdate(TGround& /*ground*/) {}

private:
    void OnEnter(IGroundBehaviour& groundBehaviour) final { OnEnter(Typed(groundBehaviour)); }
    void OnExit(const Ref<IGroundBehaviour>& groundBehaviour) final {
        OnExit(Ref<TGround>(groundBehaviour ? &Typed(*groundBehaviour) : nullptr));
    }
    void OnUpdate(IGroundBehaviour& groundBehaviour) final { OnUpdate(Typed(groundBehaviour)); }

    static TGround& Typed(IGroundBehaviour& groundBehaviour) { return dynamic_cast<TGround&>(groundBehaviour); }
};

}  // namespace switchback
