/*
 * Runs the loading screen as a single routine that starts when the object is created and ends by
 * destroying it. Boot loads the scene, holds game time at 0 during the outro and lets it run again
 * just before the screen goes.
 */
#include "game/boot/boot_scene_loader.h"

#include "engine/assets/fields.h"
#include "engine/scene/time.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text/text_label.h"
#include "engine/widgets/widget_tweens.h"
#include "game/game.h"
#include "ui/root/game_ui.h"
#include "ui/root/ui_loading_spinner.h"

namespace switchback {
namespace {

constexpr float RayEndX = 1000.0f;
constexpr float RaySeconds = 2.0f;
constexpr float FadeSeconds = 0.25f;
constexpr float OpaqueSeconds = 0.5f;

}  // namespace

void BootSceneLoader::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_scene", _scene);
    field("_loadingText", _loadingText);
    field("_uiLoadingSpinner", _uiLoadingSpinner);
    field("_rayFXRect", _rayFXRect);
    field("_fade", _fade);
}

void BootSceneLoader::OnCreate() {
    // Boot sets the time scale to 0, and in a segment that follows game time the pauses of the
    // outro would then never end.
    StartRoutine(Boot(), Segment::RealTime);
}

void BootSceneLoader::OnStart() {
    _uiLoadingSpinner->Owner().SetActive(true);
}

Routine BootSceneLoader::Boot() {
    // Has to come before the load, which would otherwise take this object and its routine away
    // with the old scene.
    Scene::KeepAcrossLoads(Owner());
    _loadingText->SetText("Loading data...");
    // A scene is built in one go at the start of a frame. By then this screen has to have been drawn.
    co_await NextFrame();

    const AssetHandle load = AssetStore::Get().LoadScene(_scene);
    co_await Until([load] { return load.IsDone(); });
    if (load.Status() != AssetHandle::StatusType::Succeeded) {
        // The screen stays up with its text, and game time has not been touched yet.
        LogError("The game cannot start without the scene '" + _scene.path + "'.");
        co_return;
    }

    GameUI::Instance().HideLoadingSpinner();
    _loadingText->Owner().SetActive(false);
    Time::SetScale(0);
    _uiLoadingSpinner->SetEnabled(false);
    co_await PlayOutro();

    Game::ResumeTime();
    DestroyNow(Owner());
}

Routine BootSceneLoader::PlayOutro() {
    // Not awaited, because the pause below lasts as long as the tween. With the fade and the
    // opaque pause the outro takes 2 + 0.25 + 0.5 = 2.75 seconds.
    TweenAnchoredPosition(_rayFXRect, Coordinate::X, RayEndX, RaySeconds).Unscaled();
    co_await Seconds(RaySeconds);
    co_await TweenAlpha(_fade, 1.0f, FadeSeconds).Unscaled();
    co_await Seconds(OpaqueSeconds);
}

}  // namespace switchback
