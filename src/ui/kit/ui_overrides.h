#pragma once

#include <memory>
#include <set>
#include <typeindex>
#include <utility>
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
class UIOverrides {
public:
    /// A target and the kind of entry: the one thing that an entry changes.
    using IdTuple = std::pair<ObjectId, std::type_index>;

    /// One change to one target. `T` is the kind of entry.
    template <class T>
    class IUIOverride {
    public:
        virtual void Apply() const = 0;
        /// The entry that restores what the target has now.
        virtual T CreateDefault() const = 0;

        IdTuple GetIdTuple() const { return {static_cast<const T&>(*this).target.Id(), typeid(T)}; }

    protected:
        ~IUIOverride() = default;
    };

    struct GraphicColorOverride final : IUIOverride<GraphicColorOverride> {
        void Fields(FieldVisitor& field);
        void Apply() const override;
        GraphicColorOverride CreateDefault() const override;

        Ref<Graphic> target;
        Color color = Colors::White;
    };

    struct GraphicMaterialOverride final : IUIOverride<GraphicMaterialOverride> {
        void Fields(FieldVisitor& field);
        void Apply() const override;
        GraphicMaterialOverride CreateDefault() const override;

        Ref<Graphic> target;
        std::shared_ptr<Material> material;
    };

    struct ShadowColorOverride final : IUIOverride<ShadowColorOverride> {
        void Fields(FieldVisitor& field);
        void Apply() const override;
        ShadowColorOverride CreateDefault() const override;

        Ref<Shadow> target;
        Color color = Colors::Black;
    };

    struct TextColorOverride final : IUIOverride<TextColorOverride> {
        void Fields(FieldVisitor& field);
        void Apply() const override;
        TextColorOverride CreateDefault() const override;

        Ref<TextLabel> target;
        Color color = Colors::White;
    };

    /// Sets the material's variant for the current language.
    struct TextMaterialOverride final : IUIOverride<TextMaterialOverride> {
        void Fields(FieldVisitor& field);
        void Apply() const override;
        TextMaterialOverride CreateDefault() const override;

        Ref<TextLabel> target;
        std::shared_ptr<Material> material;
    };

    struct ObjectActiveOverride final : IUIOverride<ObjectActiveOverride> {
        void Fields(FieldVisitor& field);
        void Apply() const override;
        ObjectActiveOverride CreateDefault() const override;

        Ref<SceneObject> target;
        bool active = false;
    };

    /// Adds to `defaults` the present value of everything that `overrides` would change and it does not hold yet.
    static void FillDefault(UIOverrides& defaults, const UIOverrides& overrides);

    void Fields(FieldVisitor& field);

    void Apply() const;

private:
    template <class T>
    void AddMissingDefaults(std::vector<T>& defaults, const std::vector<T>& overrides);

    std::vector<GraphicColorOverride> _graphicColorOverrides;
    std::vector<GraphicMaterialOverride> _graphicMaterialOverrides;
    std::vector<ShadowColorOverride> _shadowColorOverrides;
    std::vector<TextColorOverride> _textColorOverrides;
    std::vector<TextMaterialOverride> _textMaterialOverrides;
    std::vector<ObjectActiveOverride> _objectActiveOverrides;

    std::set<IdTuple> _seenOverrides;  ///< What `FillDefault` has recorded here.
};

}  // namespace switchback
