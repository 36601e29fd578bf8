#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace switchback {

class GameLevelObjective;

/// Leads the player through the level's objectives in order: each is announced with a camera pan, and the guide arrow
/// then points at it until it is met.
class Objectives : public Component {
public:
    struct GameProfile {
        void Fields(FieldVisitor& field);

        int CompletedObjectivesIndex = 0;  ///< How many are done, from the start of the list.
    };

    /// Empty when all are done, and without a level.
    static Ref<GameLevelObjective> CurrentObjective();

    void Fields(FieldVisitor& field) override;

    const std::vector<Ref<GameLevelObjective>>& GameLevelObjectives() const { return _gameLevelObjectives; }
    int CompletedCount() const { return _profile->CompletedObjectivesIndex; }

    void LoadProfile(std::shared_ptr<GameProfile> record);

protected:
    void OnFrame() override;
    void OnDestroy() override;

private:
    void Refresh();
    void Pursue(int index);

    std::vector<Ref<GameLevelObjective>> _gameLevelObjectives;

    float _timer = 1.0f;  ///< Seconds until the next refresh.
    std::shared_ptr<GameProfile> _profile = std::make_shared<GameProfile>();
};

}  // namespace switchback
