/*
 * Caps the speed of characters on this ground and, separately, gives the navigation mesh a box
 * marked as slow ground. The handler applies the cap once, when the ground begins to affect its
 * character. Updates repeat the test, because whether a body counts as the player's can change
 * while it stands here.
 */
#include "world/terrain/slow_ground.h"

#include "engine/assets/fields.h"
#include "engine/navmesh/nav_mesh_settings.h"
#include "engine/scene/transform.h"
#include "navigation/service/navigation.h"
#include "world/characters/game_character.h"
#include "world/player/interactor_extender.h"

namespace switchback {
namespace {

/// About one tile, lying on the ground.
constexpr Vector3 MarkedSize{5.0f, 0.0f, 5.0f};

}  // namespace

class SlowGround::Handler : public GroundBehaviourHandler<SlowGround> {
public:
    explicit Handler(SceneObject& character) : _character(character.Find<GameCharacter>()) {}

    void OnEnter(SlowGround& ground) override { OnUpdate(ground); }
    void OnExit(const Ref<SlowGround>& /*ground*/) override { _isActive = false; }

    void OnUpdate(SlowGround& ground) override {
        const bool applies = _character && !(ground._ignorePlayer && InteractorExtender::IsPlayer(*_character));
        // Acts only on the step from unaffected to affected, so a speed set later during the same
        // stay is left alone.
        if (!std::exchange(_isActive, applies) && applies) {
            // The minimum never speeds anybody up: 3.5 becomes 2, while 1.5 stays.
            _character->SetMoveSpeed(std::min(_character->MoveSpeed(), SpeedOverride));
        }
    }

private:
    Ref<GameCharacter> _character;
    bool _isActive = false;
};

void SlowGround::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_ignorePlayer", _ignorePlayer);
}

std::unique_ptr<IGroundBehaviourHandler> SlowGround::CreateHandler(SceneObject& character) {
    return std::make_unique<Handler>(character);
}

NavMeshSource SlowGround::BuildSource() const {
    const int area = NavMeshSettings::Get().AreaIndex(NavigationAreas::GroundSlow);
    return NavMeshSource::Box(GetTransform().LocalToWorld(), MarkedSize, area);
}

}  // namespace switchback
