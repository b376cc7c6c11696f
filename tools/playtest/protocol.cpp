/*
 * Reads a script line by line, runs its commands on the Driver and answers each with one line of
 * JSON. RunScript makes a CommandLine of the line, and Run finds the command in kCommands and
 * checks the number of words. The command's function then takes its words in order and adds its
 * fields to the answer. An exception becomes an answer of its own with ok set to false, and the
 * script goes on.
 */
#include "playtest/protocol.h"

#include <istream>
#include <ostream>

#include <nlohmann/json.hpp>

#include "engine/scene/application.h"
#include "playtest/command_line.h"
#include "playtest/driver.h"
#include "playtest/monkey.h"
#include "playtest/scene_state.h"

namespace playtest {
namespace {

// What a command works with. It adds its own fields to the answer.
struct Call {
    // References, so that a Call passed by value still uses up the same words and fills the same
    // answer.
    Driver& driver;
    CommandLine& words;
    Json& answer;
};

struct Command {
    std::string_view name;
    // As the usage line shows them; those in brackets may be left out.
    std::string_view arguments;
    // A plain function pointer, so a lambda in the table must not capture anything.
    void (*run)(Call call);
};

void Down(Call call) {
    // Read in a statement of its own. As arguments of one call, the finger and the point could be
    // read in either order. The commands below follow the same rule.
    const int finger = call.words.Count();
    call.driver.Down(finger, call.words.Point());
}

void DownUi(Call call) {
    const int finger = call.words.Count();
    call.driver.DownUi(finger, call.words.Word());
}

void DownOnItem(Call call) {
    const int finger = call.words.Count();
    call.driver.DownOnItem(finger, call.words.Word());
}

void Move(Call call) {
    const int finger = call.words.Count();
    const Vec2 point = call.words.Point();
    call.driver.Move(finger, point, call.words.IsAtEnd() ? 0.0f : call.words.Duration());
}

void PlaceCamera(Call call) {
    const Vec2 center = call.words.Point();
    call.driver.PlaceCamera(center, call.words.Number());
}

void PlayAtRandom(Call call) {
    const float seconds = call.words.Duration();
    // A new player for each command, with a full deck and no faults from earlier runs.
    Monkey monkey(call.driver);
    call.answer["actions"] = monkey.Play(seconds);
    call.answer["faults"] = monkey.Faults();
}

void ReadLog(Call call) {
    // Set to an array at once, so that an empty log answers with [] and not with null.
    Json& lines = call.answer["lines"] = Json::array();
    for (engine::Log::Line& line : call.driver.TakeLog()) lines.push_back(std::move(line.Text));
}

void ReadStats(Call call) {
    const FrameStats stats = call.driver.TakeStats();
    call.answer.update({{"frames", stats.Frames},
                        {"frameMs", stats.FrameMs},
                        {"solverMs", stats.SolverMs},
                        {"worstFrameMs", stats.WorstFrameMs},
                        {"rssMb", stats.RssMb}});
}

void Shot(Call call) {
    const std::string file = call.words.Word();
    const bool gizmos = !call.words.IsAtEnd();
    // A wrong word is refused before the picture is taken.
    if (gizmos && call.words.Word() != "gizmos") throw CommandError("only gizmos may follow the file");
    call.answer["drawCalls"] = call.driver.Shot(file, gizmos);
}

void ListLibrary(Call call) {
    Json& items = call.answer["items"] = Json::array();
    for (const LibraryEntry& entry : call.driver.Library()) {
        items.push_back({{"name", entry.Name}, {"type", ItemTypeName(entry.Type)}});
    }
}

void Spawn(Call call) {
    const std::string item = call.words.Word();
    // This id is what the param command asks for.
    call.answer["id"] = call.driver.Spawn(item, call.words.Point()).Id();
}

void PickTool(Call call) {
    const std::string name = call.words.Word();
    const auto* found = std::ranges::find(kToolNames, name);
    if (found == kToolNames.end()) throw CommandError(fmt::format("no tool named \"{}\"", name));
    // The place of the name in kToolNames is the value of the tool.
    call.driver.PickTool(static_cast<ToolModeType>(found - kToolNames.begin()));
}

void Param(Call call) {
    const int id = call.words.Count();
    const Ref<SceneObject> object = engine::Scene::Current().WithId(id);
    if (!object) throw CommandError(fmt::format("no object with the id {}", id));
    const std::string key = call.words.Word();
    // A value left out is passed on as such, and Driver::Param then presses a button instead of
    // setting a slider.
    call.driver.Param(*object, key, call.words.IsAtEnd() ? std::nullopt : std::optional(call.words.Number()));
}

void Resize(Call call) {
    const auto [width, height] = app::ReadSize(call.words.Word());
    call.driver.Resize(width, height);
}

// The second text is more than help: Run counts its words and brackets to decide how many words a
// command takes. "on|off" is one word, and each optional word needs its own bracket.
constexpr Command kCommands[] = {
    {"wait", "SECONDS", [](Call call) { call.driver.Wait(call.words.Duration()); }},
    {"frames", "N", [](Call call) { call.driver.Frames(call.words.Count()); }},
    {"library", "", ListLibrary},
    {"spawn", "ITEM X Y", Spawn},
    {"arm", "ITEM", [](Call call) { call.driver.Arm(call.words.Word()); }},
    {"tool", "move|delete|freeze|activate", PickTool},
    {"param", "ID KEY [VALUE]", Param},
    {"tap", "X Y", [](Call call) { call.driver.Tap(call.words.Point()); }},
    {"down", "F X Y", Down},
    {"move", "F X Y [SECONDS]", Move},
    {"up", "F", [](Call call) { call.driver.Up(call.words.Count()); }},
    {"tap-ui", "NAME", [](Call call) { call.driver.TapUi(call.words.Word()); }},
    {"down-ui", "F NAME", DownUi},
    {"down-item", "F ITEM", DownOnItem},
    {"key", "NAME", [](Call call) { call.driver.Key(call.words.Word()); }},
    {"camera", "X Y SIZE", PlaceCamera},
    {"focus", "on|off", [](Call call) { call.driver.Engine().SetFocused(call.words.OnOrOff()); }},
    {"pause", "on|off", [](Call call) { call.driver.Engine().SetPaused(call.words.OnOrOff()); }},
    {"network", "on|off", [](Call call) { call.driver.SetOnline(call.words.OnOrOff()); }},
    {"size", "WxH", Resize},
    {"monkey", "SECONDS", PlayAtRandom},
    {"state", "", [](Call call) { call.answer.update(SceneState()); }},
    {"log", "", ReadLog},
    {"stats", "", ReadStats},
    {"shot", "FILE [gizmos]", Shot},
};

Json Run(Driver& driver, CommandLine& words) {
    const std::string name = words.Word();
    const Command* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) throw CommandError(fmt::format("no command named \"{}\"", name));

