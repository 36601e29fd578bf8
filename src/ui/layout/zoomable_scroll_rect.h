#pragma once

#include <vector>

#include "engine/widgets/controls/scroll_view.h"

namespace switchback {

/// A scroll view whose content is also scaled, by pinching or with the mouse wheel. The newest finger scrolls, and the
/// two newest pinch.
class ZoomableScrollRect : public ScrollView {
public:
    void Fields(FieldVisitor& field) override;

    float ZoomMin() const { return _zoomMin; }
    void SetZoomMin(float zoom) { _zoomMin = zoom; }
    float ZoomMax() const { return _zoomMax; }
    void SetZoomMax(float zoom) { _zoomMax = zoom; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnDisable() override;
    void OnLateFrame() override;

private:
    struct Finger {
        PointerEvent latest;
        Vector2 position;  ///< In the view's space.
    };

    static constexpr float NoPinch = -1.0f;

    std::vector<Finger>::iterator FindFinger(int pointerId);
    float Zoom() const { return GetContent()->LocalScale().x; }
    void SetZoom(float zoom);
    float PinchDistance() const;
    void StartPinch();
    void EndPinch();
    void MovePivotTo(Vector2 pointInView);

    float _zoomMin = 0.1f;
    float _zoomMax = 100.0f;

    std::vector<Finger> _fingers;  ///< Oldest first. The newest is the driver.
    float _pinchStartDistance = NoPinch;
    float _pinchStartZoom = NoPinch;
};

}  // namespace switchback
