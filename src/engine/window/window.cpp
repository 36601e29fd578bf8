/*
 * Opens an SDL window with an OpenGL ES 3.0 context and drives an engine in it. Library, window
 * and context are built in that order, as each needs the one before, and the members go in
 * reverse. Equip fills in a device, and Connect starts drawing and sound. Run then repeats the
 * same round: handle events, step the engine, show the frame, sleep until the next. Pausing goes
 * through one helper, so that touches, sound and engine change together.
 */
#include "engine/window/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/audio/sound_system.h"
#include "engine/device/device.h"
#include "engine/input/touch_input.h"
#include "engine/render/gl/frame_painter.h"
#include "engine/scene/engine.h"
#include "engine/scene/errors.h"
#include "engine/window/desktop_devices.h"
#include "engine/window/frame_pacer.h"
#include "engine/window/pointer_events.h"

namespace switchback {

namespace {

constexpr int MinimumSide = 180;
constexpr int HardwareSamples = 4;
constexpr int PausedWaitMilliseconds = 100;

// Owns the GL context made for a window. It cannot be copied, because two owners would delete the
// same context twice.
class WindowContext : public GlContext {
public:
    explicit WindowContext(SDL_Window* window) : _context(SDL_GL_CreateContext(window)) {
        // A throw here skips the destructor, so only a context that exists is deleted. The window
        // opened just before is closed by its own pointer.
        if (!_context) {
            throw Error(fmt::format("OpenGL ES 3.0 is not available: {}", SDL_GetError()));
        }
    }

