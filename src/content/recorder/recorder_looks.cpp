#include "content/recorder/recorder_looks.h"

#include "content/ui/screen.h"
#include "engine/render/sprite.h"
#include "game/interaction/recorder/animation_recorder_controller.h"
#include "game/interaction/recorder/panel/animation_grabber.h"
#include "game/interaction/recorder/panel/recorder_timeline.h"
#include "game/shell/tutorial/tutorial_slideshow.h"

namespace content {
namespace {

struct ButtonLook {
    std::string_view icon;
    std::string_view caption;
};

constexpr ButtonLook kRecord{"recorder/record", "Record"};
constexpr ButtonLook kPlay{"recorder/play", "Play"};
constexpr ButtonLook kPause{"recorder/pause", "Pause"};
constexpr ButtonLook kWhole{"recorder/connected_on", "Whole"};
constexpr ButtonLook kOnePart{"recorder/connected_off", "One part"};

struct PhaseLook {
    std::string_view status;
    Color color;
    ButtonLook button;
};

// In the order of Phase.
constexpr PhaseLook kPhaseLooks[] = {
    {"Recorder", theme::kText, kRecord},
    {"Recording...", theme::kRed, kPause},
    {"Full: drag the red marker back to replay", theme::kAmber, kRecord},
    {"Full: drag the red marker back to replay", theme::kAmber, kPause},
    {"Drag the red marker back to replay", theme::kText, kRecord},
    {"Replay: grab something to change it", theme::kCyan, kPlay},
    {"Replay: grab something to change it", theme::kCyan, kPause},
    {"Changing the replay...", theme::kAmber, kPause},
};

void Dress(const ui::Button& button, const ButtonLook& look) {
    button.Face->GetInChildren<ui::Image>()->Sprite = engine::LoadIcon(look.icon);
    button.Face->GetInChildren<ui::Label>()->SetText(look.caption);
}

// How far short of a track's end, in the track's units, a recording may stop and still fill it, since its end and the
// width of a track worked out from it are rounded.
constexpr float kRounding = 0.01f;

// Every 1, 2, 5, 10, 20, ... seconds: the fewest that leave a number's width, in the track's units, from one number to
// the next.
int NumberingStep(float numberWidth) {
    for (int decade = 1;; decade *= 10) {
        for (const int step : {decade, 2 * decade, 5 * decade})
            if (static_cast<float>(step) * TimelineSlider::kUnitsPerSecond >= numberWidth) return step;
    }
}

}  // namespace

void RecorderLooks::OnLateFrame() {
    FitToScreen();
    FitTrack();
    ShowWholeNumbers();
    RecordedRange->AnchoredPosition.x = Timeline->EndTime() * TimelineSlider::kUnitsPerSecond;

    const Phase phase = CurrentPhase();
    if (std::exchange(_shownPhase, phase) != phase) ShowPhase(phase);
    const bool isConnected = AnimationRecorderController::Instance()->OverwritesConnectedEntities();
    if (std::exchange(_shownConnected, isConnected) != isConnected)
        Dress(*ConnectedButton, isConnected ? kWhole : kOnePart);
}

RecorderLooks::Phase RecorderLooks::CurrentPhase() const {
    const bool isRunning = Timeline->State() == TimelineState::Play;
    if (AnimationRecorderController::Instance()->IsOverwriteActive()) return Phase::Reworking;
    if (Timeline->IsBeforeEnd()) return isRunning ? Phase::Replaying : Phase::ReplayPaused;
    if (Timeline->EndTime() + kRounding / TimelineSlider::kUnitsPerSecond >= Timeline->_timelineSlider->MaxTime())
        return isRunning ? Phase::FullRunning : Phase::Full;
    if (isRunning) return Phase::Recording;
    return Timeline->EndTime() > 0.0f ? Phase::Stopped : Phase::Empty;
}

void RecorderLooks::ShowPhase(Phase phase) {
    const PhaseLook& look = kPhaseLooks[static_cast<int>(phase)];
    Status->SetText(look.status);
    Status->Color = look.color;
    EmptyHint->Object().SetActive(phase == Phase::Empty);
    for (const Ref<ui::Button>& button : PlayButtons) {
        Dress(*button, look.button);
        button->SetArmed(phase == Phase::Recording);
    }
}

// A player's drag lasts until the screen or the home changes: a place chosen for one shape may cover another control in
// the next.
void RecorderLooks::FitToScreen() {
    const Vec2 size = Box().ParentBox()->Size();
    const kit::Spot top = screen::RecorderHome(size, true);
    const kit::Spot ownRow = screen::RecorderHome(size);
    // Only where the answer matters, since a search walks every kind of component.
    const bool keepsToTheTop = ownRow.Position != top.Position && engine::Find<TutorialSlideshow>();
    const kit::Spot& home = keepsToTheTop ? top : ownRow;
    // As wide as its home, whatever has been recorded, so that its controls keep their size.
    const TimelineSlider& playhead = *Timeline->_timelineSlider;
    const float besideTrack = Box().Width() - playhead._panel->ParentBox()->Width();
    const float width = std::min(home.Size.x, besideTrack + playhead.TrackWidthFor(kLongestRecordingSeconds));
    if (std::exchange(_screenSize, size) == size && _home == home.Position && Box().Width() == width) return;
    _home = home.Position;
    Box().SetSize(ui::kHorizontal, width);
    Box().AnchoredPosition = home.Position;
    Grabber->ClampToParent();
}

void RecorderLooks::FitTrack() {
    // A recording that fills the window's track fits it, however its end was rounded.
    TimelineSlider& playhead = *Timeline->_timelineSlider;
    ui::Box& track = *playhead._panel;
    const float window = track.ParentBox()->Width();
    if (window <= 0.0f) return;
    const float recorded = playhead.TrackWidthFor(Timeline->EndTime());
    const float width = recorded > window + kRounding ? recorded : window;
    // Not for an end that the rounding moved on, since a change of size lays out the whole interface.
    if (std::exchange(_trackWindow, window) == window && std::abs(track.Width() - width) <= kRounding) return;
    // In the track's own units, so that a second stays as long and the playhead's bounds stay where they are.
    track.SetSize(ui::kHorizontal, width);
    // Only the recorded span is drawn narrower: the margins before time 0 and after the end keep their size, so that
    // the playhead lies whole in the window at both ends. The track's right edge then lies short of the window's, and
    // nothing on the track is placed from it.
    const float margins = playhead.TrackWidthFor(0.0f);
    const float narrowing = width > window ? (window - margins) / (width - margins) : 1.0f;
    track.AnchoredPosition.x = playhead._minX * (1.0f - narrowing);
    track.Object().SetLocalScale({narrowing, 1.0f});
    playhead.Object().SetLocalScale({1.0f / narrowing, 1.0f});
}

void RecorderLooks::ShowWholeNumbers() {
    const TimelineSlider& playhead = *Timeline->_timelineSlider;
    const ui::Box& track = *playhead._panel;
    const float narrowing = track.Object().LocalScale().x;
    // In the track's units, in which a number is wider the narrower the track is drawn, and the window's right edge
    // lies past the end of a narrowed track.
    const float numberWidth = kNumberSize.x / narrowing;
    const float windowEnd = (track.ParentBox()->Width() - track.AnchoredPosition.x) / narrowing;
    const float room = windowEnd - playhead._minX - numberWidth / 2.0f;
    const int whole = static_cast<int>(std::floor(room / TimelineSlider::kUnitsPerSecond));
    const SceneObject& markers = *Timeline->_timeSegmentParent;
    const std::tuple numbered{markers.ChildCount(), whole, narrowing};
    if (std::exchange(_numbered, numbered) == numbered) return;
    const int step = NumberingStep(numberWidth);
    const Vec2 atItsSize{1.0f / narrowing, 1.0f};
    int second = 0;
    for (const Ref<SceneObject>& marker : markers.Children()) {
        if (marker->IsMarkedForDestruction()) continue;
        for (const Ref<SceneObject>& part : marker->Children()) part->SetLocalScale(atItsSize);
        ++second;
        marker->GetInChildren<ui::Label>(Inactive::Include)->Object().SetActive(second <= whole && second % step == 0);
    }
}

}  // namespace content
