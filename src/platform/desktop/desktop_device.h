#pragma once

#include <string_view>
#include <thread>

#include "platform/device.h"

namespace platform {

// The Linux machine that the game really runs on.
class DesktopDevice : public HostDevice {
public:
    explicit DesktopDevice(unsigned cores = std::thread::hardware_concurrency());

    Instant Now() const override { return SystemNow(); }
    void OpenLink(const std::string& url) override;

private:
    bool HasNetwork() const override;
};

// "ru_RU.UTF-8" gives "Russian".
std::string_view LanguageOfLocale(std::string_view locale);

}  // namespace platform
