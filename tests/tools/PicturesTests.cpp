/*
 * Draws pictures in memory and checks sampled pixels, the kind chosen from a name, and the rows
 * read from manifest text. Pixels come by two ways: a draw function paints a Canvas whose
 * resolve() gives the RGBA bytes, or pictures::draw takes a name and size, or a Spec, and returns
 * a Picture. Either way pixel() picks out points, and near(), white(), distance() or plain channel
 * comparisons judge them. Thresholds are loose where shading or smoothed edges may shift a colour,
 * and exact where a value must be the same. The tests share no state, so they can run in any
 * order.
 */
#include "pictures/Manifest.h"
#include "pictures/Pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

using pictures::ButtonState;
using pictures::Canvas;
using pictures::Kind;
using pictures::Rgba;

namespace {

// Rows follow one another at four bytes a pixel, so the width must be the one the picture was
// drawn at and the point must lie inside it. At width 100 the point (50, 68) starts at byte (68 ×
// 100 + 50) × 4 = 27400.
Rgba pixel(const std::vector<uint8_t>& rgba, int width, int x, int y)
{
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return { p[0], p[1], p[2], p[3] };
}

::testing::AssertionResult near(const Rgba& p, const Rgba& q, int tolerance)
{
    // The tolerance is inclusive and holds for each channel alone, alpha too, so 0 demands an
    // exact match.
    if (std::abs(p.r - q.r) <= tolerance && std::abs(p.g - q.g) <= tolerance
        && std::abs(p.b - q.b) <= tolerance && std::abs(p.a - q.a) <= tolerance)
        return ::testing::AssertionSuccess();
    // The int() casts make the channels print as numbers; a byte-sized one would be streamed as a
    // character.
    return ::testing::AssertionFailure()
        << "(" << int(p.r) << ", " << int(p.g) << ", " << int(p.b) << ", " << int(p.a) << ") is not ("
        << int(q.r) << ", " << int(q.g) << ", " << int(q.b) << ", " << int(q.a) << ")";
}

// Near white is enough for the colour, but alpha must be full, so a pixel blended into a clear
// edge doesn't count.
bool white(const Rgba& p)
{
    return p.r >= 240 && p.g >= 240 && p.b >= 240 && p.a == 255;
}

// Sums the differences of red, green and blue, from 0 to 765 for byte channels. Alpha is left out,
// so two pixels of one colour but different opacity are 0 apart.
int distance(const Rgba& a, const Rgba& b)
{
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

} // namespace

TEST(DrawnPictures, CardFacesShowTheirSuitColourInTheMiddleOfAWhiteFace)
{
    const Rgba red { 204, 36, 44, 255 };
    const Rgba black { 28, 30, 36, 255 };
    for (int suit = 0; suit < 4; ++suit)
        for (int rank : { 1, 7 }) {
            SCOPED_TRACE("rank " + std::to_string(rank) + " suit " + std::to_string(suit));
            Canvas canvas(100, 136, 4);
            pictures::drawCardFace(canvas, rank, suit);
            std::vector<uint8_t> face = canvas.resolve();
            // Diamonds and hearts are red, clubs and spades black.
            EXPECT_TRUE(near(pixel(face, 100, 50, 68), suit == 0 || suit == 2 ? red : black, 4));
            // The drawn middle may be 4 off in a channel, but suitColour() must return exactly the
            // constants above.
            EXPECT_TRUE(near(pictures::suitColour(suit), suit == 0 || suit == 2 ? red : black, 0));
            // White at the corners without an index, clear outside the rounded corners.
            EXPECT_TRUE(white(pixel(face, 100, 91, 8)));
            // Both white points lie 8 pixels in from their two edges: (91, 8) at the top right, as
            // 99 - 91 = 8, and (8, 127) at the bottom left, as 135 - 127 = 8.
            EXPECT_TRUE(white(pixel(face, 100, 8, 127)));
            EXPECT_LT(pixel(face, 100, 0, 0).a, 40);
            EXPECT_LT(pixel(face, 100, 99, 135).a, 40);
        }
}

TEST(DrawnPictures, CardFileNamesCarryTheirRankAndSuit)
{
    // The table's "poker_<rank>_<suit>" and the baccarat deck's "poker_<value>", where
    // value - 1 = (rank - 1) × 4 + suit.
    struct Case {
        const char* name;
        bool red;
    };
    // In the baccarat names poker_3 gives 2 = 0 × 4 + 2, so rank 1 of suit 2, which is red;
    // poker_52 gives 51 = 12 × 4 + 3, so rank 13 of suit 3, which is black.
    const Case cases[] = {
        { "poker_1_0.png", true },
        { "poker_1_1.png", false },
        { "poker_9_2.png", true },
        { "poker_5_3.png", false },
        { "Baccarat_poker/poker_1.png", true },
        { "Baccarat_poker/poker_2.png", false },
        { "Baccarat_poker/poker_3.png", true },
        { "Baccarat_poker/poker_52.png", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pictures::Picture card = pictures::draw(c.name, 100, 136);
        EXPECT_EQ(card.kind, Kind::CardFace);
        ASSERT_EQ(card.rgba.size(), 100u * 136 * 4);
        Rgba middle = pixel(card.rgba, 100, 50, 68);
        EXPECT_EQ(middle.r > 150 && middle.g < 80, c.red);
        // Needed beside the check above: a white middle isn't red either, so it would pass there
        // for a black card, and fails here.
        EXPECT_EQ(middle.r < 60 && middle.g < 60 && middle.b < 60, !c.red);
    }
}

TEST(DrawnPictures, ChipsHaveTheirOwnColourBetweenEdgeMarks)
{
    for (int colour = 1; colour <= 7; ++colour) {
        SCOPED_TRACE(colour);
        Canvas canvas(60, 60, 4);
        pictures::drawChip(canvas, colour);
        std::vector<uint8_t> chip = canvas.resolve();
        const Rgba own = pictures::chipColour(colour);
        // On the rim at half past twelve: the chip's colour; at twelve: an edge mark.
        EXPECT_TRUE(near(pixel(chip, 60, 42, 8), own, 3));
        // This point is 24 pixels from the centre (30, 30) and the one before about 25, so both
        // lie on the same ring and differ mainly in angle.
        Rgba mark = pixel(chip, 60, 30, 6);
        EXPECT_GT(distance(mark, own), 150);
        EXPECT_LT(pixel(chip, 60, 1, 1).a, 10);
        // Comparing with the lower numbers alone covers each of the 21 pairs of the seven colours
        // once.
        for (int other = 1; other < colour; ++other)
            EXPECT_GT(distance(own, pictures::chipColour(other)), 90) << "against " << other;
    }
}

TEST(DrawnPictures, ButtonsShowTheirThreeStates)
{
    const Rgba blue { 52, 116, 208, 255 };
    std::vector<uint8_t> states[3];
    // The order fixes what the indices of states mean below: 0 normal, 1 pressed, 2 disabled.
    const ButtonState order[] = { ButtonState::Normal, ButtonState::Pressed, ButtonState::Disabled };
    for (int i = 0; i < 3; ++i) {
        Canvas canvas(160, 70, 3);
        pictures::drawButton(canvas, blue, order[i]);
        states[i] = canvas.resolve();
    }
    Rgba normal = pixel(states[0], 160, 80, 40), pressed = pixel(states[1], 160, 80, 40),
         disabled = pixel(states[2], 160, 80, 40);
    // Normal is the colour, pressed darker, disabled grey; all opaque inside, clear outside.
    EXPECT_GT(normal.b, normal.r + 80);
    // Darkening also shrinks blue's lead over red, so the bound is lower than for the normal face:
    // 208 - 52 = 156 would be 78 at half brightness.
    EXPECT_GT(pressed.b, pressed.r + 40);
    EXPECT_LT(pressed.r + pressed.g + pressed.b + 60, normal.r + normal.g + normal.b);
    EXPECT_LE(std::abs(disabled.r - disabled.g), 4);
    EXPECT_LE(std::abs(disabled.g - disabled.b), 4);
    for (const auto& state : states) {
        EXPECT_EQ(pixel(state, 160, 80, 40).a, 255);
        EXPECT_LT(pixel(state, 160, 0, 0).a, 10);
    }
}

TEST(DrawnPictures, TheKindComesFromTheName)
{
    struct Case {
        const char* name;
        int width;
        int height;
        Kind kind;
    };
    // Similar names must part here: poker_13_3 is a card but poker_14_0, with a rank past 13,
    // falls to Neutral, and poker_0 in the baccarat folder is a card place, not a face.
    const Case cases[] = {
        { "poker_13_3.png", 100, 136, Kind::CardFace },
        { "poker_back.png", 100, 136, Kind::CardBack },
        { "poker_back_2.png", 100, 136, Kind::CardBack },
        { "Baccarat_poker/poker_back.png", 100, 136, Kind::CardBack },
        { "Baccarat_poker/poker_0.png", 100, 136, Kind::CardPlace },
        { "icon_c_7.png", 60, 60, Kind::Chip },
        { "game_op_raise.png", 160, 70, Kind::Button },
        { "game_auto_pass_1.png", 160, 70, Kind::CheckButton },
        { "bt_home_1.png", 160, 70, Kind::Tab },
        { "game_table_bg.png", 720, 1280, Kind::Felt },
        { "head_border.png", 130, 130, Kind::SeatFrame },
        { "kongwei.png", 60, 60, Kind::EmptySeat },
        { "game_icon_zhuang.png", 60, 60, Kind::DealerButton },
        { "moneybg.png", 150, 40, Kind::PotPlate },
        { "circle_thinking.png", 130, 130, Kind::CountdownRing },
        { "bubble_allin_l.png", 110, 50, Kind::Bubble },
        { "titlebg.png", 720, 100, Kind::TitleBar },
        { "icon_option_1.png", 60, 60, Kind::Icon },
        { "avatar_default.png", 120, 120, Kind::Avatar },
        { "flag_86.png", 60, 40, Kind::Flag },
        { "app_line.png", 720, 2, Kind::Line },
        { "review_namebg.png", 150, 34, Kind::Panel },
        { "transparent.png", 10, 10, Kind::Transparent },
        { "poker_14_0.png", 100, 136, Kind::Neutral },
        { "a_page_added_later.png", 300, 200, Kind::Neutral },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pictures::kindOf(c.name, c.width, c.height), c.kind) << pictures::kindName(c.kind);
    }
}

TEST(DrawnPictures, AnUnknownNameIsANeutralPanelOfItsSizeAndDrawingRepeatsExactly)
{
    pictures::Picture panel = pictures::draw("a_page_added_later.png", 300, 200);
    EXPECT_EQ(panel.width, 300);
    EXPECT_EQ(panel.height, 200);
    // Stops the test before pixel() indexes a buffer of the wrong size.
    ASSERT_EQ(panel.rgba.size(), 300u * 200 * 4);
    Rgba middle = pixel(panel.rgba, 300, 150, 100);
    EXPECT_GT(middle.a, 200);
    EXPECT_LE(std::abs(middle.r - middle.b), 40); // a quiet grey-blue, no random colour
    // The buffers are compared byte for byte, so the result may depend on nothing but the name and
    // size; a clock or an unseeded random value in the drawing would break this.
    EXPECT_EQ(pictures::draw("a_page_added_later.png", 300, 200).rgba, panel.rgba);
    EXPECT_EQ(
        pictures::draw("poker_12_2.png", 100, 136).rgba, pictures::draw("poker_12_2.png", 100, 136).rgba);
}

TEST(DrawnPictures, TheManifestReaderKeepsARowAndNamesEachBadMember)
{
    const char* json = R"({"pictures": {
        "a.png": {"width": 10, "height": 8, "color": "#11223344", "kind": "button", "state": "pressed",
                  "caption": "加注", "glyph": "tick", "value": 500, "ink": "#ffffff"},
        "b.png": {"width": 10, "height": 8, "color": "red", "kind": "gadget", "glyph": "smiley", "state": "up",
                  "value": -1},
        "c.png": {"width": 0, "height": 8},
        "../d.png": {"width": 4, "height": 4},
        "e.plist": {"width": 4, "height": 4}}})";
    std::vector<pictures::Spec> rows;
    std::vector<std::string> problems;
    ASSERT_TRUE(pictures::readManifest(json, rows, problems));
    // A bad member costs the row that member alone, so b stays, while c and ../d lose the whole
    // row. The .plist entry is left out too, but isn't counted as a problem.
    ASSERT_EQ(rows.size(), 2u);
    const pictures::Spec& a = rows[0];
    EXPECT_EQ(a.name, "a.png");
    // The colour text is read as red, green, blue, alpha, so 0x44 is the alpha.
    EXPECT_TRUE(a.hasColour && near(a.colour, Rgba { 0x11, 0x22, 0x33, 0x44 }, 0));
    EXPECT_EQ(a.kind, "button");
    EXPECT_EQ(a.state, "pressed");
    EXPECT_EQ(a.caption, "加注");
    EXPECT_EQ(a.glyph, "tick");
    EXPECT_TRUE(a.hasValue && a.value == 500);
    EXPECT_TRUE(a.hasInk);
    const pictures::Spec& b = rows[1];
    // A refused member leaves its flag false or its text empty, so b keeps just its name and size.
    EXPECT_FALSE(b.hasColour || b.hasValue);
    EXPECT_TRUE(b.kind.empty() && b.glyph.empty() && b.state.empty());
    // Five bad members of b, the sizeless c and the d that leaves its folder.
    EXPECT_EQ(problems.size(), 7u) << ::testing::PrintToString(problems);
    // Text that isn't an object at the top fails the whole read, whereas bad rows still return
    // true. This call must stay last, as a and b refer into the rows it is given.
    EXPECT_FALSE(pictures::readManifest("[1, 2]", rows, problems));
}

