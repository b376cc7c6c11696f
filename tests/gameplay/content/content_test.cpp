/*
 * Loads the game's assets, brings its templates to life and compares the files on disk with those
 * in use, so that a broken or leftover asset is noticed. Other tests let each item of the library
 * come to rest on the floor and look up resources by the names that code uses. Files are compared
 * as sets of paths relative to the assets folder, without extension: FilesIn reads the disk and
 * Without takes away what is used. For pictures the order matters, as only those loaded by then
 * count as used.
 */
#include <filesystem>
#include <set>

#include <gmock/gmock.h>

#include "engine/audio/audio_clip.h"
#include "engine/core/errors.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/ui/box.h"
#include "game/entities/core/health.h"
#include "game/interaction/recorder/panel/recorder_timeline.h"
#include "game/interaction/spawning/item_gameplay.h"
#include "support/game/game_test.h"

namespace {

namespace Resources = engine::Resources;
using testing::IsEmpty;
using ContentTest = GameTest;

// By path below the assets folder, without the extension.
std::set<std::string> FilesIn(std::string_view folder, std::initializer_list<std::string_view> extensions) {
    const std::filesystem::path assets = Resources::FilePath("");
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Resources::FilePath(folder))) {
        if (std::ranges::find(extensions, entry.path().extension().string()) == extensions.end()) continue;
        // Files that differ only in their extension become one entry: a .frag and a .vert named
        // quad both give "shaders/quad".
        files.insert(entry.path().lexically_relative(assets).replace_extension().string());
    }
    return files;
}

// Works on its own copy of the files. A used name that is not on disk is passed over, so the
// result holds leftovers only and says nothing of missing files.
std::set<std::string> Without(std::set<std::string> files, const std::set<std::string>& used) {
    for (const std::string& file : used) files.erase(file);
    return files;
}

// Each template is made where it belongs: a piece of interface on a canvas, the rest in the room. Those that the game
// made at its start are alive already, and the demos' live in their own scenes.
void InstantiateEveryTemplate(playtest::Driver& game) {
    const auto demos = Resources::LoadAll<engine::Template>("Demos");
    const auto templates = Resources::LoadAll<engine::Template>();
    // An empty or partial load would otherwise pass, as the loop would have little or nothing to
    // try.
    ASSERT_GT(templates.size(), 43U + demos.size());
    for (const Ref<engine::Template>& made : templates) {
        if (std::ranges::find(demos, made) != demos.end() || engine::FindObject(made->Name + "(Clone)")) continue;
        SCOPED_TRACE(made->Name);
        // Read before the copy is made and compared after it is destroyed, so an error in its
        // start, its updates or its end is put down to this template.
        const int errors = engine::UncaughtErrorCount();
        const bool isInterface = static_cast<bool>(made->Get<engine::ui::Box>());
        const Ref<SceneObject> copy = isInterface ? &made->Instantiate({.Parent = engine::FindObject("Main Canvas")})
                                                  : &made->Instantiate({.Position = Vec2(0, 4)});
        game.Frames(3);
        engine::Destroy(copy);
        // Destroy is given a frame to take effect before the errors are counted.
        game.Frames(1);
        EXPECT_EQ(engine::UncaughtErrorCount(), errors);
    }
}

// The looks that only a change of state calls for.
void ChangeEveryLook(playtest::Driver& game) {
    game.TapUi("Fold Button");
    game.TapUi("Play Button");
    game.Wait(0.5f);
    game.TapUi("Play Button");
    const TimelineSlider& playhead = *engine::Find<RecorderTimeline>()->_timelineSlider;
    game.DownUi(0, "Playhead");
    // The target is worked out anew for each frame, so the finger stays at the left end of the
    // track even if the panel moves on the screen.
    for (int frame = 0; frame < 30; ++frame)
        game.MoveToPixel(0, playhead._panel->LocalToScreen().Point({playhead._minX, 0.0f}));
    game.Up(0);
    game.TapUi("Connected Button");
    game.Picture();
}

TEST_F(ContentTest, EveryAssetLoadsEveryTemplateComesAliveAndNoFileIsLeftUnused) {
    Play();
    for (const Ref<engine::Asset>& asset : Resources::LoadAll<engine::Asset>()) ASSERT_TRUE(asset);
    InstantiateEveryTemplate(Play());
    ChangeEveryLook(Play());

    // Read only after the templates and the changes of state, or pictures that they are the first
    // to load would be reported as unused.
    std::vector<std::string> pictures = engine::LoadedPictures();
    // The desktop reads it by its file, for the window and the notifications.
    pictures.emplace_back("icons/app/icon");
    EXPECT_THAT(Without(FilesIn("sprites", {".xpm", ".svg"}), {pictures.begin(), pictures.end()}), IsEmpty());
    EXPECT_THAT(Without(FilesIn("icons", {".svg"}), {pictures.begin(), pictures.end()}), IsEmpty());

    std::set<std::string> sounds;
    // Each clip's path is brought into the form that FilesIn returns, or no name would match.
    for (const Ref<engine::AudioClip>& clip : Resources::LoadAll<engine::AudioClip>())
        sounds.insert(clip->File.lexically_relative(Resources::FilePath("")).replace_extension().string());
    EXPECT_THAT(Without(FilesIn("sounds", {".ogg"}), sounds), IsEmpty());

    // The quad is named by hand, because the loop below adds only the one File that each shader
    // has.
    std::set<std::string> shaders{"shaders/quad"};
    for (const engine::Shader* shader : engine::Shaders::kAll)
        shaders.insert((std::filesystem::path("shaders") / shader->File).replace_extension().string());
    EXPECT_THAT(Without(FilesIn("shaders", {".frag", ".vert"}), shaders), IsEmpty());
}

