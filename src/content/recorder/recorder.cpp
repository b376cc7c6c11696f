/*
 * Builds the recorder's interface as two templates, one for the panel and one for a single second
 * of its ruler, and creates the controller that is handed the panel's template and a canvas.
 * BuildPanel puts RecorderLooks and RecorderTimeline on the root first, because the helpers it
 * then calls store the controls they make in those two and bind clicks to the timeline. From then
 * on RecorderLooks updates captions, icons and widths in its late frame, so what is set here for
 * them is only a starting state.
 */
#include "content/recorder/recorder.h"

#include "content/recorder/recorder_looks.h"
#include "content/ui/screen.h"
#include "game/interaction/recorder/animation_recorder_controller.h"
#include "game/interaction/recorder/panel/animation_grabber.h"
#include "game/interaction/recorder/panel/copy_rect_transform.h"
#include "game/interaction/recorder/panel/recorder_timeline.h"

//     +------------------------------------------+
//     | :: status                                |
//     | [  ===V======1=========2====           ] |
//     | [Record]  1.50        Whole  Hide  Erase |
//     +------------------------------------------+
namespace content {
namespace {

constexpr const char* kPanelPath = "Interface/Recorder";
constexpr const char* kSegmentPath = "Interface/Time Segment";

constexpr float kSecond = TimelineSlider::kUnitsPerSecond;
// In the track's units, not in seconds. It is the full width of the bar that shows the recorded
// range.
constexpr float kLongestRecording = RecorderLooks::kLongestRecordingSeconds * kSecond;

constexpr float kInset = 10.0f;
constexpr float kHeaderHeight = 34.0f;
constexpr float kTrackHeight = 54.0f;
constexpr float kButtonGap = 6.0f;
constexpr Vec2 kPlayButtonSize{104.0f, 64.0f};
constexpr Vec2 kSmallButtonSize{72.0f, 64.0f};
constexpr Vec2 kTimeSize{96.0f, 30.0f};
constexpr float kCaptionText = 17.0f;

// The strip along the track's lower edge that shows what is recorded.
constexpr float kStripLift = 7.0f;
// Shared by the segment template and the ruler's strip, so that markers and bed are equally high.
// A half tick is 7 high, a full tick 18, and the numbers begin at 18, just above the full ticks.
constexpr float kStripHeight = 14.0f;
constexpr Color kStripBed = Color::Hex(0x3d4a61);

ui::Image& AddBar(SceneObject& parent, std::string name, const kit::Spot& spot, Color color) {
    auto& bar = kit::AddBox(parent, std::move(name), spot).Add<ui::Image>();
    bar.Color = color;
    bar.BlocksPointers = false;
    return bar;
}

// A second of the ruler, numbered at its end. Each of its parts turns about the middle of its lower edge, where a
// narrowed track scales it back to its size.
void BuildSegment(SceneObject& root) {
    // Exactly one second wide, so that segments laid in a row without gaps put the right edge of
    // the third one at 3 seconds.
    kit::MakeBox(root, kit::Sized({kSecond, kStripHeight}));
    AddBar(root, "Half Tick", {ui::kBottom, {}, {2.0f, kStripHeight / 2.0f}}, theme::kOutline);
    // Anchored to the segment's right edge but pivoted at its middle, the tick stands astride the
    // end of its second. On a track drawn at half width RecorderLooks scales it by 2 about that
    // point, which keeps it 2 wide and in place.
    AddBar(root, "Tick", {ui::kBottomRight, {}, {2.0f, kStripHeight + 4.0f}}, theme::kText).Box().SetPivot(ui::kBottom);
    const kit::Spot above{ui::kBottomRight, {0.0f, kStripHeight + 4.0f}, RecorderLooks::kNumberSize};
    // Must stay the segment's only label, since ShowWholeNumbers finds it by searching the marker
    // for one.
    ui::Label& number = kit::AddLabel(root, "Number", "", above, theme::kSmallText);
    number.Color = theme::kQuietText;
    number.Box().SetPivot(ui::kBottom);
}

// The spot needs a real width, because the caption's box is 8 narrower than it: 64 for a button of
// 72. RecorderLooks changes a button's look by searching its face for an image and a label, so the
// face gets one icon and one caption.
ui::Button& AddCaptionedButton(SceneObject& parent, std::string name, std::string_view icon, std::string_view caption,
                               const kit::Spot& spot) {
    ui::Button& button = kit::MakeButton(parent.AddChild(std::move(name)), spot);
    SceneObject& face = button.Face->Object();
    kit::AddIcon(face, "Icon", icon, kit::Fill({.Top = 5.0f, .Bottom = 22.0f}));
    kit::AddLabel(face, "Label", caption, {ui::kBottom, {0.0f, 3.0f}, {spot.Size.x - 8.0f, 22.0f}}, kCaptionText);
    SoundOnClick(button);
    return button;
}

void AddPlayButton(SceneObject& parent, std::string name, const kit::Spot& spot, RecorderLooks& looks) {
    ui::Button& button = AddCaptionedButton(parent, std::move(name), "recorder/record", "Record", spot);
    button.Clicked.Add(looks.Timeline.Get(), &RecorderTimeline::SwitchState);
    // Both play buttons are listed here, so that ShowPhase gives them the same look whichever
    // panel is showing.
    looks.PlayButtons.emplace_back(button);
}

void AddHeader(SceneObject& panel, RecorderLooks& looks) {
    kit::AddIcon(panel, "Recorder Handle", "recorder/drag_handle", {ui::kTopLeft, {kInset, -5.0f}, Vec2(28.0f)})
        .BlocksPointers = true;
    looks.Status = kit::AddLabel(panel, "Recorder Status", "", {ui::kTop, {0.0f, -2.0f}, {0.0f, kHeaderHeight}}, 20.0f,
                                 ui::kMiddleLeft);
    // Replaces the width of 0 above. The left inset is 34 + 10 = 44, which clears the handle that
    // ends at 10 + 28 = 38.
    kit::StretchAcross(looks.Status->Box(), kHeaderHeight + kInset, kInset);
}

TimelineSlider& AddPlayhead(SceneObject& track) {
    const Vec2 size{kTrackHeight / 2.0f, kTrackHeight - 4.0f};
    ui::Box& box = kit::AddIcon(track, "Playhead", "recorder/playhead", {ui::kMiddleLeft, {}, size}).Box();
    box.SetPivot(ui::kCenter);
    // A finger anywhere in the track's window takes the playhead.
    auto& playhead = box.Object().Add<TimelineSlider>();
    // RecorderLooks takes this box for the track and its parent for the window, so the track has
    // to stay a direct child of the window.
    playhead._panel = track.Get<ui::Box>();
    const float longestTrack = playhead.TrackWidthFor(RecorderLooks::kLongestRecordingSeconds);
    // An invisible area that moves with the playhead. With one longest track's width on either
    // side, it still covers the whole track when the playhead stands at either end.
    kit::AddBox(box.Object(), "Reach", kit::Sized({2.0f * longestTrack, kTrackHeight})).Add<ui::Image>().Color =
        engine::kClear;
    box.AnchoredPosition.x = playhead._minX;
    return playhead;
}

// `start` is where time 0 lies on the track. The bed, the recorded range and the segments all
// begin there, so that they line up with the playhead.
void AddRuler(SceneObject& track, float start, RecorderLooks& looks) {
    const kit::Spot strip{ui::kBottomLeft, {start, kStripLift}, {0.0f, kStripHeight}};
    auto& bed = AddBar(track, "Ruler Bed", strip, kStripBed).Object().Add<CopyRectTransform>();

    // It slides into view instead of growing, since a change of size would lay out the whole interface in every frame.
    const Vec2 fullSize{kLongestRecording, kStripHeight};
    SceneObject& range = kit::AddBox(track, "Recorded Range", {strip.Anchor, strip.Position, fullSize});
    range.Add<ui::Clip>();
    looks.RecordedRange = AddBar(range, "Bar", {ui::kBottomLeft, {}, fullSize}, theme::kAmber).Box();
    // With the pivot on its right edge, the bar's x is the end of the recording. At 0 seconds the
    // whole bar lies left of the clipped range and is hidden, and at the longest recording it
    // fills the range.
    looks.RecordedRange->SetPivot(ui::kBottomRight);

    bed._source = kit::AddRow(track, "Segments", strip, 0.0f).Box();
    bed._forceLayoutUpdate = false;
    // Only segments may go into this row, because ShowWholeNumbers counts each of its children as
    // one second.
    looks.Timeline->_timeSegmentParent = bed._source->Object();
    looks.Timeline->_timeSegment = Resources::Load<engine::Template>(kSegmentPath);
}

void AddTrack(SceneObject& panel, RecorderLooks& looks) {
    SceneObject& well = kit::AddPanel(panel, "Track Well",
                                      {ui::kTop, {0.0f, -kHeaderHeight - 2.0f}, {0.0f, kTrackHeight}}, theme::kWell)
                            .Object();
    kit::StretchAcross(*well.Get<ui::Box>(), kInset, kInset);
    SceneObject& window = kit::AddBox(well, "Track Window", kit::Fill({3.0f, 3.0f}));
    window.Add<ui::Clip>();
    looks.EmptyHint = kit::AddLabel(window, "Hint", "Record what happens, then rewind it", kit::Fill({64.0f, kInset}),
                                    theme::kSmallText, ui::kMiddleLeft);
    looks.EmptyHint->Color = theme::kQuietText;

    // As wide as the window: the panel's width sets how long a recording can be. A longer one, recorded on a wider
    // screen, gets a track as long as it needs, drawn narrower (see RecorderLooks).
    SceneObject& track = kit::AddBox(window, "Track", {ui::kMiddleLeft, {}, {0.0f, kTrackHeight}});
    kit::StretchAcross(*track.Get<ui::Box>());
    // Made before the playhead but filled after it: the ruler stays the earlier child, while its
    // start has to be read from the playhead.
    SceneObject& ruler = kit::AddBox(track, "Ruler");
    TimelineSlider& playhead = AddPlayhead(track);
    AddRuler(ruler, playhead._minX, looks);
    looks.Timeline->_timelineSlider = playhead;
}

void AddControls(SceneObject& panel, RecorderLooks& looks) {
    RecorderTimeline& timeline = *looks.Timeline;
    AddPlayButton(panel, "Play Button", {ui::kBottomLeft, Vec2(kInset), kPlayButtonSize}, looks);

    // Just right of the play button: x is 10 + 104 + 6 = 120. The end time sits at y 14 and the
    // current time 26 above it.
    const Vec2 times{kInset + kPlayButtonSize.x + kButtonGap, kInset + 4.0f};
    timeline._currentTimeText =
        kit::AddLabel(panel, "Current Time", "", {ui::kBottomLeft, times + Vec2(0.0f, 26.0f), kTimeSize});
    timeline._endTimeText = kit::AddLabel(panel, "End Time", "", {ui::kBottomLeft, times, kTimeSize}, kCaptionText);
    timeline._endTimeText->Color = theme::kQuietText;

    SceneObject& row = kit::AddRow(panel, "Buttons", {ui::kBottomRight, {-kInset, kInset}}, kButtonGap).Object();
    const kit::Spot small = kit::Sized(kSmallButtonSize);
    looks.ConnectedButton = AddCaptionedButton(row, "Connected Button", "recorder/connected_on", "Whole", small);
    // The choice itself is read back from AnimationRecorderController, and RecorderLooks switches
    // this button between Whole and One part to match.
    looks.ConnectedButton->Clicked.Add(&RecorderTimeline::SwitchOverwriteConnectedEntities);
    AddCaptionedButton(row, "Hide Interface Button", "recorder/hide_interface", "Hide", small)
        .Clicked.Add(&timeline, &RecorderTimeline::HideUI);
    AddCaptionedButton(row, "Clear Recording Button", "recorder/clear", "Erase", small)
        .Clicked.Add(&timeline, &RecorderTimeline::Clear);
}

// Any part of it that is not a control drags it.
void AddMainPanel(SceneObject& root, RecorderLooks& looks) {
    SceneObject& panel = kit::AddPanel(root, "Main Panel", kit::Fill()).Object();
    looks.Grabber = panel.Add<AnimationGrabber>();
    // The grabber sits on the main panel but is given the root's box, which also holds the mini
    // panel, so both share one place on the screen.
    looks.Grabber->_panel = root.Get<ui::Box>();
    looks.Grabber->_padding = ui::Insets::All(screen::kMargin);
    AddHeader(panel, looks);
    AddTrack(panel, looks);
    AddControls(panel, looks);
    looks.Timeline->_mainPanel = panel;
}

// Its Show button calls the same HideUI as the main panel's Hide button. The timeline gets both
// panels through _mainPanel and _miniPanel, and this one starts inactive.
void AddMiniPanel(SceneObject& root, RecorderLooks& looks) {
    SceneObject& row = kit::AddRow(root, "Mini Panel", {ui::kTopRight}, kButtonGap).Object();
    const kit::Spot small = kit::Sized(kSmallButtonSize);
    AddPlayButton(row, "Mini Play Button", small, looks);
    AddCaptionedButton(row, "Show Interface Button", "recorder/show_interface", "Show", small)
        .Clicked.Add(looks.Timeline.Get(), &RecorderTimeline::HideUI);
    row.SetActive(false);
    looks.Timeline->_miniPanel = row;
}

void BuildPanel(SceneObject& root) {
    kit::MakeBox(root, screen::kRecorder);
    auto& looks = root.Add<RecorderLooks>();
    looks.Timeline = root.Add<RecorderTimeline>();
    AddMainPanel(root, looks);
    AddMiniPanel(root, looks);
}

}  // namespace

void DefineRecorder() {
    // BuildPanel loads the segment's template by its path, so registering it first has it in place
    // whenever the panel is built.
    engine::DefineTemplate(kSegmentPath, BuildSegment);
    engine::DefineTemplate(kPanelPath, BuildPanel);
}

// Call DefineRecorder first, since the panel's template is loaded here by its path. The controller
// has to exist as long as a panel does, because RecorderLooks uses its Instance in every late
// frame without a check.
void AddRecorder() {
    auto& recorder = engine::CreateObject("Animation Recorder").Add<AnimationRecorderController>();
    recorder._animationRecorderPrefab = Resources::Load<engine::Template>(kPanelPath);
    recorder._animationRecorderParent = kit::AddCanvas("Recorder Canvas");
}

}  // namespace content
