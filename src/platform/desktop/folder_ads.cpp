/*
 * Presents the pictures of a folder as banner, interstitial and rewarded ads. FolderAdClient makes
 * one manager, which owns an ad for each format, and each ad loads through its own AdPictures and
 * draws on the shared AdDisplay. A fullscreen ad gives its picture away when shown and needs
 * another load before the next Show, while the banner keeps its picture and is redrawn on every
 * change.
 */
#include "platform/desktop/folder_ads.h"

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/scene/tasks.h"
#include "engine/ui/graphic.h"
#include "platform/desktop/ad_display.h"
#include "platform/desktop/ad_pictures.h"

namespace platform {
namespace {

using engine::Vec2;
using std::filesystem::path;

class FullscreenPictures : public FullscreenAds {
public:
    FullscreenPictures(const path& folder, AdFormat format) : Pictures(folder, format), _format(format) {
        // A bare this is enough here, because Pictures is a member and its events go away with the
        // ad.
        Pictures.Loaded.Add([this] { Loaded.Raise(); });
        Pictures.FailedToLoad.Add([this](const AdError& error) { FailedToLoad.Raise(error); });
    }

    AdPictures Pictures;

    void Load() override { Pictures.Load(); }
    // The display is shared, so neither fullscreen ad is ready while the other one covers the
    // screen.
    bool IsReady() const override { return Pictures.Current && !AdDisplay::IsCoveringTheScreen(); }

    void Show() override {
        if (!IsReady()) return;
        _shownAt = engine::Time::Real();
        // The exchange empties Current, so one load is good for one showing. The display can
        // outlive this ad, hence the tested reference.
        AdDisplay::Ensure().ShowFullscreen(std::exchange(Pictures.Current, {}), [self = engine::Ref(this)] {
            if (self) self->OnClosed();
        });
        Shown.Raise();
    }

private:
    void OnClosed() {
        // A rewarded picture closed after 6 seconds raises Completed and then Closed; after 3
        // seconds it raises Closed alone.
        const bool wasWatched = engine::Time::Real() - _shownAt >= FolderAdClient::kRewardSeconds;
        if (_format == AdFormat::Rewarded && wasWatched) Completed.Raise();
        Closed.Raise();
        // Comes after the listeners have heard of the closing. Current is empty by now, so this
        // starts on another picture.
        if (Ads().LoadingMode == AdLoadingMode::Auto) Load();
    }

    AdFormat _format;
    float _shownAt = 0.0f;
};

class BannerPicture : public BannerView {
public:
    explicit BannerPicture(const path& folder) : Pictures(folder, AdFormat::Banner) {
        Pictures.Loaded.Add(this, &BannerPicture::Refresh);
    }

    AdPictures Pictures;
    Vec2 Size = kStandardBannerSize;

    void Load() override { Pictures.Load(); }

    void SetPosition(Vec2 corner, Vec2 offset) override {
        _corner = corner;
        _offset = offset;
        Refresh();
    }

    void SetVisible(bool visible) override {
        _isVisible = visible;
        Refresh();
    }

private:
    void Refresh() const {
        // Before the first picture, position and visibility are only remembered; the Loaded event
        // brings them to the screen.
        if (!Pictures.Current) return;
        engine::ui::RawImage& image = *AdDisplay::Ensure().BannerPicture;
        image.Texture = Pictures.Current;
        image.Box().Place(_corner, _offset, Size);
        image.Object().SetActive(_isVisible);
    }

    Vec2 _corner = engine::ui::kBottom;
    Vec2 _offset{};
    bool _isVisible = false;
};

class FolderAdManager : public AdManager {
public:
    explicit FolderAdManager(const path& folder)
        : _banner(folder), _interstitial(folder, AdFormat::Interstitial), _rewarded(folder, AdFormat::Rewarded) {}

    // Until its format is enabled here, an ad answers each load with NotEnabled.
    void Enable(AdFormat format) override {
        if (format == AdFormat::Banner) _banner.Pictures.IsEnabled = true;
        if (format == AdFormat::Interstitial) _interstitial.Pictures.IsEnabled = true;
        if (format == AdFormat::Rewarded) _rewarded.Pictures.IsEnabled = true;
    }

    FullscreenAds& Interstitial() override { return _interstitial; }
    FullscreenAds& Rewarded() override { return _rewarded; }

    BannerView& Banner(Vec2 size) override {
        // There is a single banner, so a new size holds for every earlier caller too, from the
        // next Refresh on.
        _banner.Size = size;
        return _banner;
    }

private:
    BannerPicture _banner;
    FullscreenPictures _interstitial;
    FullscreenPictures _rewarded;
};

}  // namespace

engine::Ref<AdManager> FolderAdClient::Initialize(AdManagerOptions options) {
    // A repeated call returns the same manager, with its loaded pictures, and still reports
    // completion.
    if (!_manager) _manager = std::make_unique<FolderAdManager>(_folder);
    AdInitResult result;
    std::error_code error;
    // A wrong folder is reported but does not prevent a manager; loads of its enabled formats then
    // end in no fill.
    if (!_folder.empty() && !is_directory(_folder, error)) result.Error = _folder.string() + " is not a folder";
    if (options.OnCompleted) {
        // Goes through the queue instead of being called from inside Initialize, before the caller
        // has the manager.
        engine::State<engine::Tasks>().MainThread()->Post(std::bind_front(std::move(options.OnCompleted), result));
    }
    return _manager.get();
}

}  // namespace platform
