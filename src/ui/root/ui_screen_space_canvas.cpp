/*
 * Turns enabling and disabling a component into showing and hiding a whole screen. Enabling
 * switches the parts on, starts the show animation and raises the shown event; disabling plays the
 * hide animation first and switches the parts off when it ends. The child parts are collected two
 * frames after creation, so until then only the components on the screen's own object are
 * switched.
 */
#include "ui/root/ui_screen_space_canvas.h"

#include "engine/assets/bound_event.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/scene/application.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/canvas/canvas_group.h"
#include "engine/widgets/canvas/canvas_raycaster.h"
#include "engine/widgets/canvas/canvas_scaler.h"
#include "engine/widgets/canvas/rect_mask.h"
#include "game/game.h"
#include "presentation/camera/target_camera.h"
#include "presentation/effects/billboard.h"
#include "ui/root/game_ui.h"

namespace switchback {
namespace {

/// Parts may have been destroyed since they were collected.
template <class T, class Action>
void ForEachLiving(const std::vector<Ref<T>>& parts, Action action) {
    for (const Ref<T>& part : parts) {
        if (part) {
            action(*part);
        }
    }
}

}  // namespace

void UIScreenSpaceCanvas::Operations(OperationVisitor& operation) {
    Component::Operations(operation);
    operation("Show", this, &UIScreenSpaceCanvas::Show);
    operation("Hide", this, &UIScreenSpaceCanvas::Hide);
}

void UIScreenSpaceCanvas::Initialize() {
    // During play the lookup happens once; outside play it is repeated, so components added or
    // removed meanwhile are noticed.
    if (_isInitialized && Application::IsPlaying()) {
        return;
    }
    _canvas = Owner().Find<Canvas>();
    _canvasGroup = Owner().Find<CanvasGroup>();
    _graphicRaycaster = Owner().Find<CanvasRaycaster>();
    _billboard = Owner().Find<Billboard>();
    _isInitialized = true;
}

void UIScreenSpaceCanvas::OnCreate() {
    Initialize();
    FitToDevice();
    // Keeps sounds of a screen that starts hidden from being heard before the parts are collected.
    // A screen that starts shown is unmuted then, too.
    for (const Ref<AudioSource>& source : Owner().FindAllInChildren<AudioSource>(Inactive::Include)) {
        source->SetMuted(true);
    }
    StartRoutine(CollectParts());
}

void UIScreenSpaceCanvas::FitToDevice() {
    if (_canvas->IsRoot() && _canvas->Mode() != CanvasMode::Overlay) {
        _canvas->SetCamera(TargetCamera::Instance().UICamera());
    }

    const Ref<CanvasScaler> scaler = Owner().Find<CanvasScaler>();
    if (scaler && scaler->MatchMode() == ScreenMatch::WidthOrHeight) {
        const Vector2 screen = ScreenSize();
        const Vector2 reference = scaler->ReferenceSize();
        // Compares the two aspect ratios without dividing. A 1000 by 2000 screen against a 1080 by
        // 1920 reference gives 2160000 > 1920000, so it is taller and the match is 0.
        const bool isTaller = screen.y * reference.x > reference.y * screen.x;
        scaler->SetMatch(isTaller ? 0.0f : 1.0f);
    }
}

Routine UIScreenSpaceCanvas::CollectParts() {
    // Lists and other parts that build themselves have done so by then.
    co_await NextFrame();
    co_await NextFrame();

    _rectMask2Ds = Owner().FindAllInChildren<RectMask>(Inactive::Include);
    _particleSystems = Owner().FindAllInChildren<ParticleSystem>(Inactive::Include);
    _audioSources = Owner().FindAllInChildren<AudioSource>(Inactive::Include);
    _graphicRaycasters = Owner().FindAllInChildren<CanvasRaycaster>(Inactive::Include);
    // The screen's own raycaster is switched separately, and nested ones stay listed only if their
    // canvas overrides sorting.
    std::erase_if(_graphicRaycasters, [this](const Ref<CanvasRaycaster>& raycaster) {
        const Ref<Canvas> canvas = raycaster->Owner().Find<Canvas>();
        return raycaster == _graphicRaycaster || !canvas || !canvas->OverridesSorting();
    });
    // Earlier switches found these lists empty, so the current state is applied again.
    SetEnableComponents(Enabled());
}

void UIScreenSpaceCanvas::OnEnable() {
    // A screen shown again during its hide animation would otherwise be switched off when that
    // animation ended.
    _onHideHandle.Kill();
    SetEnableComponents(true);
    if (Routine animation = OnShow()) {
        StartRoutine(std::move(animation), Segment::RealTime);
    }
    _shown.Raise();
}

void UIScreenSpaceCanvas::OnDisable() {
    // While the interface or the game is shutting down, no animation starts and no event is
    // raised.
    if (!GameUI::HasInstance() || !Game::IsPlaying()) {
        return;
    }
    if (Routine animation = OnHide()) {
        // The handle keeps the screen counted as shown during the animation, and lets a new show
        // cancel the switch-off.
        _onHideHandle = StartRoutine(SwitchOffAfter(std::move(animation)), Segment::RealTime);
    } else {
        SetEnableComponents(false);
    }
    _hidden.Raise();
}

Routine UIScreenSpaceCanvas::SwitchOffAfter(Routine animation) {
    co_await animation;
    SetEnableComponents(false);
}

void UIScreenSpaceCanvas::SetEnableComponents(bool value) {
    ForEachLiving(_rectMask2Ds, [=](RectMask& mask) { mask.SetEnabled(value); });
    // Particles always go off with the screen, but come on with it only if the subclass asks for
    // that; otherwise something else must activate them.
    if (!value || AutoEnableParticleSystems()) {
        ForEachLiving(_particleSystems, [=](ParticleSystem& particles) { particles.Owner().SetActive(value); });
    }
    ForEachLiving(_audioSources, [=](AudioSource& source) { source.SetMuted(!value); });
    ForEachLiving(_graphicRaycasters, [=](CanvasRaycaster& raycaster) { raycaster.SetEnabled(value); });

    _canvas->SetEnabled(value);
    _canvasGroup->SetCatchesTouches(value);
    // The raycaster and the billboard are optional, unlike the canvas and its group.
    if (_graphicRaycaster) {
        _graphicRaycaster->SetEnabled(value);
    }
    if (_billboard) {
        _billboard->SetEnabled(value);
    }
}

}  // namespace switchback
