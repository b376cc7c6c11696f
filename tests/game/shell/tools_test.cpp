/*
 * Exercises the small helpers of the shell: walking through lists, the ordered dictionary and the
 * factory that copies templates. The list functions share one signature, so Walk can drive each of
 * them and turn its path into a short string.
 */
#include "game/shell/serialized_dictionary.h"
#include "game/shell/tools/factory_controller.h"
#include "game/shell/tools/list_utility.h"
#include "game/shell/tools/small_tools.h"
#include "support/scene_test.h"

namespace {

using ShellTools = SceneTest;
using Letters = std::vector<char>;

// Starts at the front element and notes the seven that follow, so the front itself appears only
// when the walk returns to it. That is long enough to show both turning points of a three-element
// list.
std::string Walk(const Letters& list, char (*next)(const Letters&, const char&)) {
    std::string walked;
    for (char at = list.front(); walked.size() < 7; walked += at) at = next(list, at);
    return walked;
}

TEST_F(ShellTools, ListsAreWalkedInLoopsBackAndForthAndAtRandom) {
    const Letters three{'A', 'B', 'C'};
    const Letters one{'A'};
    EXPECT_EQ(Walk(three, ListUtility::GetNextElementInLoop), "BCABCAB");
    // This walk says each end twice (C C, A A), the next one turns without repeating it. In both,
    // B is followed once by C and once by A for the same arguments, so ListUtility has to remember
    // the direction between calls.
    EXPECT_EQ(Walk(three, ListUtility::GetNextElementInRepeatReverse), "BCCBAAB");
    EXPECT_EQ(Walk(three, ListUtility::GetNextElementInReverse), "BCBABCB");
    EXPECT_EQ(Walk(one, ListUtility::GetNextElementInReverse), "AAAAAAA");

    const auto draw = [](const Letters& list, const char&) { return ListUtility::GetRandomElement(list); };
    const std::string drawn = Walk(three, draw);
    // A draw does not repeat the one before it. With a single element there is no other choice, so
    // there the repetition is accepted.
    EXPECT_EQ(std::ranges::adjacent_find(drawn), drawn.end()) << drawn;
    EXPECT_EQ(Walk(one, draw), "AAAAAAA");
    EXPECT_THROW(ListUtility::GetRandomElement(Letters{}), std::out_of_range);
    EXPECT_THROW(ListUtility::GetNextElementInLoop(three, 'X'), std::out_of_range);
}

TEST_F(ShellTools, ADictionaryKeepsItsOrderAndItsFirstValueForARepeatedKey) {
    SerializedDictionary<int, char> dictionary{{2, 'b'}, {1, 'a'}};
    // Taken before the third entry is added and still expected to show it, so this is a view of
    // the dictionary's keys, not a copy.
    const auto keys = dictionary.Keys();
    dictionary.Add(2, 'c');
    EXPECT_EQ(std::vector(keys.begin(), keys.end()), (std::vector{2, 1, 2}));
    EXPECT_EQ(dictionary[2], 'b');
    EXPECT_THROW(dictionary[3], std::out_of_range);
    // The serialized form tolerates the second 2, but converting it to a real dictionary refuses a
    // repeated key.
    EXPECT_THROW(dictionary.ConvertToDictionary(), std::invalid_argument);
}

TEST_F(ShellTools, TheFactoryFindsATemplateWhoseCopyFlipsItsCollider) {
    engine::DefineTemplate("Wedge", [](SceneObject& root) {
        root.Add<engine::PolygonCollider>(std::vector<Vec2>{{3, 2}, {0, 0}, {3, 0}}).SetOffset({1, 0});
        root.Add<FlipPolygonColliderTest>();
    });
    struct Window : AbstractFactoryWindow {};
    auto& factory = engine::CreateObject("Factory").Add<FactoryController>();
    Ref<SceneObject> announced;
    factory.CreatedGameObject.Add([&](Ref<SceneObject> object) { announced = object; });

    // No template carries this component, so the search gives an empty result instead of throwing.
    EXPECT_FALSE(factory.FindPrefab<TargetFPS60>());
    const auto wedge =
        factory.Object().Add<Window>().CreatePrefab(factory.FindPrefab<engine::PolygonCollider>(), Vec3(), true);
    RunFrames();
    EXPECT_EQ(announced, &wedge->Object());
    // The template's first corner (3, 2) has become (-1, -2), and its offset (1, 0) has become
    // (-1, 0).
    EXPECT_EQ(wedge->Paths()[0][0], Vec2(-1, -2));
    EXPECT_EQ(wedge->Offset(), Vec2(-1, 0));
}

}  // namespace
