#pragma once

#include "engine/widgets/layout/layout_widget.h"

namespace switchback {

/// Gives its object the width or height that its content prefers.
class SizeFitter : public LayoutWidget {
public:
    void Fields(FieldVisitor& field) override;

    bool Fits(int axis) const { return axis == 0 ? _fitsWidth : _fitsHeight; }
    void Fit(int axis) const;

private:
    bool _fitsWidth = false;
    bool _fitsHeight = false;
};

}  // namespace switchback
