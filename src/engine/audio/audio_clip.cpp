/*
 * Decodes WAV data into 16-bit samples. `FromWav` checks the file header, finds the "fmt " and
 * "data" chunks by walking the file, and widens 8-bit samples; the constructor then checks
 * channels and rate. Errors in the data are `FormatError`s, which `Load` turns into a
 * `ContentError` with the path.
 */
#include "engine/audio/audio_clip.h"

#include "engine/assets/content.h"
#include "engine/scene/errors.h"

namespace switchback {
namespace {

// "RIFF", a four-byte size and "WAVE".
constexpr std::size_t FileHeaderSize = 12;
// A four-character name and a four-byte size.
constexpr std::size_t ChunkHeaderSize = 8;
constexpr std::uint32_t PcmEncoding = 1;
constexpr int HighestSampleRate = 384'000;

// Starts from the last byte, which is the highest: the bytes 44 AC give 0xAC, then 0xAC44, which
// is 44100.
std::uint32_t LittleEndian(std::string_view bytes, std::size_t offset, std::size_t size) {
    if (offset + size > bytes.size()) {
        throw FormatError("The WAV data is cut short.");
    }
    std::uint32_t value = 0;
    for (std::size_t i = size; i-- > 0;) {
        value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
    }
    return value;
}

std::string_view FindChunk(std::string_view file, std::string_view name) {
    for (std::size_t offset = FileHeaderSize; offset + ChunkHeaderSize <= file.size();) {
        const std::size_t size = LittleEndian(file, offset + name.size(), 4);
        if (file.substr(offset).starts_with(name)) {
            // `substr` stops at the end of the file, so a chunk that claims more than there is
            // yields what is left.
            return file.substr(offset + ChunkHeaderSize, size);
        }
        // Chunks are padded to an even length: one of 5 bytes takes 8 + 5 + 1 = 14.
        offset += ChunkHeaderSize + size + size % 2;
    }
    throw FormatError(fmt::format("The WAV data has no '{}' chunk.", name));
}

/// Eight-bit samples are unsigned, sixteen-bit ones signed.
std::int16_t SampleAt(std::string_view data, std::size_t index, std::size_t sampleSize) {
    const std::uint32_t raw = LittleEndian(data, index * sampleSize, sampleSize);
    // Flipping the top bit moves the silent middle from 128 to 0. So 0x80 becomes 0, 0xFF becomes
    // 32512 and 0x00 becomes -32768.
    return static_cast<std::int16_t>(sampleSize == 1 ? (raw ^ 0x80U) << 8 : raw);
}

}  // namespace

AudioClip::AudioClip(std::vector<std::int16_t> samples, int channelCount, int sampleRate)
    : _samples(std::move(samples)), _channelCount(channelCount), _sampleRate(sampleRate) {
    // Ruling out zero here keeps the remainder below and `Length` from dividing by it. A rate too
    // large for an int arrives from `FromWav` as a negative number and is refused too.
    if ((channelCount != 1 && channelCount != 2) || sampleRate < 1 || sampleRate > HighestSampleRate) {
        throw FormatError(fmt::format("A clip cannot have {} channels at {} Hz.", channelCount, sampleRate));
    }
    // Drops an incomplete last frame: five stereo samples become four.
    _samples.resize(_samples.size() - _samples.size() % static_cast<std::size_t>(channelCount));
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    try {
        return std::make_shared<AudioClip>(FromWav(Content::Read(path)));
    } catch (const FormatError& error) {
        throw ContentError(path + ": " + error.what());
    }
}

AudioClip AudioClip::FromWav(std::string_view bytes) {
    if (bytes.size() < FileHeaderSize || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") {
        throw FormatError("This is not WAV data.");
    }
    const std::string_view format = FindChunk(bytes, "fmt ");
    const std::uint32_t encoding = LittleEndian(format, 0, 2);
    const std::uint32_t channelCount = LittleEndian(format, 2, 2);
    const std::uint32_t sampleRate = LittleEndian(format, 4, 4);
    const std::uint32_t bitsPerSample = LittleEndian(format, 14, 2);
    if (encoding != PcmEncoding || (bitsPerSample != 8 && bitsPerSample != 16)) {
        throw FormatError("Only 8-bit and 16-bit PCM sound can be read.");
    }

    const std::string_view data = FindChunk(bytes, "data");
    const std::size_t sampleSize = bitsPerSample / 8;
    // Rounds down, so a stray last byte of 16-bit data is ignored.
    std::vector<std::int16_t> samples(data.size() / sampleSize);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = SampleAt(data, i, sampleSize);
    }
    return {std::move(samples), static_cast<int>(channelCount), static_cast<int>(sampleRate)};
}

float AudioClip::Length() const {
    // Samples are counted over all channels: 88200 stereo samples at 44100 Hz last one second.
    return static_cast<float>(_samples.size()) / static_cast<float>(_channelCount * _sampleRate);
}

}  // namespace switchback
