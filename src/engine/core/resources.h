#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

// Base of templates and data assets. Those in the Resources live as long as the Application.
class Asset : public Tracked {
public:
    // The last element of its path.
    std::string Name;
};

class TextAsset : public Asset {
public:
    std::string Text;
};

// A file or resource that the game cannot do without is missing or malformed. The message names it.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Maps paths such as "Ui/Event View" to assets, and finds the files below the assets folder.
namespace Resources {

namespace detail {
using Filter = bool (*)(const Asset&);
void Add(std::string_view path, std::unique_ptr<Asset> asset, std::function<void()> fill);
Asset* Load(std::string_view path, Filter filter);
std::vector<Asset*> LoadAll(std::string_view folder, Filter filter);
template <typename T>
bool Is(const Asset& asset) {
    if constexpr (std::is_base_of_v<T, Asset>) {
        return true;
    } else {
        return dynamic_cast<const T*>(&asset) != nullptr;
    }
}
}  // namespace detail

// `fill` runs when the asset is first loaded, so assets can name one another in any order. An asset defined at a path
// that is taken replaces the earlier one.
template <typename T>
void Define(std::string_view path, std::function<void(T&)> fill = {}) {
    auto asset = std::make_unique<T>();
    T& defined = *asset;
    detail::Add(path, std::move(asset), [&defined, fill = std::move(fill)] {
        if (fill) fill(defined);
    });
}

void Remove(std::string_view path);

// Empty when the path holds no T.
template <typename T>
Ref<T> Load(std::string_view path) {
    return static_cast<T*>(detail::Load(path, detail::Is<T>));
}

// Throws an AssetError when the path holds no T.
template <typename T>
Ref<T> Require(std::string_view path) {
    const Ref<T> asset = Load<T>(path);
    if (!asset) throw AssetError("Missing resource \"" + std::string(path) + "\"");
    return asset;
}

// Every T in a folder and below it, in order of path.
template <typename T>
std::vector<Ref<T>> LoadAll(std::string_view folder = {}) {
    std::vector<Ref<T>> assets;
    for (Asset* asset : detail::LoadAll(folder, detail::Is<T>)) assets.emplace_back(static_cast<T*>(asset));
    return assets;
}

// Where a file such as "sprites/guns/pistol.xpm" is. The assets folder is looked for beside and above the program.
std::filesystem::path FilePath(std::string_view relative);
// A whole file below the assets folder; throws an AssetError when it cannot be read.
std::string ReadFile(std::string_view relative);

}  // namespace Resources

// A whole file, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace engine
