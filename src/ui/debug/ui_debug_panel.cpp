/*
 * Turns the actions that a derived panel registers into buttons and keeps them up to date.
 * OnCreate registers, sorts and builds once; after that `_debugButtonInfos` and `_debugButtons`
 * match by index, so neither may be reordered alone. A refresh walks both lists, hides the buttons
 * of other tabs and asks the named methods for labels and validity. It runs when the panel opens,
 * after an action and in the frame after a tab change, so a label can lag behind the game in
 * between.
 */
#include "ui/debug/ui_debug_panel.h"

#include "engine/assets/fields.h"
#include "engine/input/touch_input.h"
#include "engine/math/scalar.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/text/text_label.h"
#include "foundation/text/string_extender.h"
#include "ui/kit/ui_utils.h"

namespace switchback {
namespace {

/// One step of an attribute's order outweighs this many places in the list.
constexpr int OrderWeight = 100;

std::string ReadableName(const std::type_info& type) {
    return type == typeid(std::string) ? "string" : TypeName(type);
}

}  // namespace

void UIDebugPanel::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_panel", _panel);
    field("_debugButtonTemplate", _debugButtonTemplate);
}

void UIDebugPanel::Operations(OperationVisitor& operation) {
    Component::Operations(operation);
    operation("Show", this, &UIDebugPanel::Show);
    operation("Hide", this, &UIDebugPanel::Hide);
    operation("Display", this, &UIDebugPanel::Display);
    operation("ShowTab", this, &UIDebugPanel::ShowTab);
    operation("Refresh", this, &UIDebugPanel::Refresh);
}

// The refresh comes first, so the panel never appears with labels from its last showing.
void UIDebugPanel::Display(bool active) {
    if (active) {
        Refresh();
    }
    _panel->SetActive(active);
}

// Calls made before the pending refresh runs share it, and the last index wins: NoTab followed by
// 2 gives one refresh, for tab 2.
void UIDebugPanel::ShowTab(int index) {
    _activeTabIndex = index;
    if (!_lateRefreshRoutine.IsRunning()) {
        _lateRefreshRoutine = StartRoutine(RefreshNextFrame());
    }
}

void UIDebugPanel::Refresh() {
    for (std::size_t i = 0; i < _debugButtons.size(); ++i) {
        RefreshButton(_debugButtons[i], _debugButtonInfos[i].attribute);
    }
}

// Outside a debug build nothing is registered or built, and the derived OnAwake does not run, so
// OnDestroy must cope with members that were never set.
void UIDebugPanel::OnCreate() {
    if (!Application::IsDebugBuild()) {
        SetEnabled(false);
        Destroy(Owner());
        return;
    }
    Initialize();
    OnAwake();
}

void UIDebugPanel::OnFrame() {
    const std::span<const Touch> touches = TouchInput::Get().Touches();
    // The count must match exactly. With four required, held counts of 3, 4, 4, 5 switch the panel
    // once, at the first 4; going back from 5 to 4 switches it again.
    const bool isGesture =
        std::count_if(touches.begin(), touches.end(), std::mem_fn(&Touch::IsHeld)) == _requiredTouches;
    const bool wasGesture = std::exchange(_sameTriggeringGesture, isGesture);
    if (isGesture && !wasGesture) {
        Display(!_panel->IsActiveSelf());
    }
}

void UIDebugPanel::AddButtonInfo(Method method, DebugAttribute attribute) {
    if (!method.invoke) {
        LogWarning(
            fmt::format("Debug method \"{}\" has been skipped: Contains non-optional parameter(s)", method.name));
        return;
    }
    // The copy lets attributes name this action too, since FindMethod searches only `_methods`.
    _methods.push_back(method);
    _debugButtonInfos.push_back({std::move(method), std::move(attribute)});
}

