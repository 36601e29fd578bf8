/*
 * Runs a pooled text popup from spawn to display. Spawning and unspawning both conceal it, by
 * stopping the animator and the billboard, if it has one, and setting the canvas group's alpha to
 * 0. Display switches them on again and plays the state that belongs to the chosen animation type.
 * The text, its colour and its font size go straight to the label.
 */
#include "ui/world/ui_text_popup.h"

#include "engine/animator/animator.h"
#include "engine/animator/name_hash.h"
#include "engine/assets/bound_event.h"
#include "engine/assets/fields.h"
#include "engine/scene/per_engine.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/canvas/canvas_group.h"
#include "engine/widgets/text/text_label.h"
#include "navigation/animation/animator_hash.h"
#include "presentation/effects/billboard.h"

namespace switchback {
namespace {

struct PopupSorting {
    int nextOrder = UITextPopup::SortingOrderBase;
};

int StateOf(UITextPopup::AnimationType animation) {
    switch (animation) {
        case UITextPopup::AnimationType::Damage:
            return NameHash("Damage");
        case UITextPopup::AnimationType::Soft:
            return NameHash("Soft");
        case UITextPopup::AnimationType::Block:
            return NameHash("Block");
    }
    // A number cast or loaded into the enum can lie outside the named values; it ends here instead
    // of playing a wrong state.
    throw ArgumentOutOfRangeError(fmt::format("There is no text animation {}.", static_cast<int>(animation)));
}

}  // namespace

void UITextPopup::Fields(FieldVisitor& field) {
    PoolableBehaviour::Fields(field);
    field("_text", _text);
    field("_canvas", _canvas);
    field("_animator", _animator);
    field("_animation", _animation);
}

void UITextPopup::Operations(OperationVisitor& operation) {
    PoolableBehaviour::Operations(operation);
    operation("Unspawn", this, &UITextPopup::Unspawn);
}

const std::string& UITextPopup::Text() const {
    return _text->Text();
}

void UITextPopup::SetText(std::string text) {
    _text->SetText(std::move(text));
}

float UITextPopup::FontSize() const {
    return _text->FontSize();
}

void UITextPopup::SetFontSize(float size) {
    _text->SetFontSize(size);
}

Color UITextPopup::TextColor() const {
    return _text->GetColor();
}

void UITextPopup::SetTextColor(Color color) {
    _text->SetColor(color);
}

float UITextPopup::Size() const {
    return _animator->Speed();
}

void UITextPopup::SetSize(float size) {
    _animator->SetSpeed(size);
}

void UITextPopup::Display(float speed) {
    if (!_isScreenspace) {
        int& nextOrder = PerEngine<PopupSorting>().nextOrder;
        // The canvas gets the current order and the counter moves on: the first popup gets 12, the
        // next 13. The saturating add keeps the counter from overflowing.
        _canvas->SetSortingOrder(std::exchange(nextOrder, SaturatingAdd(nextOrder, 1)));
    }
    SetAnimated(true);
    _animator->SetFloat(AnimatorHash::Speed, speed);
    _animator->Play(StateOf(_animation));
}

void UITextPopup::OnCreate() {
    _canvasGroup = Owner().FindInChildren<CanvasGroup>();
    _billboard = Owner().Find<Billboard>();
    // A missing billboard is what marks a screen popup. SetAnimated and Display test this flag, so
    // the null billboard is never touched.
    _isScreenspace = !_billboard;
}

void UITextPopup::OnSpawn() {
    PoolableBehaviour::OnSpawn();
    Conceal();
}

void UITextPopup::OnUnspawn() {
    PoolableBehaviour::OnUnspawn();
    Conceal();
}

void UITextPopup::SetAnimated(bool isAnimated) {
    if (!_isScreenspace) {
        _billboard->SetEnabled(isAnimated);
    }
    _animator->SetEnabled(isAnimated);
}

void UITextPopup::Conceal() {
    SetAnimated(false);
    // No method of this class raises the alpha again, so the played state has to do it for the
    // text to be seen.
    _canvasGroup->SetAlpha(0);
}

}  // namespace switchback
