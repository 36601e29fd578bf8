/*
 * Keeps one counter per item id, copied from a template, and brings it into view while it is
 * wanted. `Show` refills the counter's time and starts `Present` unless that routine is already
 * running; the routine then watches the shared `ItemInfo` until neither time nor registrations are
 * left. `Add`, `Remove` and `RegisterShow` all go through `Show`, so a counter has at most one
 * routine moving it.
 */
#include "ui/hud/ui_items.h"

#include "engine/assets/fields.h"
#include "engine/scene/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/widgets/canvas/canvas_group.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/widget_tweens.h"
#include "ui/hud/ui_item.h"
#include "world/items/item_data.h"

namespace switchback {
namespace {

constexpr float FadeInSeconds = 0.1f;
constexpr float SlideDistance = 20.0f;
constexpr float SlideSeconds = 0.3f;
constexpr float LeaveRise = 30.0f;
constexpr float LeaveSeconds = 0.2f;

}  // namespace

void UIItems::Fields(FieldVisitor& field) {
    Component::Fields(field);
    field("_inventoryButton", _inventoryButton);
    field("_itemTemplate", _itemTemplate);
}

void UIItems::OnCreate() {
    _itemTemplate->Owner().SetActive(false);
}

Ref<UIItem> UIItems::Get(const Ref<ItemData>& data) const {
    const auto info = FindInfo(data);
    return info ? info->Item : nullptr;
}

void UIItems::Show(const Ref<ItemData>& data) {
    const auto info = GetOrCreateInfo(data);
    info->TimeLeft = ShowDuration;
    if (!info->Routine.IsRunning()) {
        info->Routine = StartRoutine(Present(info));
    }
}

Ref<UIItem> UIItems::RegisterShow(const Ref<ItemData>& data) {
    const auto info = GetOrCreateInfo(data);
    ++info->ShowCount;
    Show(data);
    info->Item->SetInsufficientColors(false);
    // Setting the count to its own target ends a running count, so the caller gets a counter that
    // already shows the final number.
    info->Item->SetCountInstant(info->Item->Count());
    return info->Item;
}

void UIItems::UnregisterShow(const Ref<ItemData>& data) {
    // A surplus call is ignored, so the count of registrations cannot fall below zero. `TimeLeft`
    // stands still while registrations last, so the counter lingers after the last one goes.
    if (const auto info = FindInfo(data); info && info->ShowCount > 0) {
        --info->ShowCount;
    }
}

void UIItems::Add(const Ref<ItemData>& data, int count) {
    const Ref<UIItem> item = GetOrCreateInfo(data)->Item;
    if (!_isInitialized) {
        item->SetCountInstant(count);
        return;
    }
    Show(data);
    item->SetCount(SaturatingAdd(item->Count(), count));
    item->SetInsufficientColors(false);
}

void UIItems::Remove(const Ref<ItemData>& data, int count) {
    const Ref<UIItem> item = Get(data);
    if (!item) {
        LogWarning(fmt::format("No item {} to be removed", data->Id()));
        return;
    }
    Show(data);
    // `SetCount` stops at zero: removing 5 from 3 leaves 0.
    item->SetCount(SaturatingSubtract(item->Count(), count));
}

void UIItems::Clear() {
    // The routines hold the counters they animate, so they are stopped before those counters are
    // destroyed.
    Routines::KillAll(Owner());
    for (const auto& [id, info] : std::exchange(_itemInfos, {})) {
        Destroy(info->Item->Owner());
    }
}

std::shared_ptr<UIItems::ItemInfo> UIItems::FindInfo(const Ref<ItemData>& data) const {
    const auto entry = _itemInfos.find(data->Id());
    return entry != _itemInfos.end() ? entry->second : nullptr;
}

std::shared_ptr<UIItems::ItemInfo> UIItems::GetOrCreateInfo(const Ref<ItemData>& data) {
    auto info = FindInfo(data);
    if (!info) {
        info = std::make_shared<ItemInfo>();
        info->Item = MakeCopy(_itemTemplate, {.parent = _itemTemplate->GetTransform().Parent()});
        info->Item->SetData(data);
        _itemInfos.emplace(data->Id(), info);
    }
    return info;
}

Routine UIItems::Present(std::shared_ptr<ItemInfo> info) {
    const Ref<UIItem> item = info->Item;
    const Ref<Transform> transform = item->GetTransform();
    // `Show` doesn't start a second routine while a counter is leaving; it just refills
    // `TimeLeft`. The outer loop notices this after the fade and brings the counter in again.
    do {
        // The largest index puts the counter last among its siblings.
        transform->SetSiblingIndex(std::numeric_limits<int>::max());
        item->Owner().SetActive(true);
        TweenAlpha(item->CanvasGroup(), 1.0f, FadeInSeconds).From(0.0f);
        // The list's layout gives the counter its place meanwhile.
        co_await NextFrame();
        // The resting place is read after the frame's wait, once the layout has set it. With a
        // rest of 200 the slide runs from 220 to 200.
        const float restX = transform->LocalPosition().x;
        TweenLocalPosition(transform, Coordinate::X, restX, SlideSeconds).From(restX + SlideDistance);

        while (info->IsWanted()) {
            // Time runs down only when nobody holds the counter and its number has settled, so a
            // long count isn't cut off.
            if (info->ShowCount == 0 && !item->IsAnimationRunning()) {
                info->TimeLeft -= Time::Delta();
            }
            co_await NextFrame();
        }

        TweenLocalPosition(transform, Coordinate::Y, transform->LocalPosition().y + LeaveRise, LeaveSeconds);
        co_await TweenAlpha(item->CanvasGroup(), 0.0f, LeaveSeconds);
        item->Owner().SetActive(false);
    } while (info->IsWanted());
}

}  // namespace switchback
