#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/scene/i_canvas.h"

namespace switchback {

class AudioSource;
class Billboard;
class Canvas;
class CanvasGroup;
class CanvasRaycaster;
class ParticleSystem;
class RectMask;

/// A screen, shown by enabling this component and hidden by disabling it. Its object stays active, and needs a canvas
/// and a canvas group.
class UIScreenSpaceCanvas : public Component, public ICanvas {
public:
    void Operations(OperationVisitor& operation) override;

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    /// Unlike `ICanvas::IsShown`, it stays true until the hide animation has ended.
    bool IsShown() const { return Enabled() || _onHideHandle.IsRunning(); }

    Event<>& Shown() override { return _shown; }
    /// Raised as the hide animation begins, and only while the game is playing.
    Event<>& Hidden() override { return _hidden; }

    const Ref<Canvas>& GetCanvas() const { return _canvas; }
    const Ref<CanvasGroup>& GetCanvasGroup() const { return _canvasGroup; }
    /// Empty for a screen that takes no touches.
    const Ref<CanvasRaycaster>& GraphicRaycaster() const { return _graphicRaycaster; }

    /// Looks up the components on the screen's own object.
    void Initialize();
    /// Switches everything that draws, sounds or takes touches on the screen.
    void SetEnableComponents(bool value);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// What `Show` and `Hide` do.
    virtual void SetShown(bool isShown) { SetEnabled(isShown); }
    virtual bool AutoEnableParticleSystems() const { return false; }
    /// The two animations, which run in real time. An empty routine is none.
    virtual Routine OnShow() { return {}; }
    virtual Routine OnHide() { return {}; }

private:
    bool IsSwitchedOn() const override { return Enabled(); }

    void FitToDevice();
    Routine CollectParts();
    Routine SwitchOffAfter(Routine animation);

    Ref<Canvas> _canvas;
    Ref<CanvasGroup> _canvasGroup;
    Ref<CanvasRaycaster> _graphicRaycaster;
    Ref<Billboard> _billboard;
    bool _isInitialized = false;
    RoutineHandle _onHideHandle;

    std::vector<Ref<RectMask>> _rectMask2Ds;
    std::vector<Ref<ParticleSystem>> _particleSystems;
    std::vector<Ref<AudioSource>> _audioSources;
    std::vector<Ref<CanvasRaycaster>> _graphicRaycasters;  ///< Of nested canvases that sort on their own.

    Event<> _shown;
    Event<> _hidden;
};

}  // namespace switchback
