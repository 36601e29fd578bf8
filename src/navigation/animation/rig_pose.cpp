/*
 * Copies a tree of transforms into nested nodes and writes them back by matching names level by
 * level. Fetch builds the nested tree first and then flattens it into the list, whose first entry
 * still holds the whole hierarchy. Apply descends from that entry alone.
 */
#include "navigation/animation/rig_pose.h"

#include "engine/assets/fields.h"
#include "engine/scene/transform.h"

namespace switchback {
namespace {

constexpr std::string_view NoRootMessage = "Root transform is null.";

// Only children are tested for being active, so an inactive root is still fetched.
RigPose::TransformData FetchNode(const Transform& transform) {
    RigPose::TransformData node{transform.Name(), transform.LocalPosition(), transform.LocalRotation(),
                                transform.LocalScale()};
    for (const Ref<Transform>& child : transform.Children()) {
        if (child->Owner().IsActiveSelf()) {
            node.Children.push_back(FetchNode(*child));
        }
    }
    return node;
}

// The root's name is not compared. A child without a match ends the descent there, even if names
// further down would fit.
void ApplyNode(const RigPose::TransformData& node, Transform& transform) {
    transform.SetLocalPose(node.Position, node.Rotation, node.Scale);
    for (const Ref<Transform>& child : transform.Children()) {
        const auto stored = std::ranges::find(node.Children, child->Name(), &RigPose::TransformData::Name);
        if (stored != node.Children.end()) {
            ApplyNode(*stored, *child);
        }
    }
}

}  // namespace

void RigPose::TransformData::Fields(FieldVisitor& field) {
    field("Name", Name);
    field("Position", Position);
    field("Rotation", Rotation);
    field("Scale", Scale);
    field("Children", Children);
}

void RigPose::Fields(FieldVisitor& field) {
    field("_transforms", _transforms);
}

void RigPose::Fetch(const Ref<Transform>& rootTransform) {
    if (!rootTransform) {
        LogError(NoRootMessage);
        return;
    }
    // Cleared only after the null check, so a failed fetch keeps the earlier pose.
    _transforms.clear();
    List(FetchNode(*rootTransform));
}

void RigPose::Apply(const Ref<Transform>& rootTransform) const {
    if (!rootTransform) {
        LogError(NoRootMessage);
    } else if (_transforms.empty()) {
        LogError("No rig data");
    } else {
        ApplyNode(_transforms.front(), *rootTransform);
    }
}

// Each entry carries its own subtree: a chain A, B, C is listed as A with B and C, B with C, and
// C. The node passed in is never an element of the list, so growth of the list cannot invalidate
// it.
void RigPose::List(const TransformData& node) {
    _transforms.push_back(node);
    for (const TransformData& child : node.Children) {
        List(child);
    }
}

}  // namespace switchback
