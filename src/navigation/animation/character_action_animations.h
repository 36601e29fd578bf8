#pragma once

#include <memory>
#include <string_view>

namespace switchback {

class AnimationClip;
class FieldVisitor;

enum class CharacterActionAnimation {
    Light,
    Heavy,
    Accurate,
    Spin,
    Ground,
    Aerial,
    ThrowItem,
    ThrowMagic,
    UseItem,
    UseMagic,
    Charge,
    Jump,
    Roll,
    Dash,
    JumpAttack,
    JumpBack,
};

/// The clips of a character's actions. Each field is named after its state in the animator.
struct CharacterActionAnimations {
    struct Item {
        Item() = default;
        Item(std::shared_ptr<AnimationClip> clip, float ratio) : Clip(std::move(clip)), Ratio(ratio) {}

        void Fields(FieldVisitor& field);

        operator std::shared_ptr<AnimationClip>() const { return Clip; }

        std::shared_ptr<AnimationClip> Clip;
        float Ratio = 0.5f;  ///< The share of the clip that plays in the time asked of the action.
        bool PauseProceduralAnimations = false;
    };

    static const Item Empty;

    void Fields(FieldVisitor& field);

    /// By the hash of a state. A channel shares the item of the action that it prolongs; other states get `Empty`.
    const Item& GetInfo(int id) const;
    /// By the name of a field; null for any other name.
    std::shared_ptr<AnimationClip> GetClip(std::string_view name) const;

    Item LightHold;
    Item Light1;
    Item Light2;
    Item Light3;
    Item HeavyHold;
    Item Heavy1;
    Item Heavy2;
    Item Heavy3;
    Item AccurateHold;
    Item Accurate1;
    Item Accurate2;
    Item Accurate3;
    Item SpinHold;
    Item Spin;
    Item GroundHold;
    Item Ground;
    Item AerialHold;
    Item Aerial;
    Item ThrowMagic;
    Item UseMagic;
    Item ThrowItem;
    Item UseItem;

    std::shared_ptr<AnimationClip> CastHold;
    std::shared_ptr<AnimationClip> SpinChannel;
    std::shared_ptr<AnimationClip> ThrowMagicChannel;
    std::shared_ptr<AnimationClip> UseMagicChannel;
    std::shared_ptr<AnimationClip> UseItemChannel;

    Item Jump;
    Item JumpAttack;
    Item JumpBack;
    Item Roll;
    Item Dash;
    Item Charge;
};

}  // namespace switchback
