#pragma once

#include "game/interaction/recorder/panel/timeline_slider.h"

// On the window through which the long track is seen: slides the track so that the playhead stays in view. A finger
// that holds the playhead at an edge winds through the recording, the faster the further out it is.
class TrackScroller : public ui::Element {
public:
    Ref<TimelineSlider> Playhead;
    // The playhead stays this far inside the window.
    float Margin = 40.0f;
    // The share of a finger's distance beyond the margin that is wound in a second.
    float WindRate = 6.0f;

private:
    void OnLateFrame() override;
};
