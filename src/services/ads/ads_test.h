#pragma once

#include "engine/scene/component.h"

namespace switchback {

class Button;
class TextLabel;

/// A screen for trying out the ads service by hand. It learns what can be shown only when asked to refresh.
class AdsTest : public Component {
public:
    void Fields(FieldVisitor& field) override;

protected:
    void OnStart() override;

private:
    void Refresh();

    Ref<Button> _rewardedVideoButton;
    Ref<Button> _interstitialButton;
    Ref<Button> _refreshButton;
    Ref<TextLabel> _statusText;
};

}  // namespace switchback
