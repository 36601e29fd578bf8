/*
 * Plays one removal animation on a piece of cover. PlayAnimation starts Play as a routine, which
 * picks the movement by type and then destroys the object. The scaling movements start a tween and
 * wait beside it for a set time, so the wait and the tween must have the same length.
 */
#include "world/economy/unlock_terraformable_animation.h"

#include "engine/assets/fields.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/tweens/transform_tweens.h"

namespace switchback {
namespace {

constexpr float SinkSeconds = 0.6f;

constexpr Vector3 ShakeStrength{0.1f, 0.0f, 0.1f};
constexpr float ShakeSeconds = 0.5f;
constexpr int ShakeVibrations = 15;
constexpr float CrumbleSeconds = 0.75f;

constexpr Vector3 SwollenGround{1.2f, 1.2f, 1.2f};
constexpr Vector3 SwollenVegetation{1.0f, 1.3f, 1.0f};

}  // namespace

void UnlockTerraformableAnimation::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_animationType", _animationType);
    field("_delayBeforePlay", _delayBeforePlay);
}

// Taken before an animation changes the scale; the sinking, crumbling and default cases rely on
// it.
void UnlockTerraformableAnimation::OnCreate() {
    _originalScale = GetTransform().LocalScale();
}

void UnlockTerraformableAnimation::PlayAnimation() {
    StartRoutine(Play());
}

Routine UnlockTerraformableAnimation::Play() {
    switch (_animationType) {
        case AnimationType::BlockSand:
            // Only the height goes: a piece scaled (2, 3, 2) ends at (2, 0, 2).
            co_await ScaleTo({_originalScale.x, 0, _originalScale.z}, SinkSeconds);
            break;
        case AnimationType::Rock:
        case AnimationType::IceOrSnow:
            co_await Crumble();
            break;
        case AnimationType::Ground:
            co_await Pop(SwollenGround);
            break;
        case AnimationType::FX: {
            const Ref<ParticleSystem> effect = Owner().Find<ParticleSystem>();
            if (!effect) {
                co_return;
            }
            co_await Seconds(_delayBeforePlay);
            effect->Play();
            // Destroying the object earlier would cut the particles off.
            co_await Until([effect] { return !effect->IsPlaying(); });
            break;
        }
        // Vegetation has no case of its own and comes here.
        default:
            GetTransform().SetLocalScale(_originalScale);
            co_await Pop(SwollenVegetation);
    }
    Destroy(Owner());
}

Routine UnlockTerraformableAnimation::Crumble() {
    ShakePosition(GetTransform(), ShakeStrength, ShakeSeconds, ShakeVibrations);
    // The shrinking starts when the shake is over; 0.5 + 0.75 makes 1.25 seconds in all.
    co_await Seconds(ShakeSeconds);
    TweenScale(GetTransform(), Vectors::Zero, CrumbleSeconds).From(_originalScale).Eased(Ease::InOutQuart);
    co_await Seconds(CrumbleSeconds);
}

// The scales are absolute, not relative to _originalScale. Swelling, shrinking, a small rebound
// and vanishing take 0.2 + 0.2 + 0.1 + 0.1 = 0.6 seconds.
Routine UnlockTerraformableAnimation::Pop(Vector3 swollenScale) {
    co_await ScaleTo(swollenScale, 0.2f);
    co_await ScaleTo(Vector3(0.6f), 0.2f);
    co_await ScaleTo(Vector3(0.7f), 0.1f);
    co_await ScaleTo(Vectors::Zero, 0.1f);
}

Routine UnlockTerraformableAnimation::ScaleTo(Vector3 scale, float seconds) {
    TweenScale(GetTransform(), scale, seconds).Eased(Ease::InOutQuad);
    co_await Seconds(seconds);
}

}  // namespace switchback
