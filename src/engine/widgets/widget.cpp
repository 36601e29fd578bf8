/*
 * Looks up the owner's rectangle afresh on every call, and reports the component's type and object
 * path when there is none.
 */
#include "engine/widgets/widget.h"

namespace switchback {

RectTransform& Widget::GetRectTransform() const {
    RectTransform* rect = RectTransform::Of(Owner());
    if (!rect) {
        throw InvalidOperationError(
            fmt::format("The {} on '{}' needs a \"rect\".", TypeName(typeid(*this)), Owner().Path()));
    }
    return *rect;
}

}  // namespace switchback
