/*
 * Shifts the track by the playhead's excess beyond the window's margins, in full or by a share
 * under a finger, never right of 0.
 */
#include "game/interaction/recorder/panel/track_scroller.h"

void TrackScroller::OnLateFrame() {
    float& trackX = Playhead->_panel->AnchoredPosition.x;
    const float inWindow = trackX + Playhead->Box().AnchoredPosition.x;
    const float excess = inWindow - engine::Clamp(inWindow, Margin, Box().Width() - Margin);
    const float share = Playhead->IsDragging() ? engine::Clamp01(WindRate * Time::RealDelta()) : 1.0f;
    trackX = std::min(trackX - excess * share, 0.0f);
}
