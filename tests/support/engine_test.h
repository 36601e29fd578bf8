#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/content.h"
#include "engine/device/device.h"
#include "engine/device/temporary_folder.h"
#include "engine/scene/engine.h"
#include "engine/scene/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/types.h"

namespace switchback {

/// Runs the real engine on a simulated device, with a fresh data directory and with tests/content laid over the
/// shipped content. A test fails when it leaves an error in the log that it has not taken with `TakeErrors`.
class EngineTest : public testing::Test {
protected:
    static constexpr float FrameSeconds = 1.0f / 60.0f;

    explicit EngineTest(void (*registerTypes)(TypeRegistry&) = RegisterEngineTypes);
    ~EngineTest() override;

    /// Stops the engine and starts a new one on the same data directory and clock, as a new process would.
    void Restart(const std::function<void(Device&, EngineOptions&)>& adjust = {});

    void Step(int frames = 1);
    void RunFor(float seconds);
    /// Steps until the condition holds; false when it has not after this much real time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 30);

    /// Builds a template from JSON text and places a copy, under the name that the text gives it.
    Ref<SceneObject> Build(std::string json, const Placement& placement = {});

    /// A new object with one component.
    template <class T>
    static Ref<T> Make(std::string name = "Object", const Ref<Transform>& parent = {}) {
        return SceneObject::Create(std::move(name), parent)->Attach<T>();
    }

    /// The errors and exceptions logged since the last call.
    std::vector<std::string> TakeErrors();
    /// The text of every message so far.
    const std::vector<std::string>& LogLines() const { return _logLines; }

    const std::string& DataDirectory() const { return _dataDirectory.Path(); }

private:
    void (*_registerTypes)(TypeRegistry&);
    TemporaryFolder _dataDirectory;
    std::vector<std::string> _logLines;
    std::vector<std::string> _errors;
    int _builtCount = 0;

    Object _logListener;
    std::unique_ptr<Engine> _engine;
};

}  // namespace switchback
