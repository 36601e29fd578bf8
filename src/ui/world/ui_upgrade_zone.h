#pragma once

#include "engine/scene/component.h"

namespace switchback {

class TextLabel;

/// The price of the next rank of the upgrade zone that it lies under.
class UIUpgradeZone : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void Refresh();

private:
    Ref<TextLabel> _moneyCostTxt;
};

}  // namespace switchback
