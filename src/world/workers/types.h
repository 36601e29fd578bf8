/*
 * Declares the function that registers this folder's worker components.
 */
#pragma once

namespace switchback {

class TypeRegistry;

void RegisterWorkerTypes(TypeRegistry& types);

}  // namespace switchback
