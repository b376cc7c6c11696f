/*
 * Sends each message to an optional spdlog logger and an optional in-memory queue, both held in
 * one Output behind one mutex. Open replaces the whole setup, Write feeds it from any thread, and
 * TakeLines empties the queue. Until Open has run, messages go nowhere.
 */
#include "engine/core/log.h"

#include <deque>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace engine::Log {
namespace {

// 2 MiB for each file; with one older file kept, the log takes about 4 MiB at most.
constexpr std::size_t kMaxFileBytes = 2 << 20;
constexpr std::size_t kOlderFiles = 1;
constexpr std::size_t kMaxKeptLines = 20000;

struct Output {
    std::mutex mutex;
    std::unique_ptr<spdlog::logger> logger;
    bool keepLines = false;
    std::deque<Line> lines;
};

Output& TheOutput() {
    static Output output;
    return output;
}

spdlog::level::level_enum ToSpdlog(Level level) {
    if (level == Level::Info) return spdlog::level::info;
    return level == Level::Warning ? spdlog::level::warn : spdlog::level::err;
}

std::vector<spdlog::sink_ptr> MakeSinks(const Options& options) {
    std::vector<spdlog::sink_ptr> sinks;
    // The _st sinks do no locking of their own. They rely on Output's mutex, so the logger must
    // not be used without holding it.
    if (options.Verbose) sinks.push_back(std::make_shared<spdlog::sinks::stderr_sink_st>());
    if (options.File.empty()) return sinks;
    try {
        sinks.push_back(
            std::make_shared<spdlog::sinks::rotating_file_sink_st>(options.File.string(), kMaxFileBytes, kOlderFiles));
    } catch (const spdlog::spdlog_ex&) {
        // Whoever chose the folder reports that it cannot be written; the game runs without a log file.
    }
    return sinks;
}

}  // namespace

void Open(const Options& options) {
    const std::vector<spdlog::sink_ptr> sinks = MakeSinks(options);
    Output& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    output.keepLines = options.KeepLines;
    output.lines.clear();
    output.logger.reset();
    if (sinks.empty()) return;
    output.logger = std::make_unique<spdlog::logger>("game", sinks.begin(), sinks.end());
    output.logger->set_pattern("%H:%M:%S.%e %L %v");
    // Replaces spdlog's default handler, which prints to stderr, so a failed write stays silent.
    output.logger->set_error_handler([](const std::string&) {});
}

void Flush() {
    Output& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    if (output.logger) output.logger->flush();
}

// Empty options leave no sinks, which drops the logger and also discards the kept lines: call
// TakeLines first if they matter.
void Close() { Open({}); }

std::vector<Line> TakeLines() {
    Output& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    std::vector<Line> lines(std::move_iterator(output.lines.begin()), std::move_iterator(output.lines.end()));
    output.lines.clear();
    return lines;
}

void Write(Level level, fmt::string_view format, fmt::format_args args) {
    fmt::memory_buffer buffer;
    // Formatting comes before the lock, so threads wait for each other only while a finished line
    // is stored.
    fmt::vformat_to(fmt::appender(buffer), format, args);
    const spdlog::string_view_t text(buffer.data(), buffer.size());

    Output& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    if (output.logger) output.logger->log(ToSpdlog(level), text);
    if (!output.keepLines) return;
    // Drops the oldest line before adding one, so the queue never exceeds its limit.
    if (output.lines.size() == kMaxKeptLines) output.lines.pop_front();
    output.lines.push_back({level, std::string(text.data(), text.size())});
}

}  // namespace engine::Log
