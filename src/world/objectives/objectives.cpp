/*
 * Walks the level's objectives in list order, on a timer rather than in every frame. A refresh
 * marks those that the saved count covers, then either counts the next one as met or queues its
 * announcement, whose routine hands the arrow its target. The count lives in the record given to
 * `LoadProfile`. The current objective is shared across the engine, so a component clears it only
 * when it is one of its own.
 */
#include "world/objectives/objectives.h"

#include "engine/assets/fields.h"
#include "engine/scene/per_engine.h"
#include "engine/scene/time.h"
#include "game/game.h"
#include "game/profile/saved_amount.h"
#include "presentation/camera/game_camera.h"
#include "ui/world/aid_arrow.h"
#include "world/objectives/game_level_objective.h"

namespace switchback {
namespace {

constexpr float RefreshInterval = 0.5f;
constexpr float PanDelay = 1.0f;
constexpr float AnnouncementSeconds = 3.0f;

struct ObjectivesState {
    Ref<GameLevelObjective> current;
};

AidArrow& Arrow() {
    return *Game::Instance().AidArrow();
}

// Runs once the camera has reached the target. The objective is taken by value, so that the
// reference stays with the routine through the wait.
Routine Announce(Ref<GameLevelObjective> objective) {
    const Ref<Transform> target = objective->ArrowTarget();
    Arrow().SetTargetTileArrow(target);
    objective->CameraStepTargetReached();
    co_await Seconds(AnnouncementSeconds);

    Arrow().SetCurrentTarget(target);
    // The arrow hovers at a fixed height, which up the mountain would be under the ground.
    Arrow().SetYOffsetPosition(target->Position().y);
    objective->CameraStepTargetEnded();
}

}  // namespace

void Objectives::GameProfile::Fields(FieldVisitor& field) {
    field("CompletedObjectivesIndex", CompletedObjectivesIndex);
}

Ref<GameLevelObjective> Objectives::CurrentObjective() {
    return PerEngine<ObjectivesState>().current;
}

void Objectives::LoadProfile(std::shared_ptr<GameProfile> record) {
    _profile = std::move(record);
    // None done: they are counted again as the player meets them.
    MendSavedAmount(_profile->CompletedObjectivesIndex, "CompletedObjectivesIndex", Owner().Path());
}

void Objectives::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_gameLevelObjectives", _gameLevelObjectives);
}

void Objectives::OnFrame() {
    _timer -= Time::Delta();
    if (_timer <= 0) {
        _timer = RefreshInterval;
        Refresh();
    }
}

void Objectives::OnDestroy() {
    // The shared state may already belong to another list, or be empty. Then neither it nor the
    // arrow is touched.
    if (std::ranges::count(_gameLevelObjectives, CurrentObjective()) == 0) {
        return;
    }
    PerEngine<ObjectivesState>().current = nullptr;
    // An announcement that is cut short would leave its arrow hanging over the next level.
    if (Game::HasInstance() && Game::Instance().AidArrow()) {
        Arrow().SetTargetTileArrow(nullptr);
    }
}

void Objectives::Refresh() {
    for (int index = 0; index < std::ssize(_gameLevelObjectives); ++index) {
        if (index >= CompletedCount()) {
            Pursue(index);
            return;
        }
        // Neither flag is in the saved record, so a loaded count is turned back into flags here.
        _gameLevelObjectives[index]->SetIsComplete(true);
        _gameLevelObjectives[index]->SetConditionPassed(true);
    }
    Arrow().SetCurrentTarget(nullptr);
    PerEngine<ObjectivesState>().current = nullptr;
}

// Moves the count on by one at most. With objectives 0 and 1 both met early, it takes two
// refreshes, half a second apart, to raise it from 0 to 2.
void Objectives::Pursue(int index) {
    const Ref<GameLevelObjective> objective = _gameLevelObjectives[index];
    PerEngine<ObjectivesState>().current = objective;

    // One that the player met ahead of its turn is counted without ever being announced.
    if (objective->ConditionPassed() ? objective->IsComplete() : !objective->Condition()) {
        _profile->CompletedObjectivesIndex = index + 1;
        Arrow().SetCurrentTarget(nullptr);
    } else if (!objective->ConditionPassed()) {
        GameCamera::Instance().AddToPositionStep(objective->ArrowTarget(), std::bind_front(Announce, objective),
                                                 PanDelay);
        // Set as soon as the pan is queued, or the next refresh would queue it again.
        objective->SetConditionPassed(true);
    }
}

}  // namespace switchback
