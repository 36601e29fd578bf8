/*
 * Applies sets of changes to a control's parts and records the values needed to undo them. Each
 * kind of entry can set one property of its target and can make a copy of itself that holds the
 * target's present value. FillDefault collects such copies for the looks it is given, and applying
 * the collection later brings the recorded values back. It therefore has to run before those looks
 * are applied, or their values would be taken for the defaults.
 */
#include "ui/kit/ui_overrides.h"

#include "engine/assets/fields.h"
#include "engine/render/material.h"
#include "engine/widgets/graphics/shadow.h"
#include "engine/widgets/text/text_label.h"
#include "ui/root/localization_utils.h"

namespace switchback {
namespace {

template <class Override>
void ApplyAll(const std::vector<Override>& overrides) {
    for (const Override& entry : overrides) {
        entry.Apply();
    }
}

// Takes the entry by value, so the copy keeps its target and only the named field is replaced; the
// authored entry stays as it is.
template <class Override, class Value>
Override WithValue(Override entry, Value Override::*field, Value value) {
    entry.*field = std::move(value);
    return entry;
}

}  // namespace

void UIOverrides::GraphicColorOverride::Fields(FieldVisitor& field) {
    field("Graphic", target);
    field("Color", color);
}

void UIOverrides::GraphicColorOverride::Apply() const {
    target->SetColor(color);
}

UIOverrides::GraphicColorOverride UIOverrides::GraphicColorOverride::CreateDefault() const {
    return WithValue(*this, &GraphicColorOverride::color, target->GetColor());
}

void UIOverrides::GraphicMaterialOverride::Fields(FieldVisitor& field) {
    field("Graphic", target);
    field("Material", material);
}

void UIOverrides::GraphicMaterialOverride::Apply() const {
    target->SetMaterial(material);
}

UIOverrides::GraphicMaterialOverride UIOverrides::GraphicMaterialOverride::CreateDefault() const {
    return WithValue(*this, &GraphicMaterialOverride::material, target->GetMaterial());
}

void UIOverrides::ShadowColorOverride::Fields(FieldVisitor& field) {
    field("Shadow", target);
    field("Color", color);
}

void UIOverrides::ShadowColorOverride::Apply() const {
    target->SetEffectColor(color);
}

UIOverrides::ShadowColorOverride UIOverrides::ShadowColorOverride::CreateDefault() const {
    return WithValue(*this, &ShadowColorOverride::color, target->EffectColor());
}

void UIOverrides::TextColorOverride::Fields(FieldVisitor& field) {
    field("Text", target);
    field("Color", color);
}

void UIOverrides::TextColorOverride::Apply() const {
    target->SetColor(color);
}

UIOverrides::TextColorOverride UIOverrides::TextColorOverride::CreateDefault() const {
    return WithValue(*this, &TextColorOverride::color, target->GetColor());
}

void UIOverrides::TextMaterialOverride::Fields(FieldVisitor& field) {
    field("Text", target);
    field("Material", material);
}

void UIOverrides::TextMaterialOverride::Apply() const {
    // The variant is looked up on each call and not stored, so a look applied again after a change
    // of language gets the matching one.
    target->SetMaterial(LocalizationUtils::GetLocalizedMaterialFromMaterial(material));
}

UIOverrides::TextMaterialOverride UIOverrides::TextMaterialOverride::CreateDefault() const {
    // Takes the material that the label has at this moment; restoring it goes through the same
    // lookup as any other entry.
    return WithValue(*this, &TextMaterialOverride::material, target->GetMaterial());
}

void UIOverrides::ObjectActiveOverride::Fields(FieldVisitor& field) {
    field("Object", target);
    field("Active", active);
}

void UIOverrides::ObjectActiveOverride::Apply() const {
    target->SetActive(active);
}

UIOverrides::ObjectActiveOverride UIOverrides::ObjectActiveOverride::CreateDefault() const {
    // The object's own flag is recorded, not whether it can be seen. Under a hidden parent it
    // would otherwise count as inactive, and restoring the default would switch it off.
    return WithValue(*this, &ObjectActiveOverride::active, target->IsActiveSelf());
}

template <class T>
void UIOverrides::AddMissingDefaults(std::vector<T>& defaults, const std::vector<T>& overrides) {
    for (const T& entry : overrides) {
        // The insertion succeeds only for a new pair of target and kind. If two looks colour the
        // same graphic, one default is kept; a colour and a material entry for that graphic differ
        // in kind, so both are.
        if (_seenOverrides.insert(entry.GetIdTuple()).second) {
            defaults.push_back(entry.CreateDefault());
        }
    }
}

// The set of recorded pairs lives in the defaults, so calls for several looks add up without
// duplicates. Assigning an empty object to the defaults, as TryInitialize does, forgets the set
// along with the entries.
void UIOverrides::FillDefault(UIOverrides& defaults, const UIOverrides& overrides) {
    defaults.AddMissingDefaults(defaults._graphicColorOverrides, overrides._graphicColorOverrides);
    defaults.AddMissingDefaults(defaults._graphicMaterialOverrides, overrides._graphicMaterialOverrides);
    defaults.AddMissingDefaults(defaults._shadowColorOverrides, overrides._shadowColorOverrides);
    defaults.AddMissingDefaults(defaults._textColorOverrides, overrides._textColorOverrides);
    defaults.AddMissingDefaults(defaults._textMaterialOverrides, overrides._textMaterialOverrides);
    defaults.AddMissingDefaults(defaults._objectActiveOverrides, overrides._objectActiveOverrides);
}

// The set of recorded pairs is left out, as it only serves the recording.
void UIOverrides::Fields(FieldVisitor& field) {
    field("_graphicColorOverrides", _graphicColorOverrides);
    field("_graphicMaterialOverrides", _graphicMaterialOverrides);
    field("_shadowColorOverrides", _shadowColorOverrides);
    field("_textColorOverrides", _textColorOverrides);
    field("_textMaterialOverrides", _textMaterialOverrides);
    field("_objectActiveOverrides", _objectActiveOverrides);
}

// Entries run in list order, so of two with the same kind and target the later one wins.
void UIOverrides::Apply() const {
    ApplyAll(_graphicColorOverrides);
    ApplyAll(_graphicMaterialOverrides);
    ApplyAll(_shadowColorOverrides);
    ApplyAll(_textColorOverrides);
    ApplyAll(_textMaterialOverrides);
    ApplyAll(_objectActiveOverrides);
}

}  // namespace switchback
