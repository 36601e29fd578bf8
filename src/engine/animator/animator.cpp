/*
 * Runs a controller's state machine and shows the result on a rig. In each step, pending state
 * changes are reported, the machine advances, the pose is applied, clip events are raised and new
 * changes are reported. Machine, behaviours and rig are made when first needed; a new controller
 * discards the rig, and the other two as well unless its graph is the same. Callbacks can replace
 * the controller midway, so members are checked again after them.
 */
#include "engine/animator/animator.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/animator/animation_system.h"
#include "engine/animator/rig.h"
#include "engine/animator/state_machine.h"
#include "engine/assets/fields.h"

namespace switchback {
namespace {

/// A layer that shows at least this much of a clip silences the events of the layers that it covers.
constexpr float CoveringWeight = 0.5f;

void RequireFinite(float value) {
    if (!std::isfinite(value)) {
        throw ArgumentError("An animator takes only finite numbers.");
    }
}

}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("controller", _controller);
    field("speed", _speed);
    field("updateMode", _updateMode);
    field("keepsState", _keepsState);
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    if (controller == _controller) {
        return;
    }
    // Graphs are compared by identity. Override controllers share the graph of their original, so
    // swapping between them keeps states and parameters.
    if (_machine && controller && controller->Graph() == _controller->Graph()) {
        _machine->SetClips(controller->Clips());
    } else {
        _machine.reset();
        _behaviours.clear();
    }
    _controller = std::move(controller);
    // The local pointer keeps the old rig alive while it puts the objects back to rest.
    if (const std::shared_ptr<Rig> rig = std::exchange(_rig, nullptr)) {
        // The next rig takes its rest pose from what it finds.
        rig->BeginAtRest();
        rig->Apply();
    }
}

void Animator::SetSpeed(float speed) {
    RequireFinite(speed);
    _speed = speed;
}

bool Animator::HasParameter(int name) const {
    return Machine() && Machine()->FindParameter(name);
}

float Animator::GetFloat(int name) const {
    // `Machine()` builds the machine on demand, which is why `_machine` can be used directly once
    // it has returned non-null.
    const float* parameter = Machine() ? _machine->FindParameter(name) : nullptr;
    return parameter ? *parameter : 0.0f;
}

void Animator::SetFloat(int name, float value) {
    RequireFinite(value);
    if (float* parameter = Machine() ? _machine->FindParameter(name) : nullptr) {
        *parameter = value;
    }
}

// Asking for the count also builds the machine and fills the weights, so after `HasLayer` succeeds
// both can be indexed.
int Animator::LayerCount() const {
    return Machine() ? static_cast<int>(_layerWeights.size()) : 0;
}

float Animator::LayerWeight(int layer) const {
    return HasLayer(layer) ? _layerWeights[layer] : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    RequireFinite(weight);
    if (HasLayer(layer)) {
        _layerWeights[layer] = Clamp01(weight);
    }
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    if (!HasLayer(layer)) {
        return {};
    }
    const PlaybackStack& playbacks = _machine->Playbacks(layer);
    // The newest playback is last. With three stacked, index 1 is being left and index 2 entered;
    // a single one is at index 0.
    return _machine->Describe(layer, playbacks[playbacks.size() > 1 ? playbacks.size() - 2 : 0]);
}

std::optional<AnimatorStateInfo> Animator::NextState(int layer) const {
    if (!HasLayer(layer) || _machine->Playbacks(layer).size() < 2) {
        return std::nullopt;
    }
    return _machine->Describe(layer, _machine->Playbacks(layer).back());
}

void Animator::Play(int state, int layer, float normalizedTime) {
    Enter(state, layer, 0.0f, normalizedTime);
}

void Animator::CrossFade(int state, float seconds, int layer) {
    // With 0 as its first argument, `std::max` turns NaN as well as negative times into 0, an
    // immediate change.
    Enter(state, layer, std::max(0.0f, seconds), 0.0f);
}

void Animator::Restart() {
    if (_machine) {
        _machine->Restart();
        ResetLayerWeights();
    }
}

void Animator::OnEnable() {
    PerEngine<AnimationSystem>().Add(*this);
}

void Animator::OnDisable() {
    if (!_keepsState && !Owner().IsActiveInHierarchy()) {
        Restart();
    }
}

StateMachine* Animator::Machine() const {
    if (!_machine && _controller) {
        _machine = std::make_unique<StateMachine>(_controller->Graph(), _controller->Clips());
        // Keeps one weight per layer for as long as a machine exists.
        ResetLayerWeights();
    }
    return _machine.get();
}

void Animator::ResetLayerWeights() const {
    _layerWeights.clear();
    for (const AnimatorGraph::Layer& layer : _machine->Graph().layers) {
        _layerWeights.push_back(layer.weight);
    }
}

