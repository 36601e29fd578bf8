#pragma once

#include <string>

#include "engine/assets/asset_store.h"
#include "engine/assets/data_asset.h"
#include "game/data/i_data.h"

namespace switchback {

class HikerAI;

/// One look of hiker, and the kind that it behaves as.
class HikerData : public DataAsset, public IData {
public:
    enum class HikerType { Athletic = 0, Beginner = 1, Tourist = 2 };

    static std::string GetIdFromName(const std::string& name) { return "HIKER." + name; }
    /// Empty when none is registered.
    static Ref<HikerData> GetDataByName(const std::string& name);

    void Fields(FieldVisitor& field) override;

    std::string Id() const override { return GetIdFromName(Name()); }
    HikerType Type() const { return _type; }

    Ref<HikerAI> Instantiate(const Vector3& position, const Quaternion& rotation, const Ref<Transform>& parent) const;

private:
    HikerType _type = HikerType::Athletic;
    AssetReference _modelReference;  ///< A template whose root carries the `HikerAI`.
};

}  // namespace switchback
