#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/resource.h"

namespace switchback {

/// A mono or stereo sound, held in memory as 16-bit samples.
class AudioClip : public Resource {
public:
    /// The samples of a stereo clip alternate, left first.
    AudioClip(std::vector<std::int16_t> samples, int channelCount, int sampleRate);

    /// Loads a WAV file of the content.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    /// Reads 8-bit or 16-bit PCM; throws FormatError for anything else.
    static AudioClip FromWav(std::string_view bytes);

    std::span<const std::int16_t> Samples() const { return _samples; }
    int ChannelCount() const { return _channelCount; }
    int SampleRate() const { return _sampleRate; }
    /// Seconds, at pitch 1.
    float Length() const;

private:
    std::vector<std::int16_t> _samples;
    int _channelCount;
    int _sampleRate;
};

}  // namespace switchback
