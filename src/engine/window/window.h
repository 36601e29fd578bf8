#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace switchback {

class Engine;
class GlContext;
struct Device;
struct Screen;

/// The resizable portrait window that stands for the phone's screen. It must outlive the engine that runs in it.
class Window {
public:
    static constexpr int InitialWidth = 540;
    static constexpr int InitialHeight = 960;

    /// Throws, with words meant for the user, when there is no display or no OpenGL ES 3.0.
    explicit Window(const std::string& title);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Gives a device this window's screen, the desktop's clipboard and the rumble of a game controller.
    void Equip(Device& device) const;

    /// Gives the running engine graphics and, where there is a sound device, sound.
    void Connect() const;

    /// Steps and shows frames until the window is closed, the process is asked to end, or the game quits.
    void Run(Engine& engine);

    /// Passes on what the user and the desktop have done since the last call. False when it is time to stop.
    bool HandleEvents(Engine& engine);

private:
    /// Keeps the window system's library running.
    struct Library {
        Library();
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
        ~Library();
    };

    void Measure(Screen& screen) const;
    void Present() const;

    Library _library;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::shared_ptr<GlContext> _context;
};

}  // namespace switchback
