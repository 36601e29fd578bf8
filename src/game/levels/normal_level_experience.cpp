// The player's experience in a NormalLevel, and the show that goes with earning some.

#include <algorithm>

#include "engine/math/random.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/widget_tweens.h"
#include "foundation/pooling/pool.h"
#include "foundation/timing/animation_utils.h"
#include "game/data/game_resources.h"
#include "game/levels/normal_level_profile.h"
#include "ui/display/ui_poolable_image.h"
#include "ui/hud/ui_exp_bar.h"
#include "ui/hud/ui_hud.h"
#include "ui/root/game_ui.h"
#include "world/economy/upgrade_interactable.h"

namespace switchback {
namespace {

/// More could not be told apart, and a huge award would take all memory.
constexpr int MostBalls = 1000;

constexpr float BallScatter = 0.5f;
constexpr float BallImpulseFactor = 5.0f;
constexpr float BallScale = 0.6f;
constexpr float BallFadeSeconds = 0.1f;
constexpr float BallPunch = 0.2f;
constexpr float BallPunchSeconds = 0.3f;
constexpr float BallDriftSeconds = 1.0f;
// Each further ball drifts this much longer: ball 0 takes 1 second, ball 75 takes 2.
constexpr float BallStaggerSeconds = 1.0f / 75.0f;
constexpr float BallFlightSeconds = 0.5f;

/// One point of experience: it pops up near `origin`, drifts away from it, and then flies to the experience bar.
Routine FlyExpBall(Vector3 origin, Vector3 originOnScreen, int index) {
    const Vector3 drift = Random::InsideUnitSphere();
    // The same random vector sets the offset and the drift, so a ball moves straight outwards: a
    // drift of (0.4, 0, 0) starts it 0.2 from the origin and ends at 0.6.
    const Vector3 start = origin + BallScatter * drift;
    const Ref<UIPoolableImage> ball =
        Pool::Instance().Spawn(GameResources::Instance().PoolableImage(), UIPoolableImage::GetScreenPosition(start),
                               IdentityRotation, GameUI::Instance().ScreenSpaceTransform());
    const Ref<Transform> transform = ball->GetTransform();
    // Taken before the drift moves the ball, so it points from the origin's place on screen to the
    // ball's starting place.
    const Vector3 impulse = (transform->Position() - originOnScreen) * BallImpulseFactor;

    transform->SetLocalScale(Vector3(BallScale));
    ball->Image()->SetSprite(GameResources::Instance().ExpSprite());
    TweenAlpha(ball->Image(), 1.0f, BallFadeSeconds).From(0.0f);
    PunchScale(transform, Vector3(BallPunch), BallPunchSeconds);
    // The tween runs in world space and converts each point to the screen, so the ball follows its
    // place in the world even if the camera moves.
    co_await TweenValue(
        transform, start, start + drift, BallDriftSeconds + static_cast<float>(index) * BallStaggerSeconds,
        [transform](Vector3 point) { transform->SetPosition(UIPoolableImage::GetScreenPosition(point)); });

    const Ref<UIExpBar> bar = GameUI::Instance().HUD()->ExpBar();
    co_await AnimationUtils::MoveToWithImpulse(transform, impulse, bar->ExpTransform(), bar->ExpLocalOffset(), {},
                                               transform->LocalScale() / 2.0f, BallFlightSeconds);
    // The image goes back to a pool, so the shrunken scale must not reach its next user.
    transform->SetLocalScale(Vectors::One);
    ball->Unspawn();
}

}  // namespace

int NormalLevel::ExpPoints() const {
    return _profile ? _profile->ExpPoints : 0;
}

void NormalLevel::SetExpPoints(int expPoints) {
    if (!_profile) {
        throw InvalidOperationError("The level has no record to keep experience in.");
    }
    _profile->ExpPoints = std::min(expPoints, _expPointsToLevelUp.at(_expPointsToLevelUp.size() - 1));
}

int NormalLevel::GetLevel(int exp) const {
    // Counts the thresholds at or below exp. With 0, 10, 30, an exp of 9 gives level 1 and 10
    // gives level 2; anything below the first threshold is level 0.
    const auto nextThreshold = std::upper_bound(_expPointsToLevelUp.begin(), _expPointsToLevelUp.end(), exp);
    return static_cast<int>(nextThreshold - _expPointsToLevelUp.begin());
}

std::pair<int, int> NormalLevel::GetMinMaxExpPoints(int level) const {
    const auto threshold = [this](int index) {
        return index >= 0 && index < LevelMax() ? _expPointsToLevelUp[static_cast<std::size_t>(index)] : 0;
    };
    // With thresholds 0, 10, 30, level 1 gives 0 and 10, while level 3, the last, gives 30 and 0.
    return {threshold(SaturatingSubtract(level, 1)), threshold(level)};
}

void NormalLevel::AddExpPoints(int value, const Vector3& origin) {
    const int levelBefore = CurrentLevel();
    SetExpPoints(SaturatingAdd(ExpPoints(), value));
    // The level before the award decides: from level 0 the bar is refreshed at once and no balls
    // fly.
    if (levelBefore < 1) {
        ShowExpPoints();
    } else {
        const Vector3 originOnScreen = UIPoolableImage::GetScreenPosition(origin);
        // Even an award of 0 sends one ball. The limit affects only the show, as the points are
        // already added.
        for (int i = 0; i < Clamp(value, 1, MostBalls); ++i) {
            // The routine takes its positions by value, since it outlives this call and the
            // reference behind `origin`.
            StartRoutine(FlyExpBall(origin, originOnScreen, i));
        }
        StartRoutine(ShowExpPointsOnArrival());
    }
    // The points already count, so unlocking does not wait for the balls.
    RefreshUnlockables();
}

Routine NormalLevel::ShowExpPointsOnArrival() {
    // Lasts 1.5 seconds, when ball 0 lands; the staggered ones follow. The points are read after
    // the wait, so awards made meanwhile show as well.
    co_await Seconds(BallDriftSeconds + BallFlightSeconds);
    ShowExpPoints();
}

void NormalLevel::ShowExpPoints() {
    GameUI::Instance().HUD()->ExpBar()->Refresh(ExpPoints(), /*animate=*/true);
    for (const Ref<IUpgradable>& upgradable : _upgradables) {
        if (const Ref<UpgradeInteractable> zone = upgradable ? upgradable->GetUpgradeInteractable() : nullptr) {
            zone->TryShowUpgradeZone();
        }
    }
}

}  // namespace switchback
