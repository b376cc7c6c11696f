#include "engine/render/window.h"

#include <dlfcn.h>
#include <link.h>

#include <optional>
#include <utility>

#include <SDL.h>
#include <SDL_syswm.h>
#include <fmt/core.h>

#include "engine/render/formats/surface.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

constexpr int kStencilBits = 8;
constexpr int kColorBits = 8;
constexpr int kSmallestWidth = 320;
constexpr int kSmallestHeight = 180;

[[noreturn]] void Fail(std::string_view what) { throw GraphicsError(fmt::format("{}: {}", what, SDL_GetError())); }

class VideoSubsystem {
public:
    explicit VideoSubsystem(bool isOffscreen) {
        if (isOffscreen) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            // Nobody pumps events, so a signal turned into one would never end the process.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        } else {
            // Left to choose, SDL falls back silently to a driver that shows nothing. SDL_VIDEODRIVER still overrides.
            SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
        }
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("No display");
    }
    VideoSubsystem(const VideoSubsystem&) = delete;
    VideoSubsystem& operator=(const VideoSubsystem&) = delete;

    ~VideoSubsystem() {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
};

void AskForContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, kColorBits);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);
}

// The graphics driver keeps some of what it allocates, and is unloaded with the video subsystem, after which the
// leak checker could neither see what held those blocks nor name the code that made them. Under the sanitizers,
// every library loaded so far stays loaded until the end.
void KeepLibrariesLoaded() {
#if defined(__SANITIZE_ADDRESS__)
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void*) {
            if (*library->dlpi_name != '\0') dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

int NoteFullscreenKey(void* wantsSwitch, SDL_Event* event) {
    if (event->type == SDL_KEYDOWN && event->key.keysym.sym == SDLK_F11 && event->key.repeat == 0) {
        *static_cast<bool*>(wantsSwitch) = true;
    }
    return 0;
}

// Without a window manager nobody makes the window cover the display when it asks to, yet SDL takes the display's size
// for the window's, and keeps it after the window leaves full screen: the window's size never changed, so no event
// tells SDL otherwise. The X server knows the size that the window really has.
std::optional<glm::ivec2> SizeOnTheXServer(SDL_Window* window) {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return std::nullopt;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(system.info.x11.display, system.info.x11.window, &attributes)) return std::nullopt;
    return glm::ivec2(attributes.width, attributes.height);
}

}  // namespace

struct Window::Native {
    explicit Native(bool isOffscreen) : video(isOffscreen) {}

    VideoSubsystem video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    bool wantsFullscreenSwitch = false;
    // From a switch to or from full screen until the X server agrees with SDL on the window's size.
    bool isSizeInDoubt = true;
};

Window::Window(const WindowOptions& options) : _native(std::make_unique<Native>(options.Offscreen)) {
    AskForContext();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.Fullscreen && !options.Offscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    _native->window.reset(SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                           options.Width, options.Height, flags));
    if (!_native->window) Fail("Cannot open a window");
    _native->context.reset(SDL_GL_CreateContext(_native->window.get()));
    if (!_native->context) Fail("OpenGL ES 3 is not available");
    KeepLibrariesLoaded();

    if (!options.Offscreen) {
        SDL_SetWindowMinimumSize(_native->window.get(), kSmallestWidth, kSmallestHeight);
        SDL_GL_SetSwapInterval(1);
    }
    SDL_AddEventWatch(NoteFullscreenKey, &_native->wantsFullscreenSwitch);
    SyncScreenSize();
}

Window::~Window() { SDL_DelEventWatch(NoteFullscreenKey, &_native->wantsFullscreenSwitch); }

void Window::SetIcon(const Bitmap& icon) { SDL_SetWindowIcon(_native->window.get(), ToSurface(icon).get()); }

bool Window::IsFullscreen() const { return (SDL_GetWindowFlags(_native->window.get()) & SDL_WINDOW_FULLSCREEN) != 0; }

void Window::SetFullscreen(bool fullscreen) {
    SDL_SetWindowFullscreen(_native->window.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    _native->isSizeInDoubt = true;
}

Vec2 Window::PixelsPerPoint() const {
    glm::ivec2 points;
    glm::ivec2 pixels;
    SDL_GetWindowSize(_native->window.get(), &points.x, &points.y);
    SDL_GL_GetDrawableSize(_native->window.get(), &pixels.x, &pixels.y);
    return Vec2(glm::max(pixels, 1)) / Vec2(glm::max(points, 1));
}

void Window::SyncScreenSize() {
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(_native->window.get(), &pixels.x, &pixels.y);
    if (_native->isSizeInDoubt) {
        const std::optional<glm::ivec2> real = SizeOnTheXServer(_native->window.get());
        _native->isSizeInDoubt = real && *real != pixels;
        pixels = real.value_or(pixels);
    }
    Screen::SetSize(pixels.x, pixels.y);
}

void Window::Present() {
    SDL_GL_SwapWindow(_native->window.get());
    if (std::exchange(_native->wantsFullscreenSwitch, false)) SetFullscreen(!IsFullscreen());
}

}  // namespace engine