// An empty name means that the attribute was not set, so it gives null without a warning. The
// return type must match exactly, because TryInvoke unpacks the result with any_cast, which does
// not convert. The pointer stays valid only until another method is registered.
const UIDebugPanel::Method* UIDebugPanel::FindMethod(std::string_view name, const std::type_info& returnType) const {
    if (name.empty()) {
        return nullptr;
    }
    const auto method = std::find_if(_methods.begin(), _methods.end(),
                                     [&](const Method& other) { return other.invoke && other.name == name; });
    if (method == _methods.end()) {
        LogWarning(fmt::format("Wrong function name \"{}\"", name));
        return nullptr;
    }
    if (*method->returnType != returnType) {
        LogWarning(fmt::format("Wrong function return type \"{}\" for \"{}\", {} expected",
                               ReadableName(*method->returnType), name, ReadableName(returnType)));
        return nullptr;
    }
    return &*method;
}

// The order matters: sorting fixes the indices that BuildButtons captures in the click handlers. A
// tab that is switched off reports NoTab.
void UIDebugPanel::Initialize() {
    RegisterMethods();
    SortButtonInfos();
    BuildButtons();

    int index = 0;
    for (const Ref<Toggle>& tab : Tabs()) {
        tab->ValueChanged().Subscribe(this, [this, index](bool isOn) { ShowTab(isOn ? index : NoTab); });
        ++index;
    }
}

void UIDebugPanel::SortButtonInfos() {
    int place = 0;
    for (ButtonInfo& info : _debugButtonInfos) {
        // Places 0, 1 and 2 with orders 0, 0 and -1 become 0, 1 and -98, so the third action goes
        // first. Order decides strictly among up to 100 actions. Saturation keeps extreme orders
        // from overflowing. The result replaces the attribute's order, so this must run only once.
        info.attribute.Order = SaturatingAdd(place++, SaturatingMultiply(info.attribute.Order, OrderWeight));
    }
    std::stable_sort(_debugButtonInfos.begin(), _debugButtonInfos.end(),
                     [](const ButtonInfo& a, const ButtonInfo& b) { return a.attribute.Order < b.attribute.Order; });
}

void UIDebugPanel::BuildButtons() {
    const int firstPlace = _debugButtonTemplate->GetTransform().SiblingIndex();
    const auto setUp = [&](const Ref<Button>& button, const ButtonInfo& info, int index) {
        button->GetTransform().SetSiblingIndex(firstPlace + index);
        button->Owner().SetName(info.method.name + " Button");
        // Leaves the panel's handler as the only one, so a click runs just this action.
        button->Clicked().calls.clear();
        button->Clicked().Subscribe(this, [this, index] { RunAction(index); });

        const Ref<TextLabel> label = button->Owner().FindInChildren<TextLabel>(Inactive::Include);
        label->SetText(info.attribute.Name.value_or(StringExtender::ToTitle(info.method.name)));
        _debugButtons.push_back({button, label});
    };
    UIUtils::RefreshList(_debugButtonTemplate, _debugButtonInfos, setUp, /*destroyInstancesOnly=*/true);
}

void UIDebugPanel::RunAction(int index) {
    _debugButtonInfos[index].method.invoke();
    // The action may have changed what other buttons show or allow.
    Refresh();
}

bool UIDebugPanel::IsOnActiveTab(const DebugAttribute& attribute) {
    const int lastTab = static_cast<int>(Tabs().size()) - 1;
    // With five tabs the last is 4, so the default TabIndex becomes 4 while 3 stays 3.
    return _activeTabIndex < 0 || std::min(attribute.TabIndex, lastTab) == _activeTabIndex;
}

void UIDebugPanel::RefreshButton(const DebugButton& button, const DebugAttribute& attribute) {
    const bool isVisible = IsOnActiveTab(attribute);
    button.button->Owner().SetActive(isVisible);
    if (!isVisible) {
        return;
    }
    bool isValid = false;
    // A Validate name that is not found, or does not return a bool, leaves the button disabled.
    button.button->SetInteractable(attribute.Validate.empty() || (TryInvoke(attribute.Validate, isValid) && isValid));
    // Without a usable getter the label from BuildButtons stays.
    if (std::string label; TryInvoke(attribute.NameGetter, label)) {
        button.label->SetText(std::move(label));
    }
}

Routine UIDebugPanel::RefreshNextFrame() {
    co_await NextFrame();
    Refresh();
}

}  // namespace switchback
