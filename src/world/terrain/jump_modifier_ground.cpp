/*
 * Swaps a character's jump strength for that of the ground under it and puts the old one back when
 * it leaves. The old value lives in the handler, which is made per character, so several can stand
 * on one ground.
 */
#include "world/terrain/jump_modifier_ground.h"

#include "engine/assets/fields.h"
#include "world/characters/jump_character.h"

namespace switchback {

class JumpModifierGround::Handler : public GroundBehaviourHandler<JumpModifierGround> {
public:
    explicit Handler(SceneObject& character) : _jumpModifier(character.Find<IJumpModifier>()) {}

    void OnEnter(JumpModifierGround& ground) override {
        if (_jumpModifier) {
            // Read at each entry: with 1.0 before and a ground of 1.5, leaving restores 1.0.
            _oldValue = _jumpModifier->Value();
            _jumpModifier->SetValue(ground._value);
        }
    }

    void OnExit(const Ref<JumpModifierGround>& /*ground*/) override {
        if (_jumpModifier) {
            _jumpModifier->SetValue(_oldValue);
        }
    }

private:
    Ref<IJumpModifier> _jumpModifier;
    float _oldValue = 1.0f;
};

void JumpModifierGround::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_value", _value);
}

std::unique_ptr<IGroundBehaviourHandler> JumpModifierGround::CreateHandler(SceneObject& character) {
    return std::make_unique<Handler>(character);
}

}  // namespace switchback
