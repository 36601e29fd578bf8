#pragma once

#include <string>

#include "engine/scene/component.h"

namespace switchback {

/// Asks for an interstitial, whatever the cooldown, each time it is disabled.
class TrySowInterstitialsOnDisable : public Component {
public:
    void Fields(FieldVisitor& field) override;

protected:
    void OnDisable() override;

private:
    std::string _id;  ///< The placement.
};

}  // namespace switchback
