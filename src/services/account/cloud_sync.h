#pragma once

#include "engine/routines/task.h"
#include "services/service.h"

namespace switchback {

class GameProfile;

/// Keeps the save profile in the cloud.
class CloudSync : public Service<CloudSync> {
public:
    using Service::Initialize;

    virtual Task<> Initialize(const GameProfile& profile) = 0;
    virtual Task<> Send() = 0;
    virtual Task<> Sync() = 0;
};

/// Only logs what it would do: nothing is stored or sent.
class DummyCloudSync : public CloudSync {
public:
    using CloudSync::Initialize;

    Task<> Initialize(const GameProfile& /*profile*/) override { return Pretend("Initializing...", "Initialized"); }
    Task<> Send() override { return Pretend("Sending...", "Sent"); }
    Task<> Sync() override { return Pretend("Receiving...", "Received"); }

private:
    Task<> Pretend(std::string beginning, std::string end);
};

}  // namespace switchback
