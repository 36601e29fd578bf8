#pragma once

#include "engine/render/camera.h"
#include "presentation/camera/target_camera.h"
#include "support/game_test.h"
#include "ui/root/game_ui.h"
#include "world/characters/buoyant_character.h"
#include "world/player/game_player.h"
#include "world/player/player_character.h"
#include "world/player/player_input.h"

namespace switchback {

/// The real player in the real game. Tests build their terrain at `Site`, clear of the level's own ground.
class PlayerFixture : public GameTest {
protected:
    static constexpr Vector3 Site{200, 0, 0};

    PlayerFixture() { StartGame(); }

    static GameCharacterMovement& Body() { return *Player().ControlledCharacter(); }
    static CharacterMovementNavigator& Navigator() { return Body().GetNavigator(); }
    static PlayerInput& Input() { return *Player().Owner().Find<PlayerInput>(); }
    static Vector3 PositionOnSite() { return PlayerPosition() - Site; }

    /// Holds the stick so that the body walks this way in the world.
    static void Push(Vector3 direction) {
        const float cameraYaw = TargetCamera::Instance().MainCamera()->GetTransform().EulerAngles().y;
        const Vector3 stick = FromYaw(-cameraYaw) * direction;
        Input().SetMoveDirection(Vector2(stick.x, stick.z));
    }
    static void LetGo() { Input().SetMoveDirection(std::nullopt); }

    static Ref<SceneObject> Place(std::string_view path, Vector3 position, Vector3 scale = Vectors::One) {
        const Ref<SceneObject> object = MakeCopy(Content::LoadTemplate(path), {.position = Site + position});
        object->GetTransform().SetLocalScale(scale);
        return object;
    }

    /// A block of ground, 40 wide and 30 deep, that runs along z.
    static Ref<SceneObject> AddGround(float fromZ, float toZ, float top = 0) {
        return Place("templates/testing/block", {0, top - 15, (fromZ + toZ) / 2}, {40, 30, toZ - fromZ});
    }

    void PutPlayerAt(Vector3 position) {
        LetGo();
        WarpPlayer(Site + position);
        Step(2);
        // A body that is out of sight is not animated.
        TargetCamera::Instance().WarpToTargetPosition();
        Step(2);
    }

    /// The greatest height that the body reaches in this time.
    float PeakWithin(float seconds) {
        float peak = -Infinity;
        for (float passed = 0; passed < seconds; passed += FrameSeconds) {
            Step();
            peak = std::max(peak, PlayerPosition().y);
        }
        return peak;
    }
};

}  // namespace switchback