TEST(DrawnPictures, ARowsColourCaptionAndStateAreDrawn)
{
    pictures::Spec spec;
    spec.name = "btn_blind_1.png"; // its "_1" would make it pressed, its row says otherwise
    spec.state = "normal";
    spec.width = 100;
    spec.height = 56;
    // The flag marks the colour as given; the manifest reader leaves it false when a row's color
    // can't be read.
    spec.hasColour = true;
    spec.colour = Rgba { 132, 88, 196, 255 };
    pictures::Picture plain = pictures::draw(spec);
    // The colour is the body's: a purple button, not the name's own blue or a grey.
    Rgba body = pixel(plain.rgba, 100, 12, 28);
    // The row's colour leads by 196 - 88 = 108 in blue over green and 132 - 88 = 44 in red over
    // green; the bounds of 60 and 20 leave room for the body's shading.
    EXPECT_GT(body.b, body.g + 60);
    EXPECT_GT(body.r, body.g + 20);
    spec.colour = Rgba { 226, 136, 40, 255 };
    Rgba orange = pixel(pictures::draw(spec).rgba, 100, 12, 28);
    EXPECT_GT(orange.r, orange.b + 100);
    // The caption lies on the body, within its middle; the sides stay as they were.
    spec.caption = "2倍大盲";
    pictures::Picture captioned = pictures::draw(spec);
    spec.caption.clear();
    // Drawn from the same row with just the caption emptied, so whatever differs from the
    // captioned picture is the caption.
    pictures::Picture bare = pictures::draw(spec);
    int changedInside = 0, changedOutside = 0;
    for (int y = 0; y < 56; ++y)
        for (int x = 0; x < 100; ++x) {
            bool changed = distance(pixel(captioned.rgba, 100, x, y), pixel(bare.rgba, 100, x, y)) > 60;
            // Inside means x from 4 to 95 and y from 6 to 49. One changed pixel in the border
            // around that fails the test.
            if (changed)
                ++((x >= 4 && x < 96 && y >= 6 && y < 50) ? changedInside : changedOutside);
        }
    EXPECT_GT(changedInside, 150);
    EXPECT_EQ(changedOutside, 0);
    // A row's state wins over its name: "btn_blind_1_0" is the pressed face, darker.
    auto brightness = [](const pictures::Picture& p) {
        // Averages red + green + blue over the 32 rows and 76 columns inside the button, away from
        // its edges and corners. The result runs from 0 to 765, so the 60 asked for below is 20 a
        // channel.
        long sum = 0;
        for (int y = 12; y < 44; ++y)
            for (int x = 12; x < 88; ++x) {
                Rgba c = pixel(p.rgba, 100, x, y);
                sum += c.r + c.g + c.b;
            }
        return sum / (32 * 76);
    };
    spec.name = "btn_blind_1_0.png";
    spec.state = "pressed";
    // bare is the normal face in the same orange and also without a caption, so the name and state
    // alone make the difference.
    EXPECT_LT(brightness(pictures::draw(spec)) + 60, brightness(bare));
}

