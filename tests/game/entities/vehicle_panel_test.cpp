/*
 * Checks which controls the vehicle panel shows, how held pedals become a direction and when
 * closing is announced. The tests call the panel's handlers directly, and Direction runs a frame
 * before reading, so the result reflects the pedals held at that moment.
 */
#include "entity_test.h"
#include "game/entities/vehicles/transport_ui.h"

namespace {

using Game::UI::TransportType;
using Game::UI::TransportUI;

class VehiclePanelTest : public EntityTest {
protected:
    void SetUp() override {
        // The base class starts the scene, which has to happen before the panel's instance is
        // asked for.
        EntityTest::SetUp();
        panel = TransportUI::Instance();
    }

    Vec2 Direction() {
        Play().Frames();
        return panel->direction;
    }

    // A hidden control is inactive, so the search must include inactive objects to have something
    // to ask.
    static bool IsShown(std::string_view control) { return engine::FindObject(control, Inactive::Include)->IsActive(); }

    Ref<TransportUI> panel;
};

TEST_F(VehiclePanelTest, ShowsTheControlsOfEachKindOfVehicle) {
    struct Case {
        TransportType type;
        bool hasPedals, hasJoystick, hasFireButton;
    };
    for (const auto& [type, hasPedals, hasJoystick, hasFireButton] :
         {Case{TransportType::Car, true, false, false}, Case{TransportType::Tank, true, false, true},
          Case{TransportType::Helicopter, false, true, false}}) {
        panel->Show(type);
        EXPECT_EQ(IsShown("Left Pedal"), hasPedals);
        EXPECT_EQ(IsShown("Joystick"), hasJoystick);
        EXPECT_EQ(IsShown("Fire Button"), hasFireButton);
    }
}

TEST_F(VehiclePanelTest, PedalsPressedTogetherCancelAndANewDriveStartsWithNone) {
    panel->Show(TransportType::Car);
    panel->OnRightPedalDown();
    EXPECT_TRUE(IsNear(Direction(), {1, 0}));
    panel->OnLeftPedalDown();
    EXPECT_TRUE(IsNear(Direction(), {0, 0}));
    panel->OnRightPedalUp();
    EXPECT_TRUE(IsNear(Direction(), {-1, 0}));

    // The left pedal is still held here. Showing the panel anew forgets it, or the tank would
    // start with -1.
    panel->Show(TransportType::Tank);
    EXPECT_TRUE(IsNear(Direction(), {0, 0}));
}

TEST_F(VehiclePanelTest, ClosesOnceAndOnlyWhenShown) {
    int closes = 0;
    panel->OnClosePressed.Add([&] { ++closes; });
    // Hiding a panel that is not shown announces nothing, and neither does the second Hide in a
    // row below.
    panel->Hide();
    panel->Show(TransportType::Car);
    panel->Hide();
    panel->Hide();
    EXPECT_EQ(closes, 1);
}

}  // namespace
