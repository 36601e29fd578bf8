/*
 * Lets tests check what was drawn by comparing colors in a captured screen. AddFlatCamera sets up
 * a square screen and a camera that sees ten by ten world units around the origin. Snapshot::At
 * counts on that view, while AtWorld asks the main camera. A snapshot keeps the screen of the
 * moment it was constructed, so later frames need a new one.
 */
#include "support/pixels.h"

#include "engine/assets/content.h"
#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"

namespace switchback {

namespace {

constexpr int ScreenSide = 100;
// Must equal the orthographicSize in AddFlatCamera, or At would read the wrong pixels.
constexpr float HalfView = 5.0f;

bool IsNear(const Color& a, const Color& b, float tolerance) {
    // Alpha is left out, and the channel that differs most decides.
    const Vector3 difference = Abs(a.Rgb() - b.Rgb());
    return std::max({difference.x, difference.y, difference.z}) <= tolerance;
}

MATCHER_P2(ShowsColor, expected, tolerance, "shows " + FormatHexColor(expected)) {
    *result_listener << "but it is " << FormatHexColor(arg);
    return IsNear(arg, expected, tolerance);
}

}  // namespace

std::string FormatHexColor(Color color) {
    constexpr std::string_view Digits = "0123456789ABCDEF";
    std::string text = "#";
    for (const float channel : {color.r, color.g, color.b, color.a}) {
        // A channel of 0.5 gives 127.5 + 0.5 = 128, written as "80". Values outside the range are
        // held at 0 or 255.
        const auto level = SaturateToInt<std::uint8_t>(channel * 255.0f + 0.5f);
        text += Digits[level / 16];
        text += Digits[level % 16];
    }
    return text;
}

void AddFlatCamera() {
    CurrentDevice().screen.width = ScreenSide;
    CurrentDevice().screen.height = ScreenSide;
    Content::Provide("flat_camera.json", R"({"position": [0, 0, -10],
        "Camera": {"isMain": true, "isOrthographic": true, "orthographicSize": 5, "backgroundColor": "#000000"}})");
    MakeCopy(Content::LoadTemplate("flat_camera"));
}

Snapshot::Snapshot() : _pixels(CaptureScreen()) {}

Color Snapshot::At(float x, float y) const {
    // Shifts -5..5 to 0..10, scales that to 0..1 and then to pixels: x = 2 on 100 pixels gives 7 /
    // 10 * 100 = 70.
    const Vector2 pixel = (Vector2(x, y) + HalfView) / (2.0f * HalfView) * Vector2(_pixels->Width(), _pixels->Height());
    return _pixels->Pixel(FloorToInt(pixel.x), FloorToInt(pixel.y));
}

Color Snapshot::AtWorld(Vector3 point) const {
    // Uses the camera as it is now, so it must not have moved since the capture.
    const Vector3 pixel = Camera::Main()->WorldToScreenPoint(point);
    return _pixels->Pixel(FloorToInt(pixel.x), FloorToInt(pixel.y));
}

int Snapshot::Count(const Color& color) const {
    int count = 0;
    for (int y = 0; y < _pixels->Height(); ++y) {
        for (int x = 0; x < _pixels->Width(); ++x) {
            count += IsNear(_pixels->Pixel(x, y), color, 0.03f) ? 1 : 0;
        }
    }
    return count;
}

testing::Matcher<Color> Shows(const Color& expected, float tolerance) {
    return ShowsColor(expected, tolerance);
}

}  // namespace switchback
