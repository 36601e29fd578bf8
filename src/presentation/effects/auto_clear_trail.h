#pragma once

#include "engine/render/trail_renderer.h"

namespace switchback {

/// Empties the trail on its object when disabled, so that a pooled object draws no streak from where it last was.
class AutoClearTrail : public Component {
protected:
    void OnCreate() override { _trailRenderer = Owner().Find<TrailRenderer>(); }

    void OnDisable() override {
        if (_trailRenderer) {
            _trailRenderer->Clear();
        }
    }

private:
    Ref<TrailRenderer> _trailRenderer;
};

}  // namespace switchback
