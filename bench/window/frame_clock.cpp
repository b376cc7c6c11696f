// Loaded into the game by bench/window/measure: writes the wall-clock time, in nanoseconds, at which each frame was
// handed to the display, one a line, to the file named by FRAME_CLOCK_FILE.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

int OpenClockFile() {
    const char* path = std::getenv("FRAME_CLOCK_FILE");
    return path ? open(path, O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0644) : -1;
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(void* window) {
    using Swap = void (*)(void*);
    static const auto swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static const int file = OpenClockFile();
    swap(window);
    if (file < 0) return;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    char line[32];
    const int length =
        std::snprintf(line, sizeof(line), "%lld%09ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec);
    if (write(file, line, length) != length) return;
}
