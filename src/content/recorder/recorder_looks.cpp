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

}  // namespace

void RecorderLooks::OnLateFrame() {
    FitToScreen();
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
    if (Timeline->EndTime() >= Timeline->_timelineSlider->MaxTime())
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

// A player's drag lasts until the screen, the home or the panel's width changes: a place chosen for one shape may
// cover another control in the next.
void RecorderLooks::FitToScreen() {
    const Vec2 size = Box().ParentBox()->Size();
    const kit::Spot top = screen::RecorderHome(size, true);
    const kit::Spot ownRow = screen::RecorderHome(size);
    // Only where the answer matters, since a search walks every kind of component.
    const bool keepsToTheTop = ownRow.Position != top.Position && engine::Find<TutorialSlideshow>();
    const kit::Spot& home = keepsToTheTop ? top : ownRow;
    const float width = FittingWidth(home.Size.x);
    if (std::exchange(_screenSize, size) == size && _home == home.Position && Box().Width() == width) return;
    _home = home.Position;
    Box().SetSize(ui::kHorizontal, width);
    // A recording longer than the home's track can hold keeps its track, on a panel made smaller to fit the home.
    const float scale = std::min(1.0f, home.Size.x / width);
    Object().SetLocalScale(scale);
    // The mini panel shows no track, and its buttons are no easier to hit for being small.
    Timeline->_miniPanel->SetLocalScale(1.0f / scale);
    Box().AnchoredPosition = home.Position;
    Grabber->ClampToParent();
}

void RecorderLooks::ShowWholeNumbers() {
    const TimelineSlider& playhead = *Timeline->_timelineSlider;
    const float room = playhead._panel->Width() - playhead._minX - kNumberSize.x / 2.0f;
    const int whole = static_cast<int>(std::floor(room / TimelineSlider::kUnitsPerSecond));
    const SceneObject& markers = *Timeline->_timeSegmentParent;
    const std::pair numbered{markers.ChildCount(), whole};
    if (std::exchange(_numbered, numbered) == numbered) return;
    int second = 0;
    for (const Ref<SceneObject>& marker : markers.Children()) {
        if (marker->IsMarkedForDestruction()) continue;
        marker->GetInChildren<ui::Label>(Inactive::Include)->Object().SetActive(++second <= whole);
    }
}

float RecorderLooks::FittingWidth(float homeWidth) const {
    // A recording that fills the home's track fits it, however its end was rounded.
    constexpr float kRounding = 0.01f;
    const TimelineSlider& playhead = *Timeline->_timelineSlider;
    const float besideTrack = Box().Width() - playhead._panel->Width();
    const auto holding = [&](float seconds) { return besideTrack + playhead.TrackWidthFor(seconds); };
    const float recorded = holding(Timeline->EndTime());
    const float width = recorded > homeWidth + kRounding ? recorded : homeWidth;
    return std::min(width, holding(kLongestRecordingSeconds));
}

}  // namespace content
