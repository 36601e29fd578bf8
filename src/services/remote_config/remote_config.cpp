/*
 * Polls `IsReady` in a routine started by `Initialize` and then raises an event that belongs to
 * the engine, not to one config object.
 */
#include "services/remote_config/remote_config.h"

#include "engine/scene/per_engine.h"

namespace switchback {
namespace {

struct RemoteConfigEvents {
    Event<> ready;
};

}  // namespace

Event<>& RemoteConfig::Ready() {
    return PerEngine<RemoteConfigEvents>().ready;
}

void RemoteConfig::Initialize() {
    StartRoutine(AnnounceWhenReady());
}

Routine RemoteConfig::AnnounceWhenReady() {
    co_await Until([this] { return IsReady(); });
    Log("Ready");
    Ready().Raise();
}

}  // namespace switchback
