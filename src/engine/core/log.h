#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <fmt/core.h>

// The debug log. Cheap enough to write to in every frame, and safe from any thread.
namespace engine::Log {

enum class Level { Info, Warning, Error };

struct Line {
    Log::Level Level;
    std::string Text;
};

struct Options {
    // None: no file. It is buffered, and its size is capped.
    std::filesystem::path File{};
    // Also write to the terminal.
    bool Verbose = false;
    // Keep the most recent lines for TakeLines.
    bool KeepLines = false;
};

void Open(const Options& options);
void Flush();
void Close();
// The kept lines since the last call.
std::vector<Line> TakeLines();

void Write(Level level, fmt::string_view format, fmt::format_args args);

template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, format, fmt::make_format_args(args...));
}

template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, format, fmt::make_format_args(args...));
}

template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, format, fmt::make_format_args(args...));
}

}  // namespace engine::Log
