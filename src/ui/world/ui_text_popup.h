#pragma once

#include <string>

#include "engine/math/color.h"
#include "foundation/pooling/poolable_behaviour.h"

namespace switchback {

class Animator;
class Billboard;
class Canvas;
class CanvasGroup;
class TextLabel;

/// A pooled text that floats up and fades: in the world when it has a billboard, else on the screen.
class UITextPopup : public PoolableBehaviour {
public:
    enum class AnimationType { Damage = 0, Soft = 1, Block = 2 };

    static constexpr int SortingOrderBase = 12;

    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    AnimationType Animation() const { return _animation; }
    void SetAnimation(AnimationType animation) { _animation = animation; }
    const std::string& Text() const;
    void SetText(std::string text);
    float FontSize() const;
    void SetFontSize(float size);
    Color TextColor() const;
    void SetTextColor(Color color);
    /// The animator's playback speed.
    float Size() const;
    void SetSize(float size);

    /// In the world, each is drawn over all that came before.
    void Display(float speed);

protected:
    void OnCreate() override;
    void OnSpawn() override;
    void OnUnspawn() override;

private:
    void SetAnimated(bool isAnimated);
    void Conceal();

    Ref<TextLabel> _text;
    Ref<Canvas> _canvas;
    Ref<Animator> _animator;
    AnimationType _animation = AnimationType::Damage;

    Ref<CanvasGroup> _canvasGroup;
    Ref<Billboard> _billboard;
    bool _isScreenspace = false;
};

}  // namespace switchback
