/*
 * Turns real time into progress for a derived effect. Enabling starts the cycle clock, and frames
 * then pass the progress on until a cycle that does not loop is over. A canvas above can switch
 * the component on and off.
 */
#include "presentation/effects/base_over_time.h"

#include "engine/assets/fields.h"
#include "engine/math/random.h"
#include "engine/scene/time.h"
#include "foundation/scene/i_canvas.h"

namespace switchback {

void BaseOverTime::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("Duration", Duration);
    field("Loop", Loop);
    field("PingPong", PingPong);
    field("RandomizeStart", RandomizeStart);
    field("StartTimeOffset", StartTimeOffset);
}

void BaseOverTime::OnCreate() {
    const Ref<ICanvas> canvas = Owner().FindInParents<ICanvas>(Inactive::Include);
    if (canvas && AutoEnableOnCanvasShownInternal()) {
        canvas->Shown().Subscribe(this, [this] { SetEnabled(true); });
        // With both options on, the two steps leave it enabled exactly when the canvas is shown.
        SetEnabled(Enabled() || canvas->IsShown());
    }
    if (canvas && AutoDisableOnCanvasHiddenInternal()) {
        canvas->Hidden().Subscribe(this, [this] { SetEnabled(false); });
        SetEnabled(Enabled() && canvas->IsShown());
    }
}

void BaseOverTime::OnEnable() {
    if (RandomizeStart) {
        // Backdating the start makes the first cycle begin partway through; `StartTimeOffset` is
        // then ignored.
        _cycle.Start(Time::UnscaledNow() - Random::Value() * Duration);
    } else {
        _cycle.Start(StartTimeOffset >= 0.0f ? StartTimeOffset : Time::UnscaledNow());
    }
    Update();
}

void BaseOverTime::OnFrame() {
    if (_cycle.CatchUp(Time::UnscaledNow(), Duration, Loop)) {
        Update();
    } else {
        SetEnabled(false);
    }
}

void BaseOverTime::Update() {
    const float progress = _cycle.Progress(Time::UnscaledNow(), Duration);
    // Progress 0.25 gives 0.5 on the way out; 0.75 becomes 1.5, which folds back to 0.5.
    OnUpdate(PingPong ? switchback::PingPong(2.0f * progress, 1.0f) : progress);
}

}  // namespace switchback
