#pragma once

#include <map>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/scene/event_handler.h"

namespace switchback {

class ActionRangeTarget;

/// A trigger around a character that lists the targets inside it. Its collider is on exactly while it is enabled.
class ActionRange : public Component {
public:
    using ColliderTable = std::map<Ref<Collider>, Ref<ActionRange>>;

    /// Every range from its creation to its destruction.
    static const ColliderTable& ColliderToActionRanges();
    /// The range that the collider belongs to; empty when it is none's.
    static Ref<ActionRange> TryGetFrom(const Ref<Collider>& collider);

    bool IsSelf(const Collider& collider) const { return _collider == &collider; }

    /// In the order in which they entered.
    const std::vector<Ref<ActionRangeTarget>>& Targets() const { return _targets; }
    void RegisterTarget(const Ref<ActionRangeTarget>& target);
    void UnregisterTarget(Ref<ActionRangeTarget> target);

    EventHandler<ActionRange, ActionRangeTarget&> TargetEntered;
    EventHandler<ActionRange, ActionRangeTarget&> TargetExited;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::vector<Ref<ActionRangeTarget>> _targets;
    Ref<Collider> _collider;
};

/// Has its object listed by the action ranges that its collider touches.
class ActionRangeTarget : public Component {
public:
    const std::vector<Ref<ActionRange>>& EnteredActionRanges() const { return _enteredActionRanges; }

    /// The two forget each other.
    void OnUnregisterTarget(ActionRange& range);

protected:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDisable() override;

private:
    std::vector<Ref<ActionRange>> _enteredActionRanges;  ///< Each once.
};

}  // namespace switchback
