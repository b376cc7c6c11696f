#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace engine {

// No display, or no OpenGL ES 3. The message is one line for the player.
class GraphicsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string Title;
    int Width = 1600;
    int Height = 900;
    bool Fullscreen = false;
    // Never shown, and needs no display: for tests and pictures.
    bool Offscreen = false;
};

// A resizable, high-DPI window with an OpenGL ES 3 context. Make it after the Application, and one at a time. It leaves
// events in their queue, but sees F11 as they are pumped, and switches full screen by itself in the next Present.
class Window {
public:
    // Throws a GraphicsError.
    explicit Window(const WindowOptions& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    void SetIcon(const Bitmap& icon);
    bool IsFullscreen() const;
    void SetFullscreen(bool fullscreen);
    // Mouse events come in points, the picture is in pixels.
    Vec2 PixelsPerPoint() const;
    // Makes the Screen's size that of the window. Call it after pumping events.
    void SyncScreenSize();
    // Shows what the Renderer drew. Waits for the display where it can, so it is no frame limiter.
    void Present();

private:
    struct Native;

    std::unique_ptr<Native> _native;
};

}  // namespace engine
