/*
 * Shows each gesture clip to the field visitor under a string key. The keys are separate from the
 * member names, so renaming a member leaves its key as it was, and a new gesture needs its own
 * line here to be visited.
 */
#include "world/characters/character_emotes.h"

#include "engine/animator/animation_clip.h"
#include "engine/assets/fields.h"

namespace switchback {

void CharacterEmotes::Fields(FieldVisitor& field) {
    field("Idle", Idle);
    field("Exclamation01", Exclamation01);
    field("Exclamation02", Exclamation02);
    field("Exclamation03", Exclamation03);
    field("Question01", Question01);
    field("Question02", Question02);
    field("Talk01", Talk01);
    field("Talk02", Talk02);
    field("Talk03", Talk03);
    field("Cheer01", Cheer01);
    field("Cheer02", Cheer02);
    field("Clap01", Clap01);
    field("Clap02", Clap02);
    field("HandWave01", HandWave01);
    field("HandWave02", HandWave02);
    field("Horror01", Horror01);
    field("Thankful01", Thankful01);
    field("Thinking01", Thinking01);
}

}  // namespace switchback
