#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <filesystem>
#include <thread>

#include "engine/device/temporary_folder.h"
#include "play/process.h"

namespace switchback {
namespace {

using namespace std::chrono_literals;
using Picture = std::vector<unsigned long>;

/// The real program in a real window, on a display of its own.
class RealWindowTest : public testing::Test {
protected:
    static constexpr int Width = 540;
    static constexpr int Height = 960;

    void SetUp() override {
        ASSERT_TRUE(_connection) << "Xvfb did not start.";
        // The log-in takes a few seconds, by which time the level has loaded.
        for (std::string line; !line.ends_with("Logged In");) {
            line = game.ReadLine();
            ASSERT_FALSE(line.empty()) << "The game ended while loading.";
        }
        _window = std::stoul(Xdotool("search --name '^Switchback$'"));
    }

    void Drag(int towardsX) const {
        Xdotool(
            fmt::format("mousemove --window {0} 270 700 mousedown 1 sleep 0.3 mousemove --window {0} {1} 700 "
                        "sleep 0.8 mouseup 1",
                        _window, towardsX));
    }

    /// The share of the picture that changes during an action.
    double ChangeDuring(const std::function<void()>& action) const {
        const Picture before = Capture();
        action();
        const Picture after = Capture();
        return std::transform_reduce(before.begin(), before.end(), after.begin(), 0.0, std::plus(),
                                     std::not_equal_to()) /
               static_cast<double>(before.size());
    }

    /// What a window manager sends for a click on the close button.
    void Close() const {
        XEvent event{.xclient = {.type = ClientMessage,
                                 .window = _window,
                                 .message_type = XInternAtom(_connection.get(), "WM_PROTOCOLS", False),
                                 .format = 32}};
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(_connection.get(), "WM_DELETE_WINDOW", False));
        XSendEvent(_connection.get(), _window, False, NoEventMask, &event);
        XFlush(_connection.get());
    }

    bool HasSave() const {
        const std::filesystem::directory_iterator files(_home.Path() + "/switchback");
        return std::any_of(begin(files), end(files),
                           [](const auto& file) { return file.path().filename().string().starts_with("profile_"); });
    }

private:
    std::string Xdotool(const std::string& commands) const {
        Process xdotool(fmt::format("DISPLAY={} xdotool {}", _display, commands));
        std::string answer = xdotool.ReadLine();
        EXPECT_EQ(xdotool.Wait(), 0) << commands;
        return answer;
    }

    /// A sample of the pixels, in coarse colours so that a shimmer is no change.
    Picture Capture() const {
        XImage* image = XGetImage(_connection.get(), _window, 0, 0, Width, Height, AllPlanes, ZPixmap);
        Picture picture;
        for (int i = 0; i < Width * Height; i += 97) {
            picture.push_back(XGetPixel(image, i % Width, i / Width) & 0xe0e0e0);
        }
        XDestroyImage(image);
        return picture;
    }

    TemporaryFolder _home;
    Process _server{"Xvfb -displayfd 1 -screen 0 1280x1200x24 2>/dev/null"};
    std::string _display = ":" + _server.ReadLine();
    std::unique_ptr<Display, int (*)(Display*)> _connection{XOpenDisplay(_display.c_str()), XCloseDisplay};
    ::Window _window = 0;

protected:
    Process game{fmt::format("DISPLAY={} SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null XDG_DATA_HOME={} {} 2>&1", _display,
                             _home.Path(), Program("switchback"))};
};

TEST_F(RealWindowTest, DraggingTheMouseWalksAndClosingTheWindowSaves) {
    // The boot screen and the opening pan also change the picture, but not in step with the mouse three times over.
    int dragsAnswered = 0;
    for (int attempt = 0; attempt < 40 && dragsAnswered < 3; ++attempt) {
        std::this_thread::sleep_for(700ms);
        const double atRest = ChangeDuring([] { std::this_thread::sleep_for(1s); });
        const double dragging = ChangeDuring([&] { Drag(attempt % 2 == 0 ? 400 : 140); });
        dragsAnswered = dragging > atRest + 0.2 ? dragsAnswered + 1 : 0;
    }
    EXPECT_EQ(dragsAnswered, 3);

    Close();
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_TRUE(HasSave());
}

TEST_F(RealWindowTest, AnInterruptSavesToo) {
    game.Signal(SIGINT);
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_TRUE(HasSave());
}

}  // namespace
}  // namespace switchback
