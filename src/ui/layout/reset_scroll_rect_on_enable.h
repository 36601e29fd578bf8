#pragma once

#include <optional>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace switchback {

class ScrollView;

/// Each time it is enabled, puts the scroll view on its object back to where its first showing found it.
class ResetScrollRectOnEnable : public Component {
protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;

private:
    std::optional<Vector2> _defaultScrollPosition;
    Ref<ScrollView> _scrollRect;
};

}  // namespace switchback
