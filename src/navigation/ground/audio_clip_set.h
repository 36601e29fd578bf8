#pragma once

#include <memory>
#include <vector>

namespace switchback {

class AudioClip;
class FieldReader;

/// A list of clips with an identity: two sets are different even when they hold the same clips. In content it is a
/// list of paths.
class AudioClipSet {
public:
    using List = std::vector<std::shared_ptr<AudioClip>>;

    AudioClipSet() = default;
    explicit AudioClipSet(List clips) { *_clips = std::move(clips); }
    AudioClipSet(const AudioClipSet& other) : AudioClipSet(other.Clips()) {}
    AudioClipSet& operator=(const AudioClipSet& other) {
        if (this != &other) {
            *_clips = other.Clips();
        }
        return *this;
    }

    const List& Clips() const { return *_clips; }
    /// Expires with the set.
    std::weak_ptr<const List> Identity() const { return _clips; }

private:
    std::shared_ptr<List> _clips = std::make_shared<List>();
};

void ReadField(AudioClipSet& set, const FieldReader& reader);

}  // namespace switchback
