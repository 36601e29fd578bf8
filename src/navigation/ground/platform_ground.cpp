/*
 * Moves registered navigators along with a platform by adding its displacement to their positions
 * in each late frame. A handler per character registers it on entering and, on leaving, starts a
 * short routine that unregisters it, which a quick return cancels. Registration turns gravity off
 * and enables the component; removing the last navigator disables it again.
 */
#include "navigation/ground/platform_ground.h"

#include "navigation/navigators/navigator.h"

namespace switchback {
namespace {

/// A character that loses touch for less than this, as on a bump, stays aboard.
constexpr float ReleaseDelay = 0.1f;

Routine ReleaseSoon(Ref<PlatformGround> platform, Ref<Navigator> navigator) {
    co_await Seconds(ReleaseDelay);
    if (platform) {
        platform->UnregisterNavigator(navigator);
    }
}

}  // namespace

class PlatformGround::Handler : public GroundBehaviourHandler<PlatformGround> {
public:
    explicit Handler(SceneObject& character) : _navigator(character.Find<Navigator>()) {}

    void OnEnter(PlatformGround& platform) override {
        if (!_navigator) {
            return;
        }
        // A release still pending means the character is registered with the last platform. Coming
        // back to that one needs nothing more; on another, the old one lets go at once instead of
        // after the delay.
        if (_waitToUnregister.IsRunning() && _groundRegistered) {
            _waitToUnregister.Kill();
            if (_groundRegistered == &platform) {
                return;
            }
            _groundRegistered->UnregisterNavigator(_navigator);
        }
        platform.RegisterNavigator(*_navigator);
        _groundRegistered = platform;
    }

    void OnExit(const Ref<PlatformGround>& platform) override {
        // Tied to no object: a character that is deactivated or destroyed aboard must be released too.
        if (!_navigator.IsEmpty()) {
            _waitToUnregister = Routines::Start(ReleaseSoon(platform, _navigator));
        }
    }

private:
    Ref<Navigator> _navigator;
    Ref<PlatformGround> _groundRegistered;  ///< The last platform entered.
    RoutineHandle _waitToUnregister;
};

std::unique_ptr<IGroundBehaviourHandler> PlatformGround::CreateHandler(SceneObject& character) {
    return std::make_unique<Handler>(character);
}

void PlatformGround::RegisterNavigator(Navigator& navigator) {
    navigator.SetUseGravity(false);
    _navigatorsInContact.emplace_back(navigator);
    SetEnabled(true);
}

// A destroyed navigator gets no gravity call, but its entry is still looked up. One that is not
// listed leaves the list as it is.
void PlatformGround::UnregisterNavigator(const Ref<Navigator>& navigator) {
    if (navigator) {
        navigator->SetUseGravity(true);
    }
    if (const auto found = std::ranges::find(_navigatorsInContact, navigator); found != _navigatorsInContact.end()) {
        _navigatorsInContact.erase(found);
    }
    if (!HasCharacter()) {
        SetEnabled(false);
    }
}

void PlatformGround::OnCreate() {
    SetEnabled(false);
}

void PlatformGround::OnEnable() {
    // Taken afresh on enabling, so a platform that went from x 0 to 5 while empty does not throw
    // its first passenger by 5.
    _lastPosition = GetTransform().Position();
}

void PlatformGround::OnLateFrame() {
    const Vector3 position = GetTransform().Position();
    // The old position is kept here, so tiny shifts add up until they count.
    if (Approximately(position, _lastPosition)) {
        return;
    }
    // Destroyed navigators must go before the loop below, which dereferences each entry.
    std::erase_if(_navigatorsInContact, [](const Ref<Navigator>& navigator) { return !navigator; });
    for (const Ref<Navigator>& navigator : _navigatorsInContact) {
        navigator->SetPosition(navigator->Position() + (position - _lastPosition));
    }
    _lastPosition = position;
}

void PlatformGround::OnDestroy() {
    for (const Ref<Navigator>& navigator : _navigatorsInContact) {
        if (navigator) {
            navigator->SetUseGravity(true);
        }
    }
}

}  // namespace switchback
