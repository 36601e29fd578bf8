#pragma once

#include <map>

#include "engine/scene/component.h"

namespace switchback {

class Navigator;
class OffMeshLink;

/// A way across a gap in the navigation mesh. A character whose path leads over the `OffMeshLink` on the same object
/// is taken over at the end where it arrives, moved across by the subclass, and handed back with its old target.
///
/// Each end's object needs a trigger volume that characters enter.
class NavigationOffMeshLink : public Component {
public:
    const Ref<OffMeshLink>& Link() const { return _link; }
    void SetLink(const Ref<OffMeshLink>& link) { _link = link; }

    /// Takes the navigator over and starts its crossing.
    void OnLinkEntered(const Ref<Navigator>& navigator, const Ref<Transform>& entryTransform,
                       const Ref<Transform>& exitTransform);

protected:
    /// Moves a stopped navigator across; it is stepped after each frame's movement, and only while the navigator
    /// exists. Throwing, switching the navigator's pathfinding on or setting its `CancelCurrentOffMeshLink` cancels
    /// the crossing and puts the navigator down at the exit.
    virtual Routine OnLinkEnteredRoutine(Ref<Navigator> navigator, Ref<Transform> entryTransform,
                                         Ref<Transform> exitTransform) = 0;

    /// However the crossing ended, and also for everyone still carried when the link is disabled. The navigator may
    /// be gone.
    virtual void OnLinkExited(const Ref<Navigator>& navigator, const Ref<Transform>& entryTransform,
                              const Ref<Transform>& exitTransform) = 0;

    void OnCreate() override;
    void OnDisable() override;

private:
    class TriggerListenerInternal;

    struct Ends {
        Ref<Transform> entry;
        Ref<Transform> exit;
    };

    Routine RefreshEndsSoon();
    Routine Carry(Ref<Navigator> navigator, Ends ends);
    void LetGo(const Ref<Navigator>& navigator, const Ends& ends);

    Ref<OffMeshLink> _link;
    Ref<Transform> _startTransform;
    Ref<Transform> _endTransform;
    std::map<Ref<Navigator>, Ends> _enteredNavigators;
};

}  // namespace switchback
