#pragma once

#include "engine/scene/component.h"

namespace switchback {

class CharacterAnimation;
class ItemPile;

/// Holds the pile that a body carries, and keeps the arms in the carrying pose while there is anything in it.
class CarryCharacter : public Component {
public:
    void Fields(FieldVisitor& field) override;

    const Ref<ItemPile>& GetItemPile() const { return _itemPile; }

    /// For after a restart of the animator, which drops the pose.
    void RestorePose();

protected:
    void OnStart() override;

private:
    void OnCountChanged();

    Ref<ItemPile> _itemPile;

    Ref<CharacterAnimation> _characterAnimation;
    bool _isPlayingCarryingAnimation = false;
};

}  // namespace switchback
