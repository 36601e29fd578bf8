#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace switchback {

class Button;
class ItemData;
class UIItem;

/// A list of item counters. Each slides in when its count changes or a caller asks for it, and leaves after a calm
/// second.
class UIItems : public Component {
public:
    static constexpr float ShowDuration = 1.0f;

    void Fields(FieldVisitor& field) override;

    /// Empty when the item has no counter yet.
    Ref<UIItem> Get(const Ref<ItemData>& data) const;

    void Show(const Ref<ItemData>& data);
    /// Keeps the counter in view until the matching `UnregisterShow`.
    Ref<UIItem> RegisterShow(const Ref<ItemData>& data);
    void UnregisterShow(const Ref<ItemData>& data);

    /// Before the list has started this sets the count, unseen.
    void Add(const Ref<ItemData>& data, int count);
    void Remove(const Ref<ItemData>& data, int count);
    void Clear();

protected:
    void OnCreate() override;
    void OnStart() override { _isInitialized = true; }

private:
    struct ItemInfo {
        bool IsWanted() const { return ShowCount > 0 || TimeLeft > 0.0f; }

        Ref<UIItem> Item;
        float TimeLeft = 0.0f;
        int ShowCount = 0;
        RoutineHandle Routine;
    };

    std::shared_ptr<ItemInfo> FindInfo(const Ref<ItemData>& data) const;
    std::shared_ptr<ItemInfo> GetOrCreateInfo(const Ref<ItemData>& data);
    Routine Present(std::shared_ptr<ItemInfo> info);

    Ref<Button> _inventoryButton;
    Ref<UIItem> _itemTemplate;

    std::map<std::string, std::shared_ptr<ItemInfo>> _itemInfos;  ///< By item id.
    bool _isInitialized = false;
};

}  // namespace switchback
