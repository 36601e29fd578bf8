#pragma once

#include <functional>
#include <memory>

#include "engine/scene/component.h"

namespace switchback {

class Button;
class Sprite;
class TextLabel;

/// The counter of one currency.
class UICurrency : public Component {
public:
    enum class CurrencyType { Gold = 0, Gem = 1 };

    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    /// Where collected money flies to.
    const Ref<Transform>& CurrencyIconTransform() const { return _currencyIconTransform; }

    /// Counts to the new value over a second, unless `instant`.
    void Refresh(int count, bool instant = false);
    void RefreshIcon(std::shared_ptr<Sprite> sprite);
    void PunchIcon();

    /// There is no shop: these close all menus and log the request.
    void ShowShop() const { ShowShop(_currencyType); }
    static void ShowShop(CurrencyType currencyType);

    void AddListener(std::function<void()> action);
    void RemoveAllListeners();

private:
    void Write(int count);

    int _maxValueDisplayed = 999999;
    Ref<TextLabel> _countText;
    CurrencyType _currencyType = CurrencyType::Gold;
    Ref<Transform> _currencyIconTransform;
    Ref<Button> _button;

    int _displayedCount = 0;
};

}  // namespace switchback
