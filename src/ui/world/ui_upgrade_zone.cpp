#include "ui/world/ui_upgrade_zone.h"

#include "engine/assets/fields.h"
#include "engine/widgets/text/text_label.h"
#include "world/economy/upgrade_interactable.h"

namespace switchback {

void UIUpgradeZone::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_moneyCostTxt", _moneyCostTxt);
}

void UIUpgradeZone::Refresh() {
    // The zone refreshes its label before it shows itself, so it may still be inactive.
    const Ref<UpgradeInteractable> zone = Owner().FindInParents<UpgradeInteractable>(Inactive::Include);
    _moneyCostTxt->SetText(std::to_string(zone->CostLeftToUpgrade()));
}

}  // namespace switchback
