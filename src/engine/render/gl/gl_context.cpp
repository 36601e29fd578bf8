/*
 * Creates an OpenGL ES context that draws without a window or surface, and tunes the C allocator
 * before doing so. Constructing the context makes it current on the calling thread and destroying
 * it releases it, so GL calls belong between the two, on that thread. The allocator settings hold
 * for the whole process.
 */
#include "engine/render/gl/gl_context.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/format.h>
#include <malloc.h>

#include <array>

#include "engine/scene/errors.h"

namespace switchback {

namespace {

class OffscreenContext : public GlContext {
public:
    // The display is never terminated: loading the driver again would cost every later context a tenth of a second.
    OffscreenContext() : _display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
        constexpr std::array<EGLint, 3> Attributes{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        if (eglInitialize(_display, nullptr, nullptr) == EGL_TRUE && eglBindAPI(EGL_OPENGL_ES_API) == EGL_TRUE) {
            _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, Attributes.data());
        }
        // A failed initialize or bind leaves _context at EGL_NO_CONTEXT, so this check covers the
        // steps above as well.
        if (_context == EGL_NO_CONTEXT ||
            eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context) != EGL_TRUE) {
            throw Error(fmt::format("OpenGL ES 3.0 is not available offscreen (EGL error {:#x}).", eglGetError()));
        }
    }

    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    ~OffscreenContext() override {
        // EGL puts off destroying a context that is still current, so it is released first.
        eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(_display, _context);
    }

private:
    EGLDisplay _display;
    EGLContext _context = EGL_NO_CONTEXT;
};

}  // namespace

std::shared_ptr<GlContext> MakeOffscreenContext() {
    PrepareAllocatorForDrawing();
    return std::make_shared<OffscreenContext>();
}

void PrepareAllocatorForDrawing() {
    constexpr int Mebibyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 128 * Mebibyte);
    mallopt(M_TOP_PAD, 16 * Mebibyte);
    // Blocks below 32 MiB come from the heap; a mapped block would go back to the system at every
    // free.
    mallopt(M_MMAP_THRESHOLD, 32 * Mebibyte);
}

}  // namespace switchback