    // For "F X Y [SECONDS]" there are 4 words and 1 bracket, so 3 or 4 are accepted. The command's
    // name has been read already and does not count.
    const int most = CommandLine(command->arguments).Remaining();
    const auto least = most - std::ranges::count(command->arguments, '[');
    if (words.Remaining() < least || words.Remaining() > most) {
        throw CommandError(fmt::format("usage: {} {}", name, command->arguments));
    }
    Json answer = {{"ok", true}};
    // If this throws, the answer filled so far is dropped and RunScript writes the error alone.
    command->run({driver, words, answer});
    return answer;
}

}  // namespace

bool RunScript(Driver& driver, std::istream& script, std::ostream& answers) {
    bool wereAllOk = true;
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        Json answer;
        try {
            CommandLine words(line);
            // A line without words gets no answer but still counts, so the numbers in errors match
            // the script.
            if (words.IsAtEnd()) continue;
            answer = Run(driver, words);
        } catch (const std::exception& error) {
            answer = {{"ok", false}, {"error", fmt::format("line {}: {}", number, error.what())}};
            wereAllOk = false;
        }
        // Text that is not valid UTF-8 is replaced, where dump would otherwise throw outside the
        // try. The flush lets a program read each answer before it sends the next command.
        answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
    }
    return wereAllOk;
}

}  // namespace playtest
