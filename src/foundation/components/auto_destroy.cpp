/*
 * Counts frames in a routine started at creation, then destroys the owner.
 */
#include "foundation/components/auto_destroy.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene.h"

namespace switchback {

void AutoDestroy::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_waitFrameCount", _waitFrameCount);
}

Routine AutoDestroy::DestroyLater() {
    // A count of 0 or less skips the wait altogether.
    for (int frame = 0; frame < _waitFrameCount; ++frame) {
        co_await NextFrame();
    }
    Destroy(Owner());
}

}  // namespace switchback
