#pragma once

#include <any>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.h"

namespace switchback {

class Button;
class TextLabel;
class Toggle;

/// A panel with one button for each action that the derived class registers. Four fingers open and close it. Outside
/// a debug build it destroys its own object.
class UIDebugPanel : public Component {
public:
    static constexpr int NoTab = -1;

    /// How an action's button looks and where it goes.
    struct DebugAttribute {
        std::optional<std::string> Name;  ///< The label; without one, the action's name split into words.
        std::string NameGetter;           ///< A registered method that gives the label at every refresh.
        int TabIndex = std::numeric_limits<int>::max();  ///< Beyond the last tab means the last.
        int Order = 0;                                   ///< Lower goes first; equals stay as registered.
        std::string Validate;  ///< A registered method that tells whether the button can be pressed.
    };

    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    int RequiredTouches() const { return _requiredTouches; }
    void SetRequiredTouches(int count) { _requiredTouches = count; }

    void Show() { Display(true); }
    void Hide() { Display(false); }
    void Display(bool active);
    /// Takes effect in the next frame. With `NoTab` every button shows.
    void ShowTab(int index);
    void Refresh();

    /// Calls a registered method by name. An unknown name, or a method that does not return a `T`, is a warning.
    template <class T>
    bool TryInvoke(std::string_view methodName, T& result) {
        const Method* method = FindMethod(methodName, typeid(T));
        result = method ? std::any_cast<T>(method->invoke()) : T();
        return method != nullptr;
    }

protected:
    virtual const std::vector<Ref<Toggle>>& Tabs() = 0;
    /// The end of the creation step, in a debug build only.
    virtual void OnAwake() {}
    /// Calls `AddAction` and `AddMethod`.
    virtual void RegisterMethods() = 0;

    /// A method with a button. If it has parameters, `arguments` must supply them all.
    template <class Member, class Panel, class... Arguments>
    void AddAction(std::string name, Member Panel::*method, DebugAttribute attribute, Arguments... arguments) {
        AddButtonInfo(Bind(std::move(name), method, arguments...), std::move(attribute));
    }
    template <class Member, class Panel>
    void AddAction(std::string name, Member Panel::*method) {
        AddAction(std::move(name), method, DebugAttribute());
    }
    /// A method without a button, for attributes to name.
    template <class Member, class Panel>
    void AddMethod(std::string name, Member Panel::*method) {
        _methods.push_back(Bind(std::move(name), method));
    }

    void OnCreate() final;
    void OnFrame() override;

private:
    struct Method {
        std::string name;
        const std::type_info* returnType = nullptr;
        std::function<std::any()> invoke;  ///< Empty when it lacks arguments.
    };
    struct ButtonInfo {
        Method method;
        DebugAttribute attribute;
    };
    struct DebugButton {
        Ref<Button> button;
        Ref<TextLabel> label;
    };

    template <class Member, class Panel, class... Arguments>
    Method Bind(std::string name, Member Panel::*method, Arguments... arguments) {
        if constexpr (std::invocable<Member Panel::*, Panel*, Arguments...>) {
            using Result = std::invoke_result_t<Member Panel::*, Panel*, Arguments...>;
            const auto call = std::bind_front(method, static_cast<Panel*>(this), arguments...);
            if constexpr (std::is_void_v<Result>) {
                return {std::move(name), &typeid(void), [call] { return call(), std::any(); }};
            } else {
                return {std::move(name), &typeid(Result), call};
            }
        } else {
            return {std::move(name)};
        }
    }

    void AddButtonInfo(Method method, DebugAttribute attribute);
    const Method* FindMethod(std::string_view name, const std::type_info& returnType) const;

    void Initialize();
    void SortButtonInfos();
    void BuildButtons();
    void RunAction(int index);
    bool IsOnActiveTab(const DebugAttribute& attribute);
    void RefreshButton(const DebugButton& button, const DebugAttribute& attribute);
    Routine RefreshNextFrame();

    Ref<SceneObject> _panel;
    Ref<Button> _debugButtonTemplate;

    int _requiredTouches = 4;
    bool _sameTriggeringGesture = false;
    std::vector<Method> _methods;
    std::vector<ButtonInfo> _debugButtonInfos;
    std::vector<DebugButton> _debugButtons;  ///< Parallel to the infos.
    int _activeTabIndex = NoTab;
    RoutineHandle _lateRefreshRoutine;
};

}  // namespace switchback
