// Check boxes, radio buttons and their group, and the slider, touched as a person does.
#include "kit/TestKit.h"

#include "engine/scene/Scene.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/RadioButton.h"
#include "engine/ui/RadioButtonGroup.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::testkit::TestKit;

namespace {

// The listener hears only changes made by touch. Two taps give SELECTED then UNSELECTED; the press
// that slides off and the setSelected call add nothing, so the list ends with two entries.
TEST(CheckBox, ReleaseTogglesAndTellsSetSelectedDoesNot)
{
    TestKit kit;
    kit.runScene();
    ui::CheckBox* box = ui::CheckBox::create("icon_radio.png", "icon_radio_checked.png");
    box->setName("lang");
    box->setPosition(Vec2(100, 100));
    kit.scene()->addChild(box);
    std::vector<ui::CheckBox::EventType> events;
    box->addEventListener([&](Ref*, ui::CheckBox::EventType type) { events.push_back(type); });

    kit.tap("lang");
    EXPECT_TRUE(box->isSelected());
    kit.tap("lang");
    EXPECT_FALSE(box->isSelected());
    // Letting go away from the box cancels the press, so the state stays as the second tap left
    // it.
    kit.pressAndSlideOff("lang", Vec2(600, 600));
    EXPECT_FALSE(box->isSelected());
    box->setSelected(true);
    EXPECT_EQ(events,
        (std::vector<ui::CheckBox::EventType> {
            ui::CheckBox::EventType::SELECTED, ui::CheckBox::EventType::UNSELECTED }));
}

// The group is not the buttons' parent: each button is added to the scene for touch and to the
// group for selection. Its index in the group comes from the order of addRadioButton calls.
TEST(RadioButtonGroup, IndexIsAddOrderAndSelectionIsExclusive)
{
    TestKit kit;
    kit.runScene();
    ui::RadioButtonGroup* group = ui::RadioButtonGroup::create();
    kit.scene()->addChild(group);
    std::vector<ui::RadioButton*> buttons;
    for (int i = 0; i < 3; ++i) {
        ui::RadioButton* button = ui::RadioButton::create("icon_radio.png", "icon_radio_checked.png");
        button->setName("sex_" + std::to_string(i));
        button->setPosition(Vec2(100 + 100 * i, 100));
        kit.scene()->addChild(button);
        group->addRadioButton(button);
        buttons.push_back(button);
    }
    // Records the index of each event. The silent selection of 2 and the second tap on an already
    // selected button leave no entry, so only the tap on 1 and the setSelectedButton call on 0
    // remain.
    std::vector<int> told;
    group->addEventListener(
        [&](ui::RadioButton*, int index, ui::RadioButtonGroup::EventType) { told.push_back(index); });

    EXPECT_EQ(group->getSelectedButtonIndex(), 0) << "a group that needs a selection starts on the first";
    group->setSelectedButtonWithoutEvent(2);
    EXPECT_TRUE(told.empty());
    EXPECT_TRUE(buttons[2]->isSelected());
    EXPECT_FALSE(buttons[0]->isSelected());
    kit.tap("sex_1");
    EXPECT_EQ(group->getSelectedButtonIndex(), 1);
    EXPECT_FALSE(buttons[2]->isSelected());
    kit.tap("sex_1");
    EXPECT_TRUE(buttons[1]->isSelected()) << "a selected radio button stays selected";
    group->setSelectedButton(buttons[0]);
    EXPECT_EQ(told, (std::vector<int> { 1, 0 }));
    EXPECT_EQ(group->getRadioButtonByIndex(2), buttons[2]);
    // Valid indexes are 0 to 2; one past the end gives null.
    EXPECT_EQ(group->getRadioButtonByIndex(3), nullptr);
}

TEST(Slider, TouchSetsThePercentFromTheFinger)
{
    TestKit kit;
    kit.runScene();
    ui::Slider* slider = ui::Slider::create("titlebg.png", "wu.png"); // 720 wide, at x 0..720
    slider->setName("slider");
    slider->setPosition(Vec2(360, 200));
    kit.scene()->addChild(slider);
    // Counts percentage events only: one for the touch down and one for each of the two moves. The
    // release at the same place adds none, hence 3.
    int changes = 0;
    slider->addEventListener([&](Ref*, ui::Slider::EventType type) {
        changes += type == ui::Slider::EventType::ON_PERCENTAGE_CHANGED;
    });
    // The percent is the finger's distance along the bar: 180 / 720 is 25, and 540 / 720 is 75.
    kit.touchBegan(Vec2(180, 200));
    EXPECT_EQ(slider->getPercent(), 25);
    kit.touchMoved(Vec2(540, 210));
    EXPECT_EQ(slider->getPercent(), 75);
    // The finger is past the right end at 720, so the value is held at 100 instead of 125. The
    // slider keeps following although the touch has left it.
    kit.touchMoved(Vec2(900, 210));
    EXPECT_EQ(slider->getPercent(), 100);
    kit.touchEnded(Vec2(900, 210));
    EXPECT_EQ(changes, 3);
}

} // namespace
