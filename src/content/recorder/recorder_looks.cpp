#include "content/recorder/recorder_looks.h"

#include "content/ui/screen.h"
#include "engine/render/sprite.h"
#include "game/interaction/recorder/animation_recorder_controller.h"
#include "game/interaction/recorder/panel/animation_grabber.h"
#include "game/interaction/recorder/panel/recorder_timeline.h"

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
    if (Timeline->EndTime() >= Timeline->_timelineSlider->MaxTime()) return Phase::Full;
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

void RecorderLooks::FitToScreen() {
    const Vec2 size = Box().ParentBox()->Size();
    const kit::Spot home = screen::RecorderHome(size.x);
    const float width = FittingWidth(home.Size.x);
    if (std::exchange(_screenSize, size) == size && _home == home.Position && Box().Width() == width) return;
    if (!_home || _home == Box().AnchoredPosition) Box().AnchoredPosition = home.Position;
    _home = home.Position;
    Box().SetSize(ui::kHorizontal, width);
    Grabber->ClampToParent();
}

float RecorderLooks::FittingWidth(float homeWidth) const {
    const TimelineSlider& playhead = *Timeline->_timelineSlider;
    const float besideTrack = Box().Width() - playhead._panel->Width();
    const auto holding = [&](float seconds) { return besideTrack + playhead.TrackWidthFor(seconds); };
    const float width = std::max(homeWidth, holding(Timeline->EndTime()));
    return std::min(width, holding(kLongestRecordingSeconds));
}

}  // namespace content
