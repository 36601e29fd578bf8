#pragma once

#include "engine/assets/asset_store.h"

namespace switchback {

class Image;
class RectTransform;
class TextLabel;
class UILoadingSpinner;

/// The loading screen. It brings in the main scene, covers the first level while that is made, and removes itself.
class BootSceneLoader : public Component {
public:
    void Fields(FieldVisitor& field) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Routine Boot();
    Routine PlayOutro();

    AssetReference _scene;
    Ref<TextLabel> _loadingText;
    Ref<UILoadingSpinner> _uiLoadingSpinner;
    Ref<RectTransform> _rayFXRect;
    Ref<Image> _fade;
};

}  // namespace switchback
