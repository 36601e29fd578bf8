#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace switchback {

class AudioClip;

/// How one playing sound is heard at this moment.
struct VoiceMix {
    float gain = 1.0f;
    float pitch = 1.0f;
    float pan = 0.0f;  ///< From -1, left, to 1, right.
    bool loop = false;
};

/// The speakers, through OpenAL. It only sounds what the SoundSystem tells it to; the game never waits on it.
class SoundOutput {
public:
    using Channel = unsigned;

    static constexpr int LoopbackSampleRate = 44100;

    /// None when the machine has no sound device.
    static std::unique_ptr<SoundOutput> OpenSpeakers();
    /// An output that mixes only when RenderLoopback asks it to.
    static std::unique_ptr<SoundOutput> OpenLoopback();

    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;
    ~SoundOutput();

    /// None when every channel is taken.
    std::optional<Channel> Start(const std::shared_ptr<AudioClip>& clip, const VoiceMix& mix);
    void Adjust(Channel channel, const VoiceMix& mix);
    /// Cuts the sound off and frees its channel.
    void Stop(Channel channel);
    /// Frees the channel once what is left of its sound has been heard.
    void LetRingOut(Channel channel);

    void SetPaused(bool paused);

    /// The next stretch of a loopback output's mix, as alternating left and right samples.
    std::vector<float> RenderLoopback(float seconds);

private:
    struct Connection;

    explicit SoundOutput(std::unique_ptr<Connection> connection);

    static std::unique_ptr<SoundOutput> Over(std::unique_ptr<Connection> connection);
    unsigned BufferOf(const std::shared_ptr<AudioClip>& clip);
    void FreeFinishedChannels();

    std::unique_ptr<Connection> _connection;
    std::map<std::shared_ptr<AudioClip>, unsigned> _buffers;
    std::vector<Channel> _channels;
    std::vector<Channel> _ringingOut;
};

}  // namespace switchback
