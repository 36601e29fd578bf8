/*
 * Adds the audio listener and source components to the type registry it is handed.
 */
#include "engine/types.h"

#include "engine/assets/type_registry.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"

namespace switchback {

void RegisterAudioTypes(TypeRegistry& types) {
    types.Add<AudioListener>();
    types.Add<AudioSource>();
}

}  // namespace switchback
