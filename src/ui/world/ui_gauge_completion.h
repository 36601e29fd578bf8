#pragma once

#include "ui/world/ui_world_space_canvas.h"

namespace switchback {

class Image;

/// Shows how far a job has come, such as the repair of a tent.
class UIGaugeCompletion : public UIWorldSpaceCanvas {
public:
    void Fields(FieldVisitor& field) override;

    float FillAmount() const;
    /// Clamped to 0..1.
    void RefreshFillAmount(float fill);

private:
    Ref<Image> _gauge;
};

}  // namespace switchback
