/*
 * Scales the object by a curve for as long as its cycle clock runs, and disables itself when the
 * clock reports the end.
 */
#include "presentation/effects/size_over_time.h"

#include "engine/assets/fields.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace switchback {

void SizeOverTime::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("Size", Size);
    field("Duration", Duration);
    field("Loop", Loop);
}

void SizeOverTime::OnCreate() {
    // Taken once and not on each enable, which could record a scale that the curve has already
    // changed.
    _originalSize = GetTransform().LocalScale();
}

void SizeOverTime::OnEnable() {
    _cycle.Start(Time::Now());
}

void SizeOverTime::OnFrame() {
    if (_cycle.CatchUp(Time::Now(), Duration, Loop)) {
        GetTransform().SetLocalScale(_originalSize * Size.Evaluate(_cycle.Progress(Time::Now(), Duration)));
    } else {
        SetEnabled(false);
    }
}

}  // namespace switchback
