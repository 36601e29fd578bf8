#pragma once

#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/math/quaternion.h"

namespace switchback {

class Transform;

/// The local poses of a tree of transforms, to be put on any tree with the same names.
class RigPose : public DataAsset {
public:
    struct TransformData {
        void Fields(FieldVisitor& field);

        std::string Name;
        Vector3 Position;
        Quaternion Rotation;
        Vector3 Scale = Vectors::One;
        std::vector<TransformData> Children;  ///< Of several with one name, the first is used.
    };

    void Fields(FieldVisitor& field) override;

    /// Every fetched node, depth first. Only the first, the root, is applied; content need not list the others.
    const std::vector<TransformData>& Transforms() const { return _transforms; }

    /// Leaves out inactive objects and all below them.
    void Fetch(const Ref<Transform>& rootTransform);
    /// Transforms without a stored node keep their pose.
    void Apply(const Ref<Transform>& rootTransform) const;

private:
    void List(const TransformData& node);

    std::vector<TransformData> _transforms;
};

}  // namespace switchback
