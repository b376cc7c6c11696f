/*
 * Keeps a per-run catalogue of assets by path, and reads files below an assets folder found from
 * the program's own location. Add stores an asset with its fill function; Load and LoadAll test
 * the type filter first, then go through Entry::Filled, so an asset of the wrong type is never
 * filled by the lookup.
 */
#include "engine/core/resources.h"

#include <fstream>
#include <map>
#include <sstream>
#include <utility>

#include "engine/core/state.h"

namespace engine {
namespace {

struct Entry {
    std::unique_ptr<Asset> asset;
    std::function<void()> fill;

    // A nested call made while the fill runs finds `fill` empty and returns the asset as it
    // stands, perhaps only partly filled.
    Asset* Filled() {
        // Taken first, so that assets that name each other do not recurse.
        auto pending = std::exchange(fill, nullptr);
        try {
            if (pending) pending();
        } catch (...) {
            // The next load must not pass a half-filled asset off as a good one.
            fill = std::move(pending);
            throw;
        }
        return asset.get();
    }
};

struct Catalogue {
    std::map<std::string, Entry, std::less<>> entries;
};

bool IsInFolder(std::string_view path, std::string_view folder) {
    if (folder.ends_with('/')) folder.remove_suffix(1);
    // The slash check keeps whole path elements together: "Ui" holds "Ui" and "Ui/Menu" but not
    // "Uint/Menu". An empty folder holds everything.
    return folder.empty() || (path.starts_with(folder) && (path.size() == folder.size() || path[folder.size()] == '/'));
}

std::filesystem::path FindAssetsFolder() {
    std::error_code error;
    std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", error);
    // For /opt/game/run this tries /opt/game, /opt and then /, where no relative part is left and
    // the loop ends. A failed read_symlink leaves the path empty and skips the loop.
    while (folder.has_relative_path()) {
        folder = folder.parent_path();
        if (std::filesystem::is_directory(folder / "assets", error)) return folder / "assets";
    }
    throw AssetError("No \"assets\" folder beside or above the program");
}

}  // namespace

void Resources::detail::Add(std::string_view path, std::unique_ptr<Asset> asset, std::function<void()> fill) {
    // Without a slash, rfind gives npos and npos + 1 wraps to 0, so the whole path becomes the
    // name.
    asset->Name = path.substr(path.rfind('/') + 1);
    State<Catalogue>().entries.insert_or_assign(std::string(path), Entry{std::move(asset), std::move(fill)});
}

Asset* Resources::detail::Load(std::string_view path, Filter filter) {
    auto& entries = State<Catalogue>().entries;
    const auto found = entries.find(path);
    return found != entries.end() && filter(*found->second.asset) ? found->second.Filled() : nullptr;
}

std::vector<Asset*> Resources::detail::LoadAll(std::string_view folder, Filter filter) {
    std::vector<Asset*> assets;
    for (auto& [path, entry] : State<Catalogue>().entries) {
        if (IsInFolder(path, folder) && filter(*entry.asset)) assets.push_back(entry.Filled());
    }
    return assets;
}

void Resources::Remove(std::string_view path) { State<Catalogue>().entries.erase(std::string(path)); }

std::filesystem::path Resources::FilePath(std::string_view relative) {
    static const std::filesystem::path folder = FindAssetsFolder();
    return folder / relative;
}

std::string Resources::ReadFile(std::string_view relative) {
    const std::filesystem::path path = FilePath(relative);
    std::optional<std::string> contents = ReadWholeFile(path);
    if (!contents) throw AssetError("Cannot read " + path.string());
    return *std::move(contents);
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::error_code error;
    std::ifstream file(path, std::ios::binary);
    // On Linux a directory can be opened as a stream, so the file type is checked as well.
    if (!file || !std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ostringstream contents;
    contents << file.rdbuf();
    return std::move(contents).str();
}

}  // namespace engine