// The big-hand titles carry five cards from 0.44 of their height down (the celebration lays
// them there): their words stand above; the other banners keep theirs in the middle.
TEST(DrawnPictures, ABigHandsTitleWritesItsWordsAboveTheCardsLaidOnIt)
{
    struct Case {
        const char* name;
        int width, height;
        const char* caption;
        bool clearOfTheCards;
    };
    const Case cases[] = {
        { "win_hulu.png", 600, 300, "葫芦", true },
        { "win_huangjia.png", 600, 300, "皇家同花顺", true },
        { "youwin.png", 400, 200, "你赢了", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pictures::Spec spec;
        spec.name = c.name;
        spec.width = c.width;
        spec.height = c.height;
        spec.caption = c.caption;
        const pictures::Picture captioned = pictures::draw(spec);
        spec.caption.clear();
        const pictures::Picture bare = pictures::draw(spec);
        // Rows count downwards, so the lowest changed pixel has the largest y. If nothing changed,
        // lowest stays -1 and would pass as clear of the cards; the count of changed pixels
        // catches that case.
        int lowest = -1, changed = 0;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                if (distance(pixel(captioned.rgba, c.width, x, y), pixel(bare.rgba, c.width, x, y)) > 60) {
                    lowest = std::max(lowest, y);
                    ++changed;
                }
        EXPECT_GT(changed, 500) << "the words are drawn";
        // At height 300 the cards begin at row 132, so the words may reach row 131 at most. At
        // height 200 the limit is 88, and the caption in the middle must go past it.
        const int cardsTop = static_cast<int>(c.height * 0.44f);
        if (c.clearOfTheCards)
            EXPECT_LT(lowest, cardsTop);
        else
            EXPECT_GT(lowest, cardsTop);
    }
}

TEST(DrawnPictures, RoadMarksAreTheirSidesColourTiesIncluded)
{
    struct Case {
        const char* name;
        int side; // 0 banker red, 1 player blue, 2 tie green
    };
    const Case cases[] = { { "baccarat_icon_red.png", 0 }, { "baccarat_he_red.png", 0 },
        { "baccarat_bigRoad_red.png", 0 }, { "baccarat_icon_blue.png", 1 }, { "baccarat_he_blue.png", 1 },
        { "baccarat_icon_zhuang.png", 0 }, { "baccarat_icon_xian.png", 1 }, { "baccarat_icon_he.png", 2 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pictures::Picture mark = pictures::draw(c.name, 48, 48);
        EXPECT_EQ(mark.kind, Kind::RoadMark);
        // Each channel is weighted by alpha, so clear pixels add nothing and soft edges add
        // little. The largest possible sum is 48 × 48 × 255 × 255 = 149,817,600, which fits even a
        // 32-bit long.
        long r = 0, g = 0, b = 0;
        for (size_t i = 0; i < mark.rgba.size(); i += 4) {
            r += mark.rgba[i] * mark.rgba[i + 3];
            g += mark.rgba[i + 1] * mark.rgba[i + 3];
            b += mark.rgba[i + 2] * mark.rgba[i + 3];
        }
        long most = std::max(r, std::max(g, b));
        // White or grey parts of a mark add equally to the three sums, so they don't change which
        // one is largest; the coloured part decides.
        EXPECT_EQ(most, c.side == 0 ? r : c.side == 1 ? b : g);
    }
}
