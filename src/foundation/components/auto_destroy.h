#pragma once

#include "engine/scene/component.h"

namespace switchback {

/// Destroys its object some frames after its creation.
class AutoDestroy : public Component {
public:
    void Fields(FieldVisitor& field) override;

protected:
    void OnCreate() override { StartRoutine(DestroyLater()); }

private:
    Routine DestroyLater();

    int _waitFrameCount = 3;
};

}  // namespace switchback
