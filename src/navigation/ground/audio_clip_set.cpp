/*
 * Reads a set from a list in content; the assignment keeps the set's identity.
 */
#include "navigation/ground/audio_clip_set.h"

#include "engine/assets/fields.h"
#include "engine/audio/audio_clip.h"

namespace switchback {

void ReadField(AudioClipSet& set, const FieldReader& reader) {
    set = AudioClipSet(reader.As<AudioClipSet::List>());
}

}  // namespace switchback
