/*
 * Reads clip documents into tracks and events, then leaves it to the constructor to check them and
 * work out the length. Paths with a '#' go to the model loader instead. Since the checks sit in
 * the constructor, a clip built from any source meets them, and sampling can rely on every track
 * having finite keys in order.
 */
#include "engine/animator/animation_clip.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/models/model.h"

namespace switchback {
namespace {

Vector4 ReadKeyValue(AnimatedProperty property, const FieldReader& reader) {
    switch (property) {
        case AnimatedProperty::Position:
        case AnimatedProperty::Scale:
            return {reader.As<Vector3>(), 0.0f};
        case AnimatedProperty::Rotation: {
            const auto rotation = reader.As<Quaternion>();
            return {rotation.x, rotation.y, rotation.z, rotation.w};
        }
        default:
            return Vector4(reader.As<float>());
    }
}

}  // namespace

void ReadField(AnimationTrack& track, const FieldReader& reader) {
    // The keys are read apart from the other fields, because the shape of their values depends on
    // the property found here.
    reader.ReadRecord(
        [&](FieldVisitor& field) {
            field("object", track.channel.object);
            field("property", track.channel.property);
            field("blendShape", track.channel.blendShape);
            field("call", track.channel.operation);
            field("ease", track.ease);
        },
        "keys");
    // A named operation outweighs any property given, and must do so before the loop below, which
    // then reads its values as plain numbers.
    if (!track.channel.operation.empty()) {
        track.channel.property = AnimatedProperty::Operation;
    }
    const FieldReader keys = reader.Require("keys");
    for (std::size_t i = 0; i < keys.Size(); ++i) {
        const FieldReader key = keys.At(i);
        if (key.Size() != 2) {
            key.Fail("expected [time, value]");
        }
        track.times.push_back(key.At(0).As<float>());
        track.values.push_back(ReadKeyValue(track.channel.property, key.At(1)));
    }
}

void ReadField(AnimationEvent& event, const FieldReader& reader) {
    reader.ReadRecord([&](FieldVisitor& field) {
        field("time", event.time);
        field("call", event.operation);
        field("with", event.argument);
    });
}

AnimationClip::AnimationClip(Data data) : _data(std::move(data)) {
    const auto isTime = [](float time) { return std::isfinite(time) && time >= 0.0f; };
    for (const AnimationTrack& track : _data.tracks) {
        // Emptiness is tested first because `back()` below needs a key. Equal times pass and make
        // a jump: with keys at 0, 1, 1 and 2, sampling at 1 yields the third key.
        if (track.times.empty() || track.times.size() != track.values.size() ||
            !std::ranges::all_of(track.times, isTime) || !std::ranges::is_sorted(track.times) ||
            !std::ranges::all_of(track.values, IsFinite<4>)) {
            throw ContentError(fmt::format("the clip '{}' has missing, unordered or broken keys for '{}'", _data.name,
                                           track.channel.object));
        }
        _length = std::max(_length, track.times.back());
    }
    for (const AnimationEvent& event : _data.events) {
        if (!isTime(event.time)) {
            throw ContentError(fmt::format("the clip '{}' has an event outside it", _data.name));
        }
        // An event may lie past the last key and then lengthens the clip: keys up to 1.0 and an
        // event at 1.5 give 1.5.
        _length = std::max(_length, event.time);
    }
    // Stable, so that events at the same time stay in the order in which they were written.
    std::ranges::stable_sort(_data.events, {}, &AnimationEvent::time);
}

std::shared_ptr<AnimationClip> AnimationClip::Load(const std::string& path) {
    if (path.find('#') != std::string::npos) {
        return Model::LoadClip(path);
    }
    // Without a slash, `rfind` gives npos, which wraps to 0 when 1 is added, so the whole path
    // becomes the name.
    Data data{.name = path.substr(path.rfind('/') + 1)};
    Content::ReadDocument(path, [&](const FieldReader& document) {
        document.ReadRecord([&](FieldVisitor& field) {
            field("loops", data.loops);
            field("tracks", data.tracks);
            field("events", data.events);
        });
    });
    return std::make_shared<AnimationClip>(std::move(data));
}

}  // namespace switchback
