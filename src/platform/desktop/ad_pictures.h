#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/ads.h"

namespace engine {
class Texture;
}

namespace platform {

// The pictures of one format in a folder: the files whose names begin with "banner", "interstitial" or "rewarded".
// They take turns in the order of their names, and are decoded off the main thread.
class AdPictures : public engine::Tracked {
public:
    using Picture = std::shared_ptr<const engine::Texture>;

    AdPictures(std::filesystem::path folder, AdFormat format) : _folder(std::move(folder)), _format(format) {}

    bool IsEnabled = false;
    // The one that is loaded, until someone takes it.
    Picture Current;
    engine::Event<> Loaded;
    engine::Event<const AdError&> FailedToLoad;

    // Keeps a picture that is loaded already. A call while a load is under way joins that load.
    void Load();

private:
    struct Outcome {
        Picture picture{};
        AdError error{AdErrorCode::NoFill, "no fill"};
    };

    static Outcome Read(const std::filesystem::path& folder, AdFormat format, std::size_t turn);
    void Finish(const Outcome& outcome);

    std::filesystem::path _folder;
    AdFormat _format;
    std::size_t _turn = 0;
    bool _isLoading = false;
};

}  // namespace platform
