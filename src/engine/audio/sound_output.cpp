/*
 * Gives each started sound an OpenAL source of its own, fed from one shared buffer per clip. A
 * channel is opened by Start, follows the mix through Adjust, and is given back either at once by
 * Stop or, after LetRingOut, by a sweep that a later Start runs. The Connection holds the device
 * and context, and outlasts the sources and buffers made on them.
 */
#include "engine/audio/sound_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <cmath>

#include "engine/audio/audio_clip.h"

namespace switchback {
namespace {

/// OpenAL caps a gain at 1 unless told otherwise, and mixer groups may amplify.
constexpr float HighestGain = 16.0f;

// A failed query leaves AL_STOPPED in place and so counts as finished.
bool IsSounding(SoundOutput::Channel channel) {
    ALint state = AL_STOPPED;
    alGetSourcei(channel, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

}  // namespace

struct SoundOutput::Connection {
    Connection(ALCdevice* openedDevice, const ALCint* attributes)
        : device(openedDevice, &alcCloseDevice),
          context(openedDevice != nullptr ? alcCreateContext(openedDevice, attributes) : nullptr, &alcDestroyContext) {}

    // Declared before the context, so that it is closed after it.
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device;
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context;
};

std::unique_ptr<SoundOutput> SoundOutput::OpenSpeakers() {
    // The limiter keeps loud sounds that fall together from crackling.
    static constexpr std::array Attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    return Over(std::make_unique<Connection>(alcOpenDevice(nullptr), Attributes.data()));
}

std::unique_ptr<SoundOutput> SoundOutput::OpenLoopback() {
    static constexpr std::array Attributes{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                           ALC_FLOAT_SOFT,           ALC_FREQUENCY,   LoopbackSampleRate,
                                           ALC_OUTPUT_LIMITER_SOFT,  ALC_TRUE,        0};
    return Over(std::make_unique<Connection>(alcLoopbackOpenDeviceSOFT(nullptr), Attributes.data()));
}

std::unique_ptr<SoundOutput> SoundOutput::Over(std::unique_ptr<Connection> connection) {
    return std::unique_ptr<SoundOutput>(connection->context ? new SoundOutput(std::move(connection)) : nullptr);
}

SoundOutput::SoundOutput(std::unique_ptr<Connection> connection) : _connection(std::move(connection)) {
    alcMakeContextCurrent(_connection->context.get());
    // Distance is already part of the gain that we hand over.
    alDistanceModel(AL_NONE);
}

SoundOutput::~SoundOutput() {
    alcMakeContextCurrent(_connection->context.get());
    // Sources go first, because OpenAL refuses to delete a buffer that a source still holds.
    alDeleteSources(static_cast<ALsizei>(_channels.size()), _channels.data());
    for (const auto& [clip, buffer] : _buffers) {
        alDeleteBuffers(1, &buffer);
    }
    alcMakeContextCurrent(nullptr);
}

std::optional<SoundOutput::Channel> SoundOutput::Start(const std::shared_ptr<AudioClip>& clip, const VoiceMix& mix) {
    FreeFinishedChannels();
    Channel channel = 0;
    // Drops any earlier error, so that the check below speaks only of alGenSources.
    alGetError();
    alGenSources(1, &channel);
    if (alGetError() != AL_NO_ERROR) {
        return std::nullopt;
    }
    _channels.push_back(channel);
    alSourcei(channel, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    // Positions count from the listener, so a pan holds wherever the listener is.
    alSourcei(channel, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(channel, AL_MAX_GAIN, HighestGain);
    Adjust(channel, mix);
    alSourcePlay(channel);
    return channel;
}

// A pan of 0.6 becomes the point (0.6, 0, -0.8), one unit away, and 0 becomes (0, 0, -1), straight
// ahead. Outside -1 to 1 the root would be of a negative number.
void SoundOutput::Adjust(Channel channel, const VoiceMix& mix) {
    alSourcef(channel, AL_GAIN, mix.gain);
    alSourcef(channel, AL_PITCH, mix.pitch);
    alSourcei(channel, AL_LOOPING, mix.loop ? AL_TRUE : AL_FALSE);
    // A pan is a place on the half circle in front of the listener. Stereo clips keep their own image until panned.
    alSource3f(channel, AL_POSITION, mix.pan, 0.0f, -std::sqrt(1.0f - mix.pan * mix.pan));
    alSourcei(channel, AL_SOURCE_SPATIALIZE_SOFT, mix.pan == 0.0f ? AL_AUTO_SOFT : AL_TRUE);
}

void SoundOutput::Stop(Channel channel) {
    alDeleteSources(1, &channel);
    std::erase(_channels, channel);
}

// The caller gives the channel up here and must not stop it later, as _ringingOut would keep a
// deleted source. Looping goes off because the last Adjust may still have left it on.
void SoundOutput::LetRingOut(Channel channel) {
    alSourcei(channel, AL_LOOPING, AL_FALSE);
    _ringingOut.push_back(channel);
}

void SoundOutput::SetPaused(bool paused) {
    if (paused) {
        alcDevicePauseSOFT(_connection->device.get());
    } else {
        alcDeviceResumeSOFT(_connection->device.get());
    }
}

// Half a second gives 22050 frames and so 44100 floats; a fraction of a frame is dropped.
std::vector<float> SoundOutput::RenderLoopback(float seconds) {
    const auto frameCount = static_cast<ALCsizei>(seconds * LoopbackSampleRate);
    std::vector<float> samples(2 * static_cast<std::size_t>(frameCount));
    alcRenderSamplesSOFT(_connection->device.get(), samples.data(), frameCount);
    return samples;
}

// The key shares ownership of the clip, so its address cannot pass to another clip while the
// buffer exists. Samples are uploaded once, on the first start.
unsigned SoundOutput::BufferOf(const std::shared_ptr<AudioClip>& clip) {
    const auto [entry, isNew] = _buffers.try_emplace(clip, 0);
    if (isNew) {
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, clip->ChannelCount() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                     clip->Samples().data(), static_cast<ALsizei>(clip->Samples().size_bytes()), clip->SampleRate());
    }
    return entry->second;
}

void SoundOutput::FreeFinishedChannels() {
    std::erase_if(_ringingOut, [this](Channel channel) {
        if (IsSounding(channel)) {
            return false;
        }
        // Stop changes only _channels, so it can run while _ringingOut is being filtered.
        Stop(channel);
        return true;
    });
}

}  // namespace switchback
