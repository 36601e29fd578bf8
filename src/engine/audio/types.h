/*
 * Declares the audio registration, naming TypeRegistry without including its header.
 */
#pragma once

namespace switchback {

class TypeRegistry;

void RegisterAudioTypes(TypeRegistry& types);

}  // namespace switchback
