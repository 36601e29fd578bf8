/*
 * Moves the number in a text label towards a new value along a curve over time. Enabling reads the
 * starting number from the label, and `Change` replaces a running count with a new one. The count
 * rewrites the stored number and the label together once a frame, so a replaced count leaves its
 * last number as the start of the next.
 */
#include "ui/display/number_transition.h"

#include "engine/assets/bound_event.h"
#include "engine/assets/fields.h"
#include "engine/scene/time.h"
#include "engine/widgets/text/text_label.h"
#include "foundation/numbers/number_format.h"
#include "foundation/numbers/number_parsing.h"

namespace switchback {
namespace {

void ReplaceAll(std::string& text, std::string_view mark, std::string_view replacement) {
    // An empty mark is found at each position, so with an empty replacement the search would never
    // move on.
    for (std::size_t at = 0; !mark.empty() && (at = text.find(mark, at)) != std::string::npos;
         at += replacement.size()) {
        text.replace(at, mark.size(), replacement);
    }
}

/// Reads a number as the user's language writes it; 0 when the text is anything else.
float ParseOrZero(std::string text) {
    const NumberFormat format = NumberFormat::Device();
    // Grouping marks go first: with "." for groups and "," for decimals, "1.234,5" becomes
    // "1234,5" and then "1234.5". In the other order the decimal point would be removed as well.
    ReplaceAll(text, format.GroupSeparator, "");
    ReplaceAll(text, format.DecimalSeparator, ".");
    ReplaceAll(text, format.MinusSign, "-");
    return TryParseNumber<float>(text).value_or(0.0f);
}

}  // namespace

void NumberTransition::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("Speed", Speed);
}

void NumberTransition::Operations(OperationVisitor& operation) {
    Component::Operations(operation);
    operation("Change", this, &NumberTransition::Change);
}

void NumberTransition::Change(float value) {
    if (!Speed.IsEmpty()) {
        _countHandle.Kill();
        _countHandle = StartRoutine(CountTo(value));
    }
}

void NumberTransition::OnCreate() {
    _text = Owner().Find<TextLabel>();
}

void NumberTransition::OnEnable() {
    _number = ParseOrZero(_text->Text());
}

Routine NumberTransition::CountTo(float value) {
    // Kept apart because `_number` changes in each frame; blending from that would add up the
    // progress.
    const float start = _number;
    const double startTime = Time::Now();
    while (true) {
        const auto elapsed = static_cast<float>(Time::Now() - startTime);
        _number = Lerp(start, value, Speed.Evaluate(elapsed));
        _text->SetText(NumberFormat::Device().Grouped(_number, 0));
        // Tested after the write, so the label also gets the value for a time at or past the last
        // key.
        if (elapsed >= Speed.EndTime()) {
            co_return;
        }
        co_await NextFrame();
    }
}

}  // namespace switchback
