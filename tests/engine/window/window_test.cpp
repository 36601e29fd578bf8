/*
 * Runs the engine behind a real SDL window without a display and checks what reaches the game.
 * Tests push SDL events, let the window handle them and step the engine, then look at the touches
 * or at a component that logs its callbacks. Other tests let the window's own loop run until a
 * signal or the game ends it. The frame pacer is tested alone, with made-up clock times.
 */
#include "engine/window/window.h"

#include <SDL2/SDL.h>

#include <csignal>

#include "engine/input/touch_input.h"
#include "engine/window/frame_pacer.h"
#include "support/engine_test.h"

namespace switchback {

namespace {

using testing::ElementsAre;

// Records pause, resume and quit in the order they arrive. The frame hook starts as an empty
// lambda because calling an unset std::function would throw.
struct Witness : Component {
    void OnFrame() override { onFrame(); }
    void OnPause(bool isPaused) override { heard.emplace_back(isPaused ? "pause" : "resume"); }
    void OnQuit() override { heard.emplace_back("quit"); }

    std::function<void()> onFrame = [] {};
    std::vector<std::string> heard;
};

/// A real window on SDL's driver that needs no display. The base class keeps it open for longer than the engine runs.
struct HiddenWindow {
    HiddenWindow() {
        // Both variables must be set before the window is created, because SDL picks its video
        // driver when it is initialised. That is why the window is an optional and gets filled
        // last.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        // As in a background job of a script.
        std::signal(SIGINT, SIG_IGN);
        window.emplace("Test");
    }

    std::optional<Window> window;
};

class WindowTest : protected HiddenWindow, public EngineTest {
protected:
    WindowTest() {
        // The base class has already started an engine, so it is started again with the window's
        // device in place.
        Restart([this](Device& device, EngineOptions&) { window->Equip(device); });
    }

    std::span<const Touch> TouchesAfter(std::initializer_list<SDL_Event> events) {
        // Copied because SDL_PushEvent takes a pointer to a mutable event, while the elements of
        // the list are const.
        for (SDL_Event event : events) {
            SDL_PushEvent(&event);
        }
        EXPECT_TRUE(window->HandleEvents(Engine::Current()));
        Step();
        // A view and not a copy, so check it before stepping again.
        return TouchInput::Get().Touches();
    }

    static SDL_Event Button(SDL_EventType type, Uint8 button, int x, int y) {
        return {.button = {.type = type, .button = button, .x = x, .y = y}};
    }

    static SDL_Event Finger(SDL_FingerID finger, float x, float y) {
        return {.tfinger = {.type = SDL_FINGERDOWN, .fingerId = finger, .x = x, .y = y}};
    }

    static SDL_Event F1(SDL_EventType type) { return {.key = {.type = type, .keysym = {.sym = SDLK_F1}}}; }
    static SDL_Event Change(SDL_WindowEventID what) {
        return {.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}};
    }
};

TEST_F(WindowTest, TheMouseFingersAndF1BecomeTouchesFromTheBottomLeft) {
    EXPECT_TRUE(TouchesAfter({Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1)}).empty());

    const auto both = TouchesAfter({Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 60), Finger(0, 0.5f, 0.75f)});
    ASSERT_EQ(both.size(), 2);
    // SDL counts mouse pixels from the top, so 60 becomes 960 - 60 = 900. Fingers come as
    // fractions of the window, also from the top: 0.75 becomes 0.25 * 960 = 240.
    EXPECT_LT(Distance(both[0].position, Vector2(100, 900)), 1);
    EXPECT_EQ(both[1].position, Vector2(270, 240));

    // F1 adds four touches to the two already held.
    EXPECT_EQ(TouchesAfter({F1(SDL_KEYDOWN)}).size(), 6);
    TouchesAfter({F1(SDL_KEYUP), Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 60)});
    // Ended touches are still listed in the step that ends them, so it takes another step to see
    // that only the finger is left.
    EXPECT_EQ(TouchesAfter({}).size(), 1);
}

TEST_F(WindowTest, MinimisingPausesAndLetsNoInputThrough) {
    const auto witness = Make<Witness>();
    TouchesAfter({Finger(1, 0.5f, 0.5f)});
    const long frame = Time::FrameCount();
    TouchesAfter({Change(SDL_WINDOWEVENT_MINIMIZED), Finger(2, 0.5f, 0.5f)});
    // The helper did step the engine, but a minimised window must not let a frame pass.
    EXPECT_EQ(Time::FrameCount(), frame);

    // Neither the finger held before the pause nor the one that came down during it may still
    // count as held.
    EXPECT_TRUE(std::ranges::none_of(TouchesAfter({Change(SDL_WINDOWEVENT_RESTORED)}), &Touch::IsHeld));
    EXPECT_THAT(witness->heard, ElementsAre("pause", "resume"));
}

struct SignalTest : WindowTest, testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Signals, SignalTest, testing::Values(SIGINT, SIGTERM));

TEST_P(SignalTest, PausesBeforeItQuits) {
    window->Connect();
    // HiddenWindow had SIGINT ignored, so that case passes only if the window puts its own
    // handling in place.
    const auto witness = Make<Witness>();
    // Raised in the middle of a frame. GetParam is static, so the lambda needs no capture.
    witness->onFrame = [] { std::raise(GetParam()); };
    window->Run(Engine::Current());
    EXPECT_THAT(witness->heard, ElementsAre("pause", "quit"));
}

TEST_F(WindowTest, TheGamesOwnQuitDoesNotPause) {
    const auto witness = Make<Witness>();
    witness->onFrame = [] { Engine::Current().RequestQuit(); };
    window->Run(Engine::Current());
    // Run returns by itself after the request, and quitting is the only thing the component hears.
    EXPECT_THAT(witness->heard, ElementsAre("quit"));
}

TEST(FramePacerTest, FramesNeverComeFasterThanTheDisplayOrTheTarget) {
    struct Case {
        int targetFrameRate;
        int verticalSyncCount;
        double framesASecond;
    };
    // The display runs at 60. A target of 300 is capped to that, and -1 sets no target. With
    // vertical sync on, the target of 45 is ignored and the count divides the display rate, so 2
    // gives 30.
    for (const Case& test : {Case{300, 0, 60}, Case{45, 0, 45}, Case{-1, 0, 60}, Case{45, 1, 60}, Case{-1, 2, 30}}) {
        const DisplaySettings display{.targetFrameRate = test.targetFrameRate,
                                      .verticalSyncCount = test.verticalSyncCount};
        FramePacer pacer({});
        // Also after a frame that took a whole second.
        const FramePacer::Clock::time_point late{std::chrono::seconds(1)};
        EXPECT_FLOAT_EQ(pacer.BeginFrame(late, display, 60), 1);
        // The next frame is due one interval after the late one, so the lost second is not made up
        // with a burst of fast frames.
        EXPECT_NEAR(1 / std::chrono::duration<double>(pacer.NextFrameTime() - late).count(), test.framesASecond, 0.01);
    }
}

}  // namespace

}  // namespace switchback
