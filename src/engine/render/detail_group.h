#pragma once

#include <vector>

#include "engine/math/bounds.h"
#include "engine/scene/component.h"

namespace switchback {

class Renderer;
struct View;

/// Levels of detail: shows the first of its levels for which the object is large enough in the picture, or none.
class DetailGroup : public Component {
public:
    void Fields(FieldVisitor& field) override;

    /// Measures the object again from its renderers.
    void RecalculateBounds();

    /// Hides the renderers of every level but the one for this view.
    void ChooseLevel(const View& view) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Level {
        void Fields(FieldVisitor& field);

        float minScreenHeight = 0.0f;  ///< A share of the picture's height.
        std::vector<Ref<Renderer>> renderers;
    };

    static void SetHidden(const Level& level, bool isHidden);

    std::vector<Level> _levels;
    Bounds _localBounds;
};

}  // namespace switchback