// The lowest corner of an opaque pixel, over what is drawn of the item.
float LowestPixel(const SceneObject& item) {
    // Stays at this value if nothing is drawn, so an invisible item fails the comparison with the
    // floor.
    float lowest = std::numeric_limits<float>::max();
    for (const Ref<engine::SpriteRenderer>& renderer : item.GetAllInChildren<engine::SpriteRenderer>(Inactive::Skip)) {
        const Ref<engine::Sprite> sprite = renderer->Sprite;
        if (!renderer->IsEnabled() || !sprite || renderer->Color.a <= 0.0f) continue;
        // The size of one pixel in units: at 10 pixels to the unit it is 0.1, and the pixel at x 3
        // begins 0.3 to the right of the bounds' minimum.
        const Vec2 pixel = Vec2(1.0f) / sprite->PixelsPerUnit;
        const Vec2 flip(renderer->FlipX ? -1.0f : 1.0f, renderer->FlipY ? -1.0f : 1.0f);
        for (int y = 0; y < sprite->PixelSize().y; ++y) {
            for (int x = 0; x < sprite->PixelSize().x; ++x) {
                if (sprite->PixelAt(x, y).a < 0.5f) continue;
                const Vec2 corner = sprite->Bounds().Min + Vec2(x, y) * pixel;
                // All four corners are tried, because on a turned or mirrored sprite any of them
                // may be the lowest.
                for (const Vec2& offset : {Vec2(0), Vec2(pixel.x, 0), Vec2(0, pixel.y), pixel}) {
                    // The flip belongs to the renderer and not to the object's transform, so it is
                    // applied first, in the sprite's own space.
                    lowest = std::min(lowest, renderer->Object().TransformPoint((corner + offset) * flip).y);
                }
            }
        }
    }
    return lowest;
}

std::vector<Vec2> BodyPositions(const SceneObject& item) {
    std::vector<Vec2> positions;
    for (const Ref<engine::RigidBody>& body : item.GetAllInChildren<engine::RigidBody>()) {
        positions.push_back(body->Object().Position());
    }
    return positions;
}

TEST_F(ContentTest, EveryItemLetGoAboveTheFloorRestsOnItWhereItsPictureShowsItWhole) {
    constexpr float kFloorTop = -4.0f;
    constexpr float kOnePixel = 1.0f / engine::kSpritePixelsPerUnit;
    for (const playtest::LibraryEntry& entry : Play().Library()) {
        SCOPED_TRACE(entry.Name);
        // A grid block stays in the cell that it is put in.
        const bool isOnTheGrid =
            static_cast<bool>(Resources::Require<engine::Template>("Items/" + entry.Name)->Get<ItemGameplay>());
        // A grid block is put straight into the cell on the floor, whose centre is half a unit
        // above -4. The rest is dropped from 2.5 units above the floor.
        const Ref<SceneObject> item = &Play().Spawn(entry.Name, {0, isOnTheGrid ? -3.5f : -1.5f});
        Play().Wait(3.0f);
        const std::vector<Vec2> settled = BodyPositions(*item);
        // Two looks a second apart tell rest from slow sliding: no body may have moved by 0.02
        // units or more in between.
        Play().Wait(1.0f);
        ASSERT_TRUE(item);
        const std::vector<Vec2> later = BodyPositions(*item);
        // The positions are compared by index below, which needs as many bodies as before.
        ASSERT_EQ(later.size(), settled.size()) << "a part came off";
        for (std::size_t i = 0; i < later.size(); ++i) EXPECT_LT(engine::Distance(later[i], settled[i]), 0.02f) << i;

        EXPECT_NEAR(LowestPixel(*item), kFloorTop, kOnePixel);
        for (const Ref<Game::Core::Health>& health : item->GetAllInChildren<Game::Core::Health>()) {
            // Full health shows that the drop itself does the item no harm.
            EXPECT_EQ(health->CurrentHP, health->MaxHP()) << health->Object().Name;
        }
        // Empties the room, so that the next item does not land on this one.
        Play().TapUi("Clear Button");
    }
}

TEST_F(ContentTest, TheResourcesAndShadersThatCodeFindsByNameAreThere) {
    Play();
    for (const char* path :
         {"GlobalConfigSO", "SDKConfig", "CoffeeBreakfastView", "tv", "IconsEntityParameters/explosion-force",
          "MainSmartAnimatorSO", "Materials/Rainbow", "MultySoundProfile", "BloodColorSO", "Soot",
          "Parameters/Activate Particle", "Parameters/Freeze Particle", "Ui/Event View", "Ui/Event Small Button",
          "Ui/Comming Soon View", "Ui/Coming Soon Small Button", "GameConnectionChecker"}) {
        EXPECT_TRUE(Resources::Load<engine::Asset>(path)) << path;
    }
    for (const char* folder : {"SDKAdapters", "IconsEntityParameters", "AnimationAnalysis", "Ui/Events", "Items"})
        EXPECT_THAT(Resources::LoadAll<engine::Asset>(folder), testing::Not(IsEmpty())) << folder;
    // An exact count, so an item template that is added or lost shows up here.
    EXPECT_EQ(Resources::LoadAll<engine::Template>("Items").size(), 43U);
    for (const char* shader : {"Sprites/Stencil Mask", "Sprites/Stencil Draw In Mask", "Sprites/RainbowPulse"})
        EXPECT_TRUE(engine::Shader::Find(shader)) << shader;
}

}  // namespace
