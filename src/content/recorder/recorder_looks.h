#pragma once

#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/ui/ui.h"
#include "game/prelude.h"

class AnimationGrabber;
class RecorderTimeline;

namespace content {

// Makes the recorder's panel say what is going on, and what its buttons would do now. Its box is the whole panel.
class RecorderLooks : public ui::Element {
public:
    // The panel grows no wider than its track needs for this.
    static constexpr float kLongestRecordingSeconds = 60.0f;
    // Of the number that marks the end of a second on the ruler, centred on that end.
    static constexpr Vec2 kNumberSize{40.0f, 24.0f};

    Ref<RecorderTimeline> Timeline;
    Ref<AnimationGrabber> Grabber;
    Ref<ui::Label> Status;
    // Lies on the track while nothing is recorded.
    Ref<ui::Label> EmptyHint;
    Ref<ui::Box> RecordedRange;
    std::vector<Ref<ui::Button>> PlayButtons;
    Ref<ui::Button> ConnectedButton;

private:
    // FullRunning holds the playhead at the track's end, where a press pauses it.
    enum class Phase { Empty, Recording, Full, FullRunning, Stopped, ReplayPaused, Replaying, Reworking };

    void OnLateFrame() override;
    Phase CurrentPhase() const;
    void ShowPhase(Phase phase);
    void FitToScreen();
    // A recording longer than the track's window holds keeps its track, drawn narrower to lie in the window: its
    // recorded span, that is, since the margins at its two ends keep their size.
    void FitTrack();
    // Keeps the ruler's ticks and numbers at their size on a narrowed track, numbers only as many seconds as have room
    // for their numbers, and hides the numbers that the window's right edge would cut.
    void ShowWholeNumbers();

    std::optional<Phase> _shownPhase;
    std::optional<bool> _shownConnected;
    Vec2 _screenSize{};
    // Where the screen's shape puts the panel. A panel that the player dragged stays put until this changes, or a size.
    std::optional<Vec2> _home;
    // The width of the track's window that FitTrack saw.
    float _trackWindow = 0.0f;
    // The markers that ShowWholeNumbers saw, how many of their numbers the track shows whole, and how narrow the track
    // is drawn.
    std::tuple<int, int, float> _numbered{};
};

}  // namespace content
