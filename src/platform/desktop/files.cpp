/*
 * Writes the new content to a draft in the same folder, forces it to the disk and then renames it
 * over the old file. Being in one folder keeps the rename within one file system, where it is a
 * single step.
 */
#include "platform/desktop/files.h"

#include <cerrno>
#include <cstdio>
#include <memory>

#include <fmt/core.h>
#include <unistd.h>

namespace platform {
namespace {

std::error_code WriteToDisk(const std::filesystem::path& file, std::string_view content) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "wbe"), std::fclose);
    // Each step runs only if the one before succeeded, so errno belongs to the first failure. The
    // flush must precede fsync, which knows nothing of the stream's own buffer.
    const bool isWritten = stream && std::fwrite(content.data(), 1, content.size(), stream.get()) == content.size() &&
                           std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0;
    return isWritten ? std::error_code() : std::error_code(errno, std::generic_category());
}

}  // namespace

std::error_code ReplaceFile(const std::filesystem::path& file, std::string_view content) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) return error;

    // Two games that share a data folder must not write into the same draft.
    const std::filesystem::path draft = fmt::format("{}.{}.tmp", file.string(), getpid());
    error = WriteToDisk(draft, content);
    if (!error) std::filesystem::rename(draft, file, error);
    // A separate code, so that tidying up does not overwrite the error to be returned.
    std::error_code ignored;
    if (error) std::filesystem::remove(draft, ignored);
    return error;
}

}  // namespace platform
