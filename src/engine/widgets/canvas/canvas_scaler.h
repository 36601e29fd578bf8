#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace switchback {

enum class ScreenMatch {
    WidthOrHeight,  ///< Keeps the reference width, the reference height or a blend of the two.
    Expand,         ///< The canvas is never smaller than the reference size.
};

/// Scales the root canvas on its object with the screen, so that screens can be laid out for one size.
class CanvasScaler : public Component {
public:
    void Fields(FieldVisitor& field) override;

    Vector2 ReferenceSize() const { return _referenceSize; }
    ScreenMatch MatchMode() const { return _matchMode; }
    /// 0 follows the screen's width and 1 its height.
    void SetMatch(float match);

    float ScaleFor(Vector2 screenSize) const;

private:
    Vector2 _referenceSize{1080.0f, 1920.0f};
    ScreenMatch _matchMode = ScreenMatch::WidthOrHeight;
    float _match = 0.0f;
};

}  // namespace switchback
