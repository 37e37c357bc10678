/*
 * Checks a family of label factory functions against one table of expected colours and sizes. Each
 * row holds a function pointer, and the loop calls it with the same text, position and anchor,
 * then reads the results back from the label. A new preset needs a row in the table and a higher
 * row count. The labels are made without a running scene or a parent.
 */
#include "base/LabelPresets.h"

#include "engine/text/Label.h"
#include "kit/TestKit.h"

#include <gtest/gtest.h>

namespace {

class LabelPresetsTest : public ::testing::Test {
protected:
    engine::testkit::TestKit kit;
};

using Preset = engine::Label* (*)(const std::string&, const engine::Vec2&, const engine::Vec2&);

TEST_F(LabelPresetsTest, EveryPresetHasItsColourSizeAndTheSystemFont)
{
    // One preset with what it should give; the name serves the failure message alone.
    struct Case {
        const char* name;
        Preset make;
        engine::Color4B colour;
        float size;
    };
    const engine::Color4B cream(255, 249, 227, 255), gold(192, 163, 117, 255), amber(192, 130, 4, 255),
        stone(207, 200, 188, 255), grey(145, 139, 129, 255), navy(13, 43, 76, 255), ink(25, 24, 20, 255);
    const Case cases[] = {
        { "Cream20", createLabelCream20, cream, 20 },
        { "Cream22", createLabelCream22, cream, 22 },
        { "Cream24", createLabelCream24, cream, 24 },
        { "Cream26", createLabelCream26, cream, 26 },
        { "Cream28", createLabelCream28, cream, 28 },
        { "Cream30", createLabelCream30, cream, 30 },
        { "Gold20", createLabelGold20, gold, 20 },
        { "Gold22", createLabelGold22, gold, 22 },
        { "Gold24", createLabelGold24, gold, 24 },
        { "Gold26", createLabelGold26, gold, 26 },
        { "Gold28", createLabelGold28, gold, 28 },
        { "Gold30", createLabelGold30, gold, 30 },
        { "Amber20", createLabelAmber20, amber, 20 },
        { "Amber22", createLabelAmber22, amber, 22 },
        { "Amber24", createLabelAmber24, amber, 24 },
        { "Amber26", createLabelAmber26, amber, 26 },
        { "Amber28", createLabelAmber28, amber, 28 },
        { "Amber30", createLabelAmber30, amber, 30 },
        { "Stone20", createLabelStone20, stone, 20 },
        { "Stone22", createLabelStone22, stone, 22 },
        { "Stone24", createLabelStone24, stone, 24 },
        { "Stone26", createLabelStone26, stone, 26 },
        { "Stone28", createLabelStone28, stone, 28 },
        { "Stone30", createLabelStone30, stone, 30 },
        { "Grey20", createLabelGrey20, grey, 20 },
        { "Grey22", createLabelGrey22, grey, 22 },
        { "Grey24", createLabelGrey24, grey, 24 },
        { "Grey26", createLabelGrey26, grey, 26 },
        { "Grey28", createLabelGrey28, grey, 28 },
        { "Navy22", createLabelNavy22, navy, 22 },
        { "Navy24", createLabelNavy24, navy, 24 },
        { "Navy26", createLabelNavy26, navy, 26 },
        { "Navy28", createLabelNavy28, navy, 28 },
        { "Ink30", createLabelInk30, ink, 30 },
    };
    // Six sizes for each of cream, gold, amber and stone, five for grey, four for navy and one for
    // ink: 24 + 5 + 4 + 1 = 34. A row dropped by accident fails here.
    EXPECT_EQ(std::size(cases), 34u);
    for (const Case& c : cases) {
        // Names the row in failure messages, since the checks below are shared by the whole table.
        SCOPED_TRACE(c.name);
        // Position first, then anchor.
        engine::Label* label = c.make("筹码 chips", engine::Vec2(12, 34), engine::Vec2(1, 0.5f));
        // Stops the test here, because the following lines read through the pointer.
        ASSERT_NE(label, nullptr);
        // The text mixes Chinese and Latin characters, so it must come through unchanged in both.
        EXPECT_EQ(label->getString(), "筹码 chips");
        EXPECT_EQ(label->getSystemFontName(), "幼圆");
        // An exact comparison works because whole numbers this small have exact float values.
        EXPECT_EQ(label->getSystemFontSize(), c.size);
        EXPECT_EQ(label->getTextColor(), c.colour);
        // Position and anchor have the same type, so the compiler would accept them swapped. The
        // values differ, so a swap fails here.
        EXPECT_EQ(label->getPosition(), engine::Vec2(12, 34));
        EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(1, 0.5f));
        // A preset does not attach its label; adding it to a node is left to the caller.
        EXPECT_EQ(label->getParent(), nullptr);
    }
}

} // namespace
