/*
 * Creates, replaces and drives the engine under a test and collects what it logs. Step advances it
 * by frames of fixed length, and RunFor and RunUntil turn seconds into such frames. Restart
 * subscribes the listener that fills the two message lists, TakeErrors empties the list of errors,
 * and the destructor fails the test over what is left in it.
 */
#include "support/engine_test.h"

#include <cstdlib>

#include "engine/scene/event.h"

namespace switchback {

EngineTest::EngineTest(void (*registerTypes)(TypeRegistry&)) : _registerTypes(registerTypes) {
    Restart();
}

EngineTest::~EngineTest() {
    // Destroyed before the check, so that errors logged during the shutdown count too.
    _engine.reset();
    EXPECT_THAT(_errors, testing::IsEmpty()) << "The test left errors in the log.";
}

void EngineTest::Restart(const std::function<void(Device&, EngineOptions&)>& adjust) {
    Device device = MakeSimulatedDevice(DataDirectory(), 1);
    // The constructor's call finds no engine yet. Later calls must fetch the clock before the
    // reset below, while its device still exists.
    if (_engine) {
        device.clock = CurrentDevice().clock;
    }
    _engine.reset();

    EngineOptions options{.registerTypes = _registerTypes,
                          .extraContentFolders = {TEST_CONTENT_FOLDER},
                          .printsLog = std::getenv("SWITCHBACK_PRINT_LOG") != nullptr};
    if (adjust) {
        adjust(device, options);
    }
    _engine = std::make_unique<Engine>(std::move(device), std::move(options));
    // Each new engine needs its own subscription. The lists are not cleared, so they cover all
    // runs of a test.
    MessageLogged().Subscribe(_logListener, [this](const LogMessage& message) {
        _logLines.push_back(message.text);
        if (message.type == LogType::Error || message.type == LogType::Exception) {
            _errors.push_back(message.text);
        }
    });
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        _engine->StepFrame(FrameSeconds);
    }
}

void EngineTest::RunFor(float seconds) {
    Step(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and once more after the last: 30 seconds
    // allow 1800 frames and 1801 tests.
    for (long framesLeft = std::lround(seconds / FrameSeconds); !condition(); --framesLeft) {
        if (framesLeft == 0) {
            return false;
        }
        Step();
    }
    return true;
}

Ref<SceneObject> EngineTest::Build(std::string json, const Placement& placement) {
    // A new path for each call keeps one built template from replacing another.
    const std::string path = fmt::format("built{}", ++_builtCount);
    Content::Provide(path + ".json", std::move(json));
    const Ref<SceneObject> original = Content::LoadTemplate(path);

    // Asleep while it is copied, so that its creation steps see the plain name.
    const bool isActive = original->IsActiveSelf();
    original->SetActive(false);
    const Ref<SceneObject> copy = MakeCopy(original, placement);
    copy->SetName(original->Name());
    copy->SetActive(isActive);
    return copy;
}

std::vector<std::string> EngineTest::TakeErrors() {
    return std::exchange(_errors, {});
}

}  // namespace switchback
