#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/animator/animator_controller.h"
#include "engine/animator/name_hash.h"
#include "engine/animator/state_behaviour.h"
#include "engine/scene/component.h"

namespace switchback {

class Rig;
class StateMachine;
struct WeightedClip;

enum class AnimatorUpdateMode { Normal, Physics, UnscaledTime };

/// Plays a controller on its object and the objects below it. Parameters and states go by `NameHash`. A parameter
/// that the controller lacks reads as 0 and ignores writes, as does a layer's weight. Disabling the animator pauses it;
/// deactivating its object while it runs restarts it.
class Animator : public Component {
public:
    static constexpr int AnyLayer = -1;

    Animator();
    ~Animator() override;

    void Fields(FieldVisitor& field) override;

    /// A controller with the same graph only swaps the clips; any other starts afresh.
    void SetController(std::shared_ptr<AnimatorController> controller);

    float Speed() const { return _speed; }
    void SetSpeed(float speed);
    AnimatorUpdateMode UpdateMode() const { return _updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { _updateMode = mode; }
    /// Whether states, parameters and layer weights outlast a deactivation.
    bool KeepsState() const { return _keepsState; }
    void SetKeepsState(bool keepsState) { _keepsState = keepsState; }

    bool HasParameter(int name) const;
    float GetFloat(int name) const;
    /// A value that is not finite is refused with an `ArgumentError`.
    void SetFloat(int name, float value);
    /// Also tells whether a trigger is set.
    bool GetBool(int name) const { return GetFloat(name) != 0.0f; }
    void SetBool(int name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    /// A trigger stays set until a transition takes it.
    void SetTrigger(int name) { SetBool(name, true); }
    void ResetTrigger(int name) { SetBool(name, false); }

    int LayerCount() const;
    float LayerWeight(int layer) const;
    /// Clamped to 0..1.
    void SetLayerWeight(int layer, float weight);

    /// During a fade, the state that is being left.
    AnimatorStateInfo CurrentState(int layer = 0) const;
    /// During a fade, the state that is being entered.
    std::optional<AnimatorStateInfo> NextState(int layer = 0) const;

    /// Jumps to a state. Here and in `CrossFade` the state callbacks run inside the call, also while disabled, and the
    /// pose follows in the next step. An unknown state logs a warning.
    void Play(int state, int layer = AnyLayer, float normalizedTime = 0.0f);
    /// Fades to the start of a state.
    void CrossFade(int state, float seconds, int layer = AnyLayer);
    /// Back to the controller's first states, parameter values and layer weights.
    void Restart();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;

    /// Made on first use; null without a controller.
    StateMachine* Machine() const;
    void ResetLayerWeights() const;
    bool HasLayer(int layer) const { return layer >= 0 && layer < LayerCount(); }
    void Enter(int state, int layer, float fadeSeconds, float normalizedTime);

    void Step(float seconds);
    void CallBehaviours();
    void RaiseClipEvents();
    void Pose();

    std::shared_ptr<AnimatorController> _controller;
    float _speed = 1.0f;
    AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Normal;
    bool _keepsState = false;

    mutable std::unique_ptr<StateMachine> _machine;
    mutable std::vector<float> _layerWeights;
    std::vector<std::shared_ptr<StateBehaviour>> _behaviours;
    std::shared_ptr<Rig> _rig;
    std::vector<std::vector<bool>> _masks;  ///< By layer, then by channel of the rig.
    std::vector<WeightedClip> _shownClips;  ///< Scratch space.
};

}  // namespace switchback
