#pragma once

#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/ref.h"

namespace switchback {

class Graphic;
class Material;
class SceneObject;
class Shadow;
class TextLabel;

/// The look of one state of a control: colours, materials and visibility to set on its parts.
///
/// Each kind of entry can `Apply` itself, and `CreateDefault` gives the entry that restores what its target has now.
class UIOverrides {
public:
    struct GraphicColorOverride {
        void Fields(FieldVisitor& field);
        void Apply() const;
        GraphicColorOverride CreateDefault() const;

        Ref<Graphic> target;
        Color color = Colors::White;
    };

    struct GraphicMaterialOverride {
        void Fields(FieldVisitor& field);
        void Apply() const;
        GraphicMaterialOverride CreateDefault() const;

        Ref<Graphic> target;
        std::shared_ptr<Material> material;
    };

    struct ShadowColorOverride {
        void Fields(FieldVisitor& field);
        void Apply() const;
        ShadowColorOverride CreateDefault() const;

        Ref<Shadow> target;
        Color color = Colors::Black;
    };

    struct TextColorOverride {
        void Fields(FieldVisitor& field);
        void Apply() const;
        TextColorOverride CreateDefault() const;

        Ref<TextLabel> target;
        Color color = Colors::White;
    };

    /// Sets the material's variant for the current language.
    struct TextMaterialOverride {
        void Fields(FieldVisitor& field);
        void Apply() const;
        TextMaterialOverride CreateDefault() const;

        Ref<TextLabel> target;
        std::shared_ptr<Material> material;
    };

    struct ObjectActiveOverride {
        void Fields(FieldVisitor& field);
        void Apply() const;
        ObjectActiveOverride CreateDefault() const;

        Ref<SceneObject> target;
        bool active = false;
    };

    /// Adds to `defaults` the present value of everything that `overrides` would change and it does not hold yet.
    static void FillDefault(UIOverrides& defaults, const UIOverrides& overrides);

    void Fields(FieldVisitor& field);

    void Apply() const;

private:
    std::vector<GraphicColorOverride> _graphicColorOverrides;
    std::vector<GraphicMaterialOverride> _graphicMaterialOverrides;
    std::vector<ShadowColorOverride> _shadowColorOverrides;
    std::vector<TextColorOverride> _textColorOverrides;
    std::vector<TextMaterialOverride> _textMaterialOverrides;
    std::vector<ObjectActiveOverride> _objectActiveOverrides;
};

}  // namespace switchback
