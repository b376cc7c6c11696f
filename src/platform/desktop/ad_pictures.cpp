/*
 * Picks one image of the folder for each load, decodes it on a worker and hands the result back
 * through the main thread's queue. Load gives the worker copies of what it needs, Read turns them
 * into an Outcome without touching the object, and Finish stores that Outcome and raises Loaded or
 * FailedToLoad.
 */
#include "platform/desktop/ad_pictures.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/formats/image_file.h"
#include "engine/render/texture.h"
#include "engine/scene/tasks.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// In the order of AdFormat.
constexpr std::string_view kFilePrefixes[] = {"banner", "interstitial", "rewarded"};

std::vector<fs::path> FilesOf(const fs::path& folder, AdFormat format) {
    std::vector<fs::path> files;
    // With an error code, a folder that cannot be opened gives an empty range instead of an
    // exception, and so counts as holding no files.
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, missing)) {
        const bool isOfFormat = entry.path().filename().string().starts_with(kFilePrefixes[static_cast<int>(format)]);
        if (isOfFormat && entry.is_regular_file()) files.push_back(entry.path());
    }
    // A directory is listed in no particular order, so without this the turns would not follow the
    // names.
    std::ranges::sort(files);
    return files;
}

}  // namespace

void AdPictures::Load() {
    // The flag stays set until Finish, whose events then answer this caller too.
    if (std::exchange(_isLoading, true)) return;
    auto& tasks = engine::State<engine::Tasks>();
    // The reference is tested on the main thread, since this object may be gone by the time the
    // outcome arrives.
    const auto deliver = [self = engine::Ref(this), mainThread = tasks.MainThread()](Outcome outcome) {
        mainThread->Post([self, outcome = std::move(outcome)] {
            if (self) self->Finish(outcome);
        });
    };
    if (!IsEnabled) {
        deliver({.error = {AdErrorCode::NotEnabled, "the format is not enabled"}});
    } else if (Current || _folder.empty()) {
        // When Current is null here, the outcome keeps its default error and Finish reports no
        // fill.
        deliver({.picture = Current});
    } else {
        std::ignore = tasks.Run([deliver, folder = _folder, format = _format, turn = _turn++](const std::stop_token&) {
            deliver(Read(folder, format, turn));
        });
    }
}

AdPictures::Outcome AdPictures::Read(const fs::path& folder, AdFormat format, std::size_t turn) {
    try {
        const std::vector<fs::path> files = FilesOf(folder, format);
        if (files.empty()) return {};
        // With three files, turns 0, 1, 2 and 3 pick the files 0, 1, 2 and 0 again.
        const fs::path& file = files[turn % files.size()];
        const auto picture = std::make_shared<engine::PixelTexture>(
            engine::DecodeImage(engine::ReadWholeFile(file).value_or(""), file.string()));
        picture->Name = file.filename();
        return {.picture = picture};
    } catch (const std::exception& error) {
        return {.error = {AdErrorCode::BadContent, error.what()}};
    }
}

void AdPictures::Finish(const Outcome& outcome) {
    // Cleared before the events are raised, so that a listener may call Load again from its
    // handler.
    _isLoading = false;
    Current = outcome.picture;
    if (!Current) return FailedToLoad.Raise(outcome.error);
    if (Ads().IsDebugMode) engine::Log::Info("[Ads] Loaded {}", Current->Name);
    Loaded.Raise();
}

}  // namespace platform