    WindowContext(const WindowContext&) = delete;
    WindowContext& operator=(const WindowContext&) = delete;
    ~WindowContext() override { SDL_GL_DeleteContext(_context); }

private:
    SDL_GLContext _context;
};

/// Without a display, SDL falls back on drivers that show nothing. They count only when the user asked for one.
bool HasDisplay() {
    // SDL gives null here until its video part has started, and a string_view cannot be made from
    // null, so a Library must exist first.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver != "offscreen" && driver != "dummy") || SDL_getenv("SDL_VIDEODRIVER") != nullptr;
}

// Finds out by making a context and dropping it at once; an Error is simply the answer no. It is
// asked before SDL_Init, while the hint that depends on it is being chosen.
bool HasGlDriver() {
    try {
        MakeOffscreenContext();
        return true;
    } catch (const Error&) {
        return false;
    }
}

SDL_Window* OpenWindow(const std::string& title) {
    if (!HasDisplay()) {
        throw Error("There is no display to open a window on.");
    }
    PrepareAllocatorForDrawing();
    // SDL reads these attributes while it creates the window and the context, so they have to be
    // set before SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // Frames are drawn into a texture, and only copied to the window.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Window::InitialWidth,
                         Window::InitialHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        throw Error(fmt::format("A window with OpenGL ES 3.0 could not be opened: {}", SDL_GetError()));
    }
    SDL_SetWindowMinimumSize(window, MinimumSide, MinimumSide);
    return window;
}

void SetPaused(Engine& engine, bool isPaused) {
    // HandleEvents drops pointer events during a pause, so the release of a finger held now would
    // never arrive. Cancelling ends the touch instead.
    if (isPaused) {
        TouchInput::Get().CancelAll();
    }
    SoundSystem::Get().SetPaused(isPaused);
    engine.SetPaused(isPaused);
}

void HandleWindowEvent(Engine& engine, const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            SetPaused(engine, true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            SetPaused(engine, false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            engine.SetFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The release of whatever is held now would go to another window.
            TouchInput::Get().CancelAll();
            engine.SetFocus(false);
            break;
        default:
            break;
    }
}

}  // namespace

Window::Library::Library() {
    // A touch and the mouse each stay what they are, rather than also posing as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // GLX shows frames faster than EGL does, but without a driver it ends the process before we can say why.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, HasGlDriver() ? "0" : "1");
    // SDL leaves an ignored signal alone, and a script starts its background jobs with this one ignored.
    std::signal(SIGINT, SIG_DFL);
    // SDL installs its signal handlers in here, so SIGINT must have its default action back before
    // this call.
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw Error(fmt::format("There is no display to open a window on: {}", SDL_GetError()));
    }
    // Rumble is a nicety: the game runs without.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

Window::Library::~Library() {
    SDL_Quit();
}

Window::Window(const std::string& title)
    : _window(OpenWindow(title), SDL_DestroyWindow), _context(std::make_shared<WindowContext>(_window.get())) {
    // This acts on the current context, which SDL_GL_CreateContext has just set. Where the driver
    // refuses to wait for the display, the sleep in Run still spaces the frames.
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() = default;

void Window::Equip(Device& device) const {
    Measure(device.screen);
    device.clipboard = MakeDesktopClipboard();
    device.vibrator = MakeControllerVibrator();
}

void Window::Connect() const {
    // A software driver works out every sample on the processor, so it gets 1 instead of 4.
    FramePainter::Start(_context,
                        {.samples = FramePainter::IsSoftwareDriver() ? 1 : HardwareSamples, .drawsEveryFrame = true});
    SoundSystem::Get().SetOutput(SoundOutput::OpenSpeakers());
}

void Window::Run(Engine& engine) {
    // Held by reference, so that a refresh rate measured in HandleEvents reaches the pacer in the
    // same round.
    const Device& device = engine.GetDevice();
    FramePacer pacer(FramePacer::Clock::now());
    while (HandleEvents(engine)) {
        if (engine.IsPaused()) {
            // With null, SDL leaves the event in the queue for HandleEvents. A restored window
            // thus wakes the loop at once, and otherwise it looks again after 100 ms.
            SDL_WaitEventTimeout(nullptr, PausedWaitMilliseconds);
            // A new pacer starts from now, so that the time spent paused does not count towards
            // the next frame.
            pacer = FramePacer(FramePacer::Clock::now());
            continue;
        }
        engine.StepFrame(pacer.BeginFrame(FramePacer::Clock::now(), device.display, device.screen.refreshRate));
        Present();
        std::this_thread::sleep_until(pacer.NextFrameTime());
    }
    engine.Quit();
}

bool Window::HandleEvents(Engine& engine) {
    if (engine.IsQuitRequested()) {
        return false;
    }
    Screen& screen = engine.GetDevice().screen;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        // SDL also turns SIGINT and SIGTERM into this event. A phone pauses an application before it ends it.
        if (event.type == SDL_QUIT) {
            SetPaused(engine, true);
            return false;
        }
        if (event.type == SDL_WINDOWEVENT) {
            // A window event can mean a new size or a move to another display, so the screen is
            // measured before the event is acted on, and an engine that resumes finds current
            // numbers.
            Measure(screen);
            HandleWindowEvent(engine, event.window);
        } else if (!engine.IsPaused()) {
            Vector2Int windowSize;
            SDL_GetWindowSize(_window.get(), &windowSize.x, &windowSize.y);
            ForwardPointerEvent(event, windowSize, screen, TouchInput::Get());
        }
    }
    return true;
}

void Window::Measure(Screen& screen) const {
    Vector2Int size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    // These are pixels, not desktop units: at double density a window of 540 by 960 gives 1080 by
    // 1920. The floor of 1 keeps a size of zero from reaching code that divides by it.
    screen.width = std::max(size.x, 1);
    screen.height = std::max(size.y, 1);

    SDL_DisplayMode mode{};
    // SDL reports a rate of 0 when it does not know it. Then, as when the call fails, the previous
    // rate stays.
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode) == 0 && mode.refresh_rate > 0) {
        screen.refreshRate = mode.refresh_rate;
    }
}

void Window::Present() const {
    // Without a painter there is no picture to copy, but the buffers are still swapped.
    if (const FramePainter* painter = FramePainter::Find()) {
        painter->CopyToWindow();
    }
    SDL_GL_SwapWindow(_window.get());
}

}  // namespace switchback
