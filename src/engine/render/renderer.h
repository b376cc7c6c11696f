#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/bitmap.h"

namespace engine {

class Window;

struct DrawOptions {
    // Also show the colliders, and what the components draw in OnDrawGizmos.
    bool Gizmos = false;
};

struct DrawStats {
    int DrawCalls = 0;
    int Quads = 0;
};

// Draws the scene into a window, which must outlive it. The only part of the engine that needs a graphics context.
class Renderer {
public:
    // Throws an AssetError when a shader is missing or malformed.
    explicit Renderer(Window& window);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    // The post effects, the cameras, then every system's overlay, at the Screen's size. Call it as a frame's Draw, or
    // between two frames; it changes nothing in the scene.
    DrawStats Draw(const DrawOptions& options = {});
    // What Draw drew, until the window presents it.
    Bitmap Capture();

private:
    class Frame;

    std::unique_ptr<Frame> _frame;
};

// Throws a runtime_error that names the file when it cannot be written.
void SavePng(const Bitmap& picture, const std::filesystem::path& file);

}  // namespace engine
