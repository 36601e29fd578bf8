/*
 * Keeps one engine alive between fuzz inputs, and on a restart replaces it with a new one on an
 * emptied folder. Exceptions that the engine logs instead of throwing reach a listener, which
 * stores the first until a target takes it.
 */
#include "fuzz/sandbox.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "app/types.h"
#include "engine/device/device.h"
#include "engine/scene/event.h"
#include "engine/scene/log.h"
#include "fuzz/targets.h"

namespace switchback {
namespace {

/// Waiting for the disk would take most of the time.
class UnflushedFileSystem : public DiskFileSystem {
public:
    void Flush(const std::string& /*path*/) override {}
};

/// libFuzzer has no place for state between inputs but a static.
std::optional<Sandbox>& Kept() {
    static std::optional<Sandbox> sandbox;
    return sandbox;
}

}  // namespace

Sandbox& Sandbox::Get() {
    // The sandbox has to stay where it is made, since the log listener holds its address.
    return Kept() ? *Kept() : Kept().emplace();
}

Sandbox::Sandbox() {
    Restart();
}

void Sandbox::Restart() {
    // The old engine has to end before the folder under it is removed.
    _engine.reset();
    std::filesystem::remove_all(_dataDirectory.Path());

    Device device = MakeSimulatedDevice(_dataDirectory.Path(), 1);
    // Replaced before the preferences are made, so that they write through the same unflushed
    // files.
    device.files = std::make_shared<UnflushedFileSystem>();
    device.preferences =
        std::make_shared<Preferences>(device.files, Path::Join(_dataDirectory.Path(), "preferences.json"));
    const EngineOptions options{.registerTypes = RegisterAllTypes,
                                .extraContentFolders = {TEST_CONTENT_FOLDER},
                                .printsLog = std::getenv("SWITCHBACK_PRINT_LOG") != nullptr};
    _engine = std::make_unique<Engine>(std::move(device), options);
    MessageLogged().Subscribe(_logListener, [this](const LogMessage& message) {
        // Later exceptions are passed over until `TakeException` has emptied the text.
        if (message.type == LogType::Exception && _firstException.empty()) {
            _firstException = message.text + "\n" + message.stackTrace;
        }
    });
}

void Sandbox::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        _engine->StepFrame(0.02f);
    }
}

std::string Sandbox::TakeException() {
    return std::exchange(_firstException, {});
}

bool IsAccepted(const std::function<void()>& read) {
    try {
        read();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void EndFuzzing() {
    Kept().reset();
}

}  // namespace switchback