void Animator::Enter(int state, int layer, float fadeSeconds, float normalizedTime) {
    RequireFinite(normalizedTime);
    // The first states report before the new one, and their callbacks still see themselves playing.
    CallBehaviours();
    // The count is taken after the callbacks above, which may have changed the controller. With
    // `AnyLayer` the lowest layer that has the state wins. A layer that follows another is read
    // without states of its own, so it cannot match.
    for (int candidate = 0; candidate < LayerCount(); ++candidate) {
        const std::vector<AnimatorGraph::State>& states = _machine->Graph().layers[candidate].states;
        const auto found = std::ranges::find(states, state, &AnimatorGraph::State::name);
        if (found != states.end() && (layer == AnyLayer || layer == candidate)) {
            _machine->Enter(candidate, found - states.begin(), fadeSeconds, normalizedTime);
            CallBehaviours();
            return;
        }
    }
    LogWarning(fmt::format("The animator of '{}' has no state {} on layer {}.", Name(), state, layer));
}

void Animator::Step(float seconds) {
    CallBehaviours();
    // The callbacks may just have disabled this animator or taken its controller away.
    if (!IsActiveAndEnabled() || !Machine()) {
        return;
    }
    // A negative speed stands still instead of running backwards; speed 2 turns a step of 0.02
    // seconds into 0.04.
    _machine->Advance(seconds * std::max(_speed, 0.0f));
    Pose();
    // Comes after the pose, so that handlers find the objects where this step has put them.
    RaiseClipEvents();
    CallBehaviours();
}

void Animator::CallBehaviours() {
    // A callback may do anything to this animator, so nothing is held across one but the graph and the behaviour.
    while (const auto change = IsAlive() && Machine() ? _machine->TakeChange() : std::nullopt) {
        const std::shared_ptr<const AnimatorGraph> graph = _controller->Graph();
        const int layer = static_cast<int>(change->layer);
        for (const std::size_t index : graph->layers[change->layer].states[change->state].behaviours) {
            // The remaining indexes belong to the old graph and would pick wrong behaviours from
            // the new one.
            if (!_controller || _controller->Graph() != graph) {
                break;
            }
            // Repeated for each behaviour, since a callback may switch to another controller and
            // back, which leaves the graph equal but this list empty.
            _behaviours.resize(graph->behaviours.size());
            // One instance serves until the graph changes, so entry and exit reach the same object
            // and it can keep data between them.
            if (!_behaviours[index]) {
                _behaviours[index] = graph->behaviours[index]();
            }
            Guarded([&, behaviour = _behaviours[index]] {
                change->isEntry ? behaviour->OnStateEnter(*this, change->info, layer)
                                : behaviour->OnStateExit(*this, change->info, layer);
            });
        }
    }
}

void Animator::RaiseClipEvents() {
    // Each layer raises only the events of its strongest clip, so that a blend of gaits steps once.
    const std::shared_ptr<AnimatorController> controller = _controller;
    // Goes from the top layer down and stops if a handler replaces the controller, whose graph the
    // definitions come from.
    for (int layer = LayerCount() - 1; layer >= 0 && _controller == controller; --layer) {
        if (_layerWeights[layer] <= 0.0f) {
            continue;
        }
        _machine->CollectClips(layer, _shownClips);
        if (_shownClips.empty()) {
            continue;
        }
        const WeightedClip strongest = *std::ranges::max_element(_shownClips, {}, &WeightedClip::weight);
        const AnimatorGraph::Layer& definition = controller->Graph()->layers[layer];
        // An additive or masked layer leaves part of the lower layers visible, so their events
        // still count.
        const bool covers = !definition.isAdditive && definition.mask.empty();
        // With a full base layer and a covering layer at 0.3, only the base raises events; at 0.7
        // only the upper one does. Layer 0 is exempt, having nothing beneath it to speak instead.
        if (covers && layer > 0 && _layerWeights[layer] < CoveringWeight) {
            continue;
        }
        strongest.RaiseEvents(Owner());
        if (covers) {
            return;
        }
    }
}

void Animator::Pose() {
    const std::vector<AnimatorGraph::Layer>& layers = _machine->Graph().layers;
    if (!_rig) {
        _rig = std::make_shared<Rig>(GetTransform());
        // All clips go in before any mask is made, because a mask has an entry for each channel of
        // the rig.
        for (const std::shared_ptr<AnimationClip>& clip : _controller->Clips()) {
            _rig->AddClip(clip);
        }
        _masks.clear();
        for (const AnimatorGraph::Layer& layer : layers) {
            _masks.push_back(_rig->MaskOf(layer.mask));
        }
    }

    // An animated operation may replace the controller, and with it the rig.
    const std::shared_ptr<Rig> rig = _rig;
    // Each pose is built up from rest; starting from the previous result would let additive layers
    // pile up step by step.
    rig->BeginAtRest();
    for (std::size_t layer = 0; layer < layers.size(); ++layer) {
        if (_layerWeights[layer] <= 0.0f) {
            continue;
        }
        _machine->CollectClips(layer, _shownClips);
        if (layers[layer].isAdditive) {
            rig->Add(_shownClips, _layerWeights[layer], _masks[layer]);
        } else {
            rig->Override(_shownClips, _layerWeights[layer], _masks[layer]);
        }
    }
    // Comes last: an operation run from here may discard the machine, and `layers` refers into its
    // graph.
    rig->Apply();
}

}  // namespace switchback
