#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace switchback {

class Camera;
class CharacterAnimation;
class RigPose;
class Sprite;

/// Photographs a posed copy of a character, as a small portrait and a larger preview.
class PlayerPortraitSnapshot : public Component {
public:
    void Fields(FieldVisitor& field) override;

    /// The character that the player controls.
    void Capture();
    void Capture(const Ref<CharacterAnimation>& model);

    /// None before the first capture.
    const std::shared_ptr<Sprite>& CurrentPortrait() const { return _currentPortrait; }
    const std::shared_ptr<Sprite>& CurrentPreview() const { return _currentPreview; }

private:
    void Pose(CharacterAnimation& copy) const;

    Ref<SceneObject> _photoshootContainer;  ///< Active only during a capture.
    Ref<Camera> _cameraPortrait;
    Ref<Camera> _cameraPreview;
    Ref<Transform> _pivot;
    Ref<RigPose> _rigPose;

    std::shared_ptr<Sprite> _currentPortrait;
    std::shared_ptr<Sprite> _currentPreview;
};

}  // namespace switchback
