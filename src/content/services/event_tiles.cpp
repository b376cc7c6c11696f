/*
 * Registers the four templates for event tiles: a full and a small one for events, and the same
 * pair for the event to come. A tile is built in two steps: first its face, a panel or a button,
 * then an icon and two texts that a TileLayout places on it. An event's view component gets
 * references to those parts, whereas the coming-soon tiles have theirs filled in here.
 */
#include "content/services/events.h"

#include "content/ui/screen.h"
#include "game/services/events/event_router.h"
#include "game/services/events/event_views.h"

namespace content {
namespace {

// Where the parts of a tile go.
struct TileLayout {
    kit::Spot icon;
    kit::Spot title;
    kit::Spot time;
    float titleSize;
    float timeSize;
    Vec2 alignment;
};

// Offsets are from the tile's middle: the icon spans -105 to -55 across and both texts -44 to 108,
// inside the tile's half width of 118.
const TileLayout kSmallTile{.icon = {.Position = kSmallIconPosition, .Size = kSmallIconSize},
                            .title = {.Position = {32, 14}, .Size = {152, 24}},
                            .time = {.Position = {32, -9}, .Size = {152, 26}},
                            .titleSize = theme::kSmallText,
                            .timeSize = 22.0f,
                            .alignment = ui::kMiddleLeft};

constexpr float kFullTextWidth = kFullTileSize.x - 2 * theme::kPadding;

// Stacked within a half height of 170: the icon from 146 down to -50, the title from -65 to -99,
// the time from -102 to -146.
const TileLayout kFullTile{.icon = {.Position = kFullIconPosition, .Size = kFullIconSize},
                           .title = {.Position = {0, -82}, .Size = {kFullTextWidth, 34}},
                           .time = {.Position = {0, -124}, .Size = {kFullTextWidth, 44}},
                           .titleSize = theme::kBodyText,
                           .timeSize = 32.0f,
                           .alignment = ui::kCenter};

// Leaves the picture and the texts empty and hands the view the references through which it can
// fill them.
void AddEventParts(AbstractEventView& view, SceneObject& face, const TileLayout& layout) {
    view._icon = kit::AddIcon(face, "Icon", {}, layout.icon);
    view._title = kit::AddLabel(face, "Title", {}, layout.title, layout.titleSize, layout.alignment);
    view._time = kit::AddLabel(face, "Time", {}, layout.time, layout.timeSize, layout.alignment);
}

void AddComingSoonParts(SceneObject& face, const TileLayout& layout) {
    kit::AddIcon(face, "Icon", "events/coming_soon", layout.icon);
    kit::AddLabel(face, "Title", "More events", layout.title, layout.titleSize, layout.alignment).Color =
        theme::kQuietText;
    kit::AddLabel(face, "Time", "Coming soon", layout.time, layout.timeSize, layout.alignment).Color =
        theme::kQuietText;
}

SceneObject& MakeSmallTile(SceneObject& tile) {
    ui::Button& button = kit::MakeButton(tile, kit::Sized(kSmallTileSize));
    SoundOnClick(button, "interface/panel_open");
    return button.Face->Object();
}

// Unlike the small tile, a plain panel with no button and no click sound.
SceneObject& MakeFullTile(SceneObject& tile) {
    return kit::MakePanel(tile, kit::Sized(kFullTileSize), theme::kWell).Object();
}

void BuildEventView(SceneObject& tile) {
    auto& view = tile.Add<EventView>();
    AddEventParts(view, MakeFullTile(tile), kFullTile);
    SceneObject& badge = kit::AddPanel(tile, "Lock", {ui::kTopRight, {-10, -10}, {56, 56}}).Object();
    kit::AddIcon(badge, "Icon", "events/lock", kit::Sized({38, 38}));
    // The view gets the whole badge, so the panel and its icon show and hide together.
    view.LockedLook = badge;
}

}  // namespace

void DefineEventTiles() {
    engine::DefineTemplate(EventRouter::kViewPath, BuildEventView);
    engine::DefineTemplate(EventRouter::kSmallButtonPath, [](SceneObject& tile) {
        SceneObject& face = MakeSmallTile(tile);
        AddEventParts(tile.Add<EventSmallButton>(), face, kSmallTile);
    });
    engine::DefineTemplate(EventRouter::kComingSoonViewPath, [](SceneObject& tile) {
        AddComingSoonParts(MakeFullTile(tile), kFullTile);
        tile.Add<CommingSoonView>();
    });
    engine::DefineTemplate(EventRouter::kComingSoonSmallButtonPath, [](SceneObject& tile) {
        AddComingSoonParts(MakeSmallTile(tile), kSmallTile);
        tile.Add<CommingSoonSmallButton>();
    });
}

}  // namespace content
