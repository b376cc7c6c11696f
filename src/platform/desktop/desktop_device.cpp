#include "platform/desktop/desktop_device.h"

#include <cstdlib>

#include <glib.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/text.h"

namespace platform {
namespace {

constexpr long kBytesPerMb = 1 << 20;
constexpr int kPhoneCoresPerCore = 2;

constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"", "English"},   {"C", "English"},     {"POSIX", "English"}, {"ar", "Arabic"},  {"de", "German"},
    {"en", "English"}, {"es", "Spanish"},    {"fr", "French"},     {"hi", "Hindi"},   {"id", "Indonesian"},
    {"it", "Italian"}, {"ja", "Japanese"},   {"ko", "Korean"},     {"nl", "Dutch"},   {"pl", "Polish"},
    {"ru", "Russian"}, {"pt", "Portuguese"}, {"tr", "Turkish"},    {"zh", "Chinese"}, {"uk", "Ukrainian"},
};

std::string_view UserLocale() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* locale = std::getenv(variable); locale && *locale) return locale;
    }
    return {};
}

bool LeadsOutside(const ifaddrs& link) {
    if (!link.ifa_addr || (link.ifa_flags & IFF_LOOPBACK) || !(link.ifa_flags & IFF_RUNNING)) return false;
    return link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6;
}

}  // namespace

std::string_view LanguageOfLocale(std::string_view locale) {
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@:"));
    for (const auto& [known, name] : kLanguages) {
        if (known == code) return name;
    }
    return "Unknown";
}

DesktopDevice::DesktopDevice(unsigned cores) {
    MemoryMb = static_cast<int>(std::max(0L, sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE) / kBytesPerMb);
    // The game judges a device as it would a phone, where four cores or a coarse screen are signs of a cheap one. Here
    // they are ordinary, so cores are reported by what they are worth, and the screen's density not at all.
    ProcessorCount = static_cast<int>(cores) * kPhoneCoresPerCore;
    Dpi = 0.0f;
    Model = engine::Trimmed(engine::ReadWholeFile("/sys/class/dmi/id/product_name").value_or("Linux desktop"));
    Language = LanguageOfLocale(UserLocale());
}

void DesktopDevice::OpenLink(const std::string& url) {
    // Without a scheme, the opener would take it for a file or an option.
    if (!g_uri_peek_scheme(url.c_str())) {
        engine::Log::Warning("[Device] Not a link: {}", url);
        return;
    }
    std::string opener = "xdg-open";
    std::string link = url;
    char* arguments[] = {opener.data(), link.data(), nullptr};
    const auto flags = static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_STDOUT_TO_DEV_NULL);
    if (!g_spawn_async(nullptr, arguments, nullptr, flags, nullptr, nullptr, nullptr, nullptr)) {
        engine::Log::Warning("[Device] Cannot run {} to open {}", opener, url);
    }
}

bool DesktopDevice::HasNetwork() const {
    ifaddrs* first = nullptr;
    // Being unable to look is no reason to stop the game.
    if (getifaddrs(&first) != 0) return true;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> links(first, freeifaddrs);
    for (const ifaddrs* link = first; link; link = link->ifa_next) {
        if (LeadsOutside(*link)) return true;
    }
    return false;
}

}  // namespace platform
