#pragma once

#include "ui/world/ui_world_space_canvas.h"

namespace switchback {

class EventTriggerListener;
class TerraformableInteractable;
class TextLabel;

/// The price of a tile, shown while the tile can be paid for and the player is near.
class UITerraformable : public UIWorldSpaceCanvas {
public:
    void Fields(FieldVisitor& field) override;

    bool CanBeActivated() const { return _canBeActivated; }
    /// For the tile.
    void SetCanBeActivated(bool canBeActivated);

    void Refresh();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnZoneContact(Collider& other, bool isInside);

    Ref<TextLabel> _countText;
    Ref<EventTriggerListener> _eventTriggerListener;  ///< The zone that counts as near.

    bool _canBeActivated = true;
    bool _playerIn = false;
    Ref<TerraformableInteractable> _terraformableInteractable;
};

}  // namespace switchback
