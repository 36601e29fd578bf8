#pragma once

#include "engine/widgets/layout/layout_widget.h"

namespace switchback {

/// States how a layout group or a fitter treats its object.
class LayoutElement : public LayoutWidget {
public:
    void Fields(FieldVisitor& field) override;

    /// A negative width or height leaves that axis to the object's content.
    Vector2 Preferred() const { return _preferred; }
    float PreferredHeight() const { return _preferred.y; }
    void SetPreferredHeight(float height);

    /// The object's share of the room that is left over along its group.
    float Flexibility() const { return _flexibility; }
    /// The group leaves the object alone.
    bool IsIgnored() const { return _ignored; }

private:
    Vector2 _preferred{-1.0f, -1.0f};
    float _flexibility = 0.0f;
    bool _ignored = false;
};

}  // namespace switchback
