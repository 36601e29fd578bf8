/*
 * Pops a sprite up over a bounce, holds it and shrinks it away. The image is hidden by a scale of
 * zero rather than by being disabled, both before the first `Show` and after each pop-up.
 */
#include "presentation/effects/emote.h"

#include "engine/assets/fields.h"
#include "engine/render/sprite.h"
#include "engine/tweens/transform_tweens.h"
#include "engine/widgets/graphics/image.h"

namespace switchback {
namespace {

constexpr float ScaleSeconds = 0.5f;
constexpr float HoldSeconds = 1.0f;

}  // namespace

void Emote::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_emote", _emote);
    field("_tired", _tired);
    field("_happy", _happy);
    field("_sad", _sad);
    field("_trash", _trash);
    field("_amazed", _amazed);
}

void Emote::Show(std::shared_ptr<Sprite> sprite) {
    _emote->SetSprite(std::move(sprite));
    // Back to zero, so that the growth starts from nothing.
    _emote->GetTransform().SetLocalScale(Vectors::Zero);
    StartRoutine(PopUp());
}

void Emote::OnCreate() {
    _emote->GetTransform().SetLocalScale(Vectors::Zero);
}

// Each step waits for the one before: 0.5 s, 1 s and 0.5 s, so 2 s in all.
Routine Emote::PopUp() {
    co_await TweenScale(_emote->GetTransform(), Vectors::One, ScaleSeconds).Eased(Ease::OutBounce);
    co_await Seconds(HoldSeconds);
    co_await TweenScale(_emote->GetTransform(), Vectors::Zero, ScaleSeconds).Eased(Ease::InExpo);
}

}  // namespace switchback
