/*
 * Drives a box through its named parameters and checks both the returned flag and the effect on
 * the box. Buttons are pressed and sliders are set, and a cloned list takes its values from the
 * box it belongs to.
 */
#include <gmock/gmock.h>

#include "entity_test.h"

namespace {

using Game::Core::EntityParam;
using EntityParametersTest = EntityTest;

TEST_F(EntityParametersTest, NamesAreLooseButDefaultActionsAreExact) {
    Entity& box = MakeBox();
    Parameters& parameters = *box.Get<Parameters>();

    EXPECT_TRUE(parameters.Press("  FLIP v "));
    EXPECT_TRUE(IsNear(box.Object().LocalScale(), {1, -1}));
    // This path compares names exactly, so upper case finds no action here, while Press accepts
    // the same spelling below.
    parameters.PressButtonDefault("FREEZE", false);
    EXPECT_FALSE(box.IsFrozen());
    EXPECT_TRUE(parameters.Press("FREEZE"));
    EXPECT_TRUE(box.Body->IsFrozen());

    // A slider cannot be pressed, just as a button such as freeze cannot be set.
    EXPECT_FALSE(parameters.Press("scale"));
    EXPECT_FALSE(parameters.Press("activate"));
    EXPECT_FALSE(parameters.Set("freeze", 1.0f));
}

TEST_F(EntityParametersTest, SlidersClampAndOnlySetApplies) {
    Entity& box = MakeBox();
    Parameters& parameters = *box.Get<Parameters>();
    float value = 0.0f;

    EXPECT_TRUE(parameters.Set("scale", 9.0f, value));
    EXPECT_EQ(value, 5.0f);
    // Stores the raw 9 without clamping or applying it, so the size stays at the 5 left by Set.
    parameters.SetImmediate("scale", 9.0f);
    EXPECT_TRUE(parameters.Get("scale", value));
    EXPECT_EQ(value, 9.0f);
    EXPECT_EQ(box.Size(), 5.0f);
}

TEST_F(EntityParametersTest, ACloneReadsItsOwnObjectAndKeepsItMirrored) {
    Entity& box = MakeBox();
    box.Object().SetLocalScale({-2, 2});
    Parameters& parameters = *box.Get<Parameters>();

    parameters.Clone(
        {EntityParam::Standard("freeze"), EntityParam::Standard("delete"), EntityParam::Standard("scale")});

    using testing::Field;
    // The value 2 is the magnitude of the mirrored scale of -2. The scale slider comes before
    // delete although it was asked for last.
    EXPECT_THAT(parameters.parameters,
                testing::ElementsAre(Field(&EntityParam::name, "freeze"), Field(&EntityParam::value, 2.0f),
                                     Field(&EntityParam::name, "delete")));
    EXPECT_TRUE(IsNear(box.Object().LocalScale(), {-2, 2}));
}

}  // namespace
