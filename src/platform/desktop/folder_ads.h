#pragma once

#include <filesystem>
#include <memory>

#include "platform/ads.h"

namespace platform {

// Shows the pictures of a folder as ads (see AdPictures), on an AdDisplay. Without a folder every load fails.
class FolderAdClient : public AdClient {
public:
    // A rewarded picture counts as watched when it is closed no sooner than this.
    static constexpr float kRewardSeconds = 5.0f;

    explicit FolderAdClient(std::filesystem::path folder = {}) : _folder(std::move(folder)) {}

    engine::Ref<AdManager> Initialize(AdManagerOptions options) override;

private:
    std::filesystem::path _folder;
    std::unique_ptr<AdManager> _manager;
};

}  // namespace platform
