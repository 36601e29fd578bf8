#pragma once

#include "engine/math/color.h"
#include "foundation/pooling/poolable_behaviour.h"

namespace switchback {

class Image;

/// The pooled icon that flies from the world to the heads-up display. It goes back to the pool in its own colour.
class UIPoolableImage : public PoolableBehaviour {
public:
    /// Where the main camera shows a world position, in screen pixels; z is its distance in front of the camera.
    static Vector3 GetScreenPosition(Vector3 worldPosition);

    const Ref<switchback::Image>& Image() const { return _image; }

protected:
    void OnCreate() override;
    void OnUnspawn() override;

private:
    Ref<switchback::Image> _image;
    Color _originalColor;
};

}  // namespace switchback
