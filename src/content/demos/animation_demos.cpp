/*
 * Defines two animation demos and the data behind them. A walk cycle is generated from sine waves
 * and registered as if it were a recording, and the main animator asset is pointed at it. The
 * "Analysis" scene prints queries of that record as text, and the "AnimatorWalk" scene lets a
 * worker walk to a target that the pointer can move.
 */
#include <nlohmann/json.hpp>

#include "content/demos/demos.h"
#include "content/demos/stage.h"
#include "content/items/item_kit.h"
#include "content/room/room.h"
#include "content/scenes/shell.h"
#include "engine/physics/settings.h"
#include "game/characters/animation/analysis/animation_analysis_example.h"
#include "game/characters/animation/analysis/animation_analysis_file_manager.h"
#include "game/characters/animation/movement_by_animator_example.h"
#include "game/characters/animation/scene_pointer.h"
#include "game/characters/animation/smart_animator.h"
#include "game/characters/ragdoll/humonoid_controller.h"
#include "game/shell/config/global_config_data.h"

namespace content {
namespace {

namespace Parser = AnimationAnalysisParser;

// A limb's angle over the cycle is a sine wave.
struct Swing {
    // The same names that the limbs have under the character's root.
    const char* path;
    // In degrees. A negative one starts the swing the other way, which is how the two hands and
    // the two legs move in opposition.
    float amplitude;
    // Has to be whole, or the last frame would not lead back into the first.
    int wavesPerCycle = 1;
};

// Each hand swings against the leg of its own side. Body and head go through two waves, one for
// each step.
constexpr Swing kWalkCycle[] = {
    {"Body", 2, 2}, {"Head", -3, 2}, {"Front Hand", -35}, {"Back Hand", 35}, {"Front Leg", 30}, {"Back Leg", -30},
};
constexpr int kWalkFrames = 24;
constexpr float kWalkFrameRate = 30.0f;

constexpr float kCameraSize = 4.0f;
constexpr Vec2 kReportSize{760.0f, 560.0f};
// A quarter of the 24 frames, where limbs with one wave are at their widest: sin(90°) = 1, so the
// front leg is at 30°. Body and head, with two waves, are passing through 0 there.
constexpr int kShownFrame = 6;
constexpr float kWalkSpeed = 4.0f;
// The root is 1 above the soles, so the worker starts 0.05 clear of the floor.
constexpr float kWalkerHeight = 1.05f;
constexpr float kWalkHalfDistance = 4.0f;

void FillWalkCycle(AnimationAnalysisData& data) {
    data.animationClipName = "Walk";
    data.frameRate = kWalkFrameRate;
    data.totalFrames = kWalkFrames;
    // 24 / 30 = 0.8 seconds. The frame rate must stay a float, as two integers would give 0.
    data.animationLength = kWalkFrames / kWalkFrameRate;
    for (const Swing& swing : kWalkCycle) {
        // Tells the first row by its address, so Body must stay first and swing must stay a
        // reference; a copy would make every row a child.
        const bool isChild = &swing != &kWalkCycle[0];
        for (int frame = 0; frame < kWalkFrames; ++frame) {
            const float phase = 2.0f * engine::kPi * static_cast<float>(frame * swing.wavesPerCycle) / kWalkFrames;
            const Vec3 rotation{0.0f, 0.0f, swing.amplitude * std::sin(phase)};
            data.AddRotationData(swing.path, frame, static_cast<float>(frame) / kWalkFrameRate, rotation, isChild, "z");
        }
    }
}

std::string Describe(const Parser::Report& report) {
    std::string text;
    for (const auto& [name, value] : report.items()) {
        // Numbers are shortened by the g format; anything else is printed as JSON, so a string
        // keeps its quotes.
        text += value.is_number() ? fmt::format("{}: {:g}\n", name, value.get<float>())
                                  : fmt::format("{}: {}\n", name, value.dump());
    }
    return text;
}

std::string Describe(const Parser::Keys& keys) {
    std::string text;
    // Adding zero turns a rounded -0 into 0.
    for (const auto& key : keys) {
        // For example, -0.04 becomes -0.4, rounds to -0 and would print as "-0.0°"; with the zero
        // added it prints as "0.0°".
        text += fmt::format("{}: {:.1f}°\n", key.objectPath, std::round(key.rotation.z * 10.0f) / 10.0f + 0.0f);
    }
    return text;
}

void BuildAnalysis() {
    const Stage stage("Queries of the recorded walk cycle", kRoom.Min.y, kCameraSize);
    engine::CreateObject("SmartAnimatorController").Add<SmartAnimatorController>();
    auto& example = engine::CreateObject("Example").Add<AnimationAnalysisExample>();

    SceneObject& panel = kit::AddPanel(stage.Canvas(), "Report", kit::Sized(kReportSize)).Object();
    auto& report = kit::AddLabel(panel, "Report Text", "");
    report.Wraps = true;
    // Reads the record straight from the parser, so the first text does not depend on the example
    // having loaded it yet.
    report.SetText(Describe(Parser::GetRotationStatistics(Parser::LoadAnalysisData(example.analysisFileName))));
    // The handlers refer to the example and the label themselves and may run long after this
    // function. The stage is a local that ends with it, so no handler may use it.
    stage.AddButton("Statistics").Clicked.Add([&] { report.SetText(Describe(example.GetStatistics())); });
    stage.AddButton("Widest Step").Clicked.Add([&] {
        report.SetText(Describe(example.GetFrameRotations(kShownFrame)));
    });
}

// Slides its object under the pointer.
class FollowPointerSideways : public Component {
    void OnFrame() override {
        // With no point held, the target stays where it was; its height never changes here.
        if (const auto point = ScenePointer::HeldPoint()) Object().SetPosition({point->x, Position().y});
    }
};

void BuildAnimatorWalk() {
    AddShell();
    engine::physics::SetGravity({0.0f, GlobalConfigData().BaseGravity});
    const Stage stage("Press Walk, then touch the room to move the target", kRoom.Min.y, kCameraSize);

    const float y = kRoom.Min.y + kWalkerHeight;
    SceneObject& target = engine::CreateObject("Target");
    target.SetLocalPose({kWalkHalfDistance, y}, 0.0f, Vec2(0.5f));
    AddSprite(target, "room/target_mark", DrawOrder::kBlocks).Color = theme::kRed;
    target.Add<FollowPointerSideways>();

    const auto worker = Resources::Require<engine::Template>("Items/Worker");
    auto& example = engine::CreateObject("Example").Add<MovementByAnimatorExample>();
    example.humonoidController =
        worker->Instantiate({.Position = Vec2(-kWalkHalfDistance, y)}).Get<HumonoidController>();
    example.target = target;
    example.movementSpeed = kWalkSpeed;

    // This switch passes on its state, so it can start at false whatever the example holds.
    stage.AddSwitch("Walk", false, [&example](bool isOn) { isOn ? example.StartMovement() : example.StopMovement(); });
    // These two ignore the new state and only toggle, so each switch must start from the example's
    // own flag. Otherwise it would show the opposite from then on.
    stage.AddSwitch("Loop", example.loopAnimation, [&example](bool) { example.ToggleLoopAnimation(); });
    stage.AddSwitch("Reverse", example.reverseAnimation, [&example](bool) { example.ToggleReverseAnimation(); });
}

}  // namespace

void DefineAnimationDemos() {
    // Derived from the same name that LoadAnalysisData is given, so that the record is found under
    // it.
    const std::string path = AnimationAnalysisFileManager::GetResourcesRelativePath(Parser::kDefaultRecord);
    Resources::Define<AnimationAnalysisData>(path, FillWalkCycle);
    // Filling this asset loads the record, which therefore has to be defined first.
    Resources::Define<MainSmartAnimatorSO>(MainSmartAnimatorSO::kPath, [](MainSmartAnimatorSO& asset) {
        asset.CurrentAnimationAnalysisData = Parser::LoadAnalysisData(Parser::kDefaultRecord);
    });
    engine::Scene::Current().Define("Analysis", BuildAnalysis);
    engine::Scene::Current().Define("AnimatorWalk", BuildAnimatorWalk);
}

}  // namespace content
