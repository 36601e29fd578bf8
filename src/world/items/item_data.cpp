/*
 * Describes the kinds of item as data assets: `Fields` ties the members to their stored names, and
 * the derived kinds add their own field after the base ones. Texts for players come from the
 * translations, looked up by asset, while the id and the analytics name fall back on the asset's
 * name when no override is set.
 */
#include "world/items/item_data.h"

#include "engine/assets/fields.h"
#include "engine/render/sprite.h"
#include "foundation/assets/asset_ref_extender.h"
#include "ui/root/localization_utils.h"

namespace switchback {

void ItemData::Fields(FieldVisitor& field) {
    field("_overrideId", _overrideId);
    field("_overrideAnalyticsResourceId", _overrideAnalyticsResourceId);
    field("_icon", _icon);
    field("_displayedName", _displayedName);
    field("_description", _description);
    field("_modelReference", _modelReference);
}

std::string ItemData::Id() const {
    if (_id.empty()) {
        // Built on first use: an asset named `Coin` without an override gets "ITEM.Coin".
        _id = "ITEM." + (_overrideId.empty() ? Name() : _overrideId);
    }
    return _id;
}

std::string ItemData::DisplayedName() const {
    return LocalizationUtils::GetGameDataTranslation(*this, "DisplayedName");
}

std::string ItemData::Description() const {
    return LocalizationUtils::GetGameDataTranslation(*this, "Description");
}

const std::string& ItemData::AnalyticsResourceId() const {
    return _overrideAnalyticsResourceId.empty() ? Name() : _overrideAnalyticsResourceId;
}

Ref<SceneObject> ItemData::InstantiateModel(Vector3 position, Quaternion rotation, const Ref<Transform>& parent) const {
    return AssetRefExtender::SafeInstantiate(_modelReference, position, rotation, parent);
}

Ref<SceneObject> ItemData::Instantiate(const Ref<Transform>& parent) const {
    return InstantiateModel(Vectors::Zero, IdentityRotation, parent);
}

void CurrencyItemData::Fields(FieldVisitor& field) {
    ItemData::Fields(field);
    field("_currencyType", _currencyType);
}

void PileableItemData::Fields(FieldVisitor& field) {
    ItemData::Fields(field);
    field("_type", _type);
}

bool IsTrash(const ItemData& itemData) {
    // The cast gives null for an item that is not pileable, so currency is never trash. A
    // `TrashBag` is not trash here either.
    const auto* pileable = dynamic_cast<const PileableItemData*>(&itemData);
    return pileable && pileable->PileableType() == PileableItemData::PileableItemType::Trash;
}

}  // namespace switchback
