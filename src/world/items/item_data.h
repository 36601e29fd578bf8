#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset_store.h"
#include "engine/assets/data_asset.h"
#include "game/data/i_data.h"
#include "world/items/poolable_object_model.h"

namespace switchback {

class Sprite;

/// A kind of item: money, a piece of litter, a good. Saves refer to it by its id.
class ItemData : public DataAsset, public IData, public IPoolableObjectModel {
public:
    enum class ItemType { LevelCurrency = 0, Gem = 10, Pileable = 20 };

    void Fields(FieldVisitor& field) override;

    /// "ITEM." and the override or else the name. The first answer stands for the rest of the run.
    std::string Id() const override;
    virtual ItemType Type() const = 0;

    const std::shared_ptr<Sprite>& Icon() const { return _icon; }
    /// In the user's language.
    std::string DisplayedName() const;
    std::string Description() const;
    const std::string& AnalyticsResourceId() const;

    Ref<SceneObject> InstantiateModel(Vector3 position, Quaternion rotation, const Ref<Transform>& parent) const;

    ObjectId ModelId() const final { return DataAsset::Id(); }
    const std::string& Name() const final { return DataAsset::Name(); }
    Ref<SceneObject> Instantiate(const Ref<Transform>& parent) const final;

protected:
    const std::string& OverrideId() const { return _overrideId; }

private:
    std::string _overrideId;
    std::string _overrideAnalyticsResourceId;
    std::shared_ptr<Sprite> _icon;
    std::string _displayedName;  ///< A note for authors, as is the description: players see the translations.
    std::string _description;
    AssetReference _modelReference;

    mutable std::string _id;
};

/// An item that is counted.
class CurrencyItemData : public ItemData {
public:
    void Fields(FieldVisitor& field) override;

    ItemType Type() const override { return _currencyType; }

private:
    ItemType _currencyType = ItemType::LevelCurrency;
};

/// An item that is carried in a pile.
class PileableItemData : public ItemData {
public:
    enum class PileableItemType { Trash = 0, Refill = 10, TrashBag = 20 };

    void Fields(FieldVisitor& field) override;

    ItemType Type() const override { return ItemType::Pileable; }
    PileableItemType PileableType() const { return _type; }

private:
    PileableItemType _type = PileableItemType::Trash;
};

/// Whether it is a kind of litter.
bool IsTrash(const ItemData& itemData);

}  // namespace switchback
