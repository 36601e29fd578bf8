#pragma once

#include "ui/root/ui_canvas_element.h"

namespace switchback {

class Camera;
class RectTransform;

/// Has an orthographic camera draw into its rectangle of an overlay canvas, while its screen is shown.
class UICameraViewport : public UICanvasElement {
public:
    void Fields(FieldVisitor& field) override;

    const Ref<switchback::Camera>& Camera() const { return _camera; }
    void SetCamera(const Ref<switchback::Camera>& camera) { _camera = camera; }

    /// The camera's size on the reference screen; at first, the size it was authored with.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }

    void UpdateCamera();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override { UpdateCamera(); }

private:
    Ref<switchback::Camera> _camera;

    Ref<RectTransform> _rectTransform;
    float _orthographicSize = 0.0f;
};

}  // namespace switchback
