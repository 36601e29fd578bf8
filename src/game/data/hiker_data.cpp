/*
 * Finds hiker data by asset name through the shared id table, and spawns a hiker from the model
 * reference that the data holds.
 */
#include "game/data/hiker_data.h"

#include "engine/assets/fields.h"
#include "foundation/assets/asset_ref_extender.h"
#include "game/data/game_resources.h"
#include "world/hikers/hiker_ai.h"

namespace switchback {

Ref<HikerData> HikerData::GetDataByName(const std::string& name) {
    // "Tourist" becomes "HIKER.Tourist", the same key under which Id() registers the asset.
    return GameResources::Instance().GetData<HikerData>(GetIdFromName(name));
}

void HikerData::Fields(FieldVisitor& field) {
    field("_type", _type);
    field("_modelReference", _modelReference);
}

Ref<HikerAI> HikerData::Instantiate(const Vector3& position, const Quaternion& rotation,
                                    const Ref<Transform>& parent) const {
    return AssetRefExtender::SafeInstantiate<HikerAI>(_modelReference, position, rotation, parent);
}

}  // namespace switchback
