// The project's own picture set, drawn by kind from the picture's name: card faces and
// backs, chips, buttons and bars in their states, the table's pieces, bubbles, panels, title
// and tab bars, glyph icons, avatars, flags; a neutral panel for any other name.
//
// A manifest row may say more than its name does (a `Spec`): its colour is the base the kind
// is drawn in (alpha kept, so translucent rows stay translucent), and a caption, a glyph, a
// chip's value, a kind or a state drawn on or instead of what the name gives.
//
// Card faces "poker_<rank>_<suit>" take rank 1 (ace) .. 13 (king) and suit 0 diamonds,
// 1 clubs, 2 hearts, 3 spades (ascending, as the hand evaluator orders them). The baccarat
// deck "Baccarat_poker/poker_<v>" numbers the same cards from 1: v - 1 = (rank - 1) × 4 + suit;
// v 0 is the empty place. Chips "icon_c_<n>" run from 1 (smallest) to 7 in seven colours.
#pragma once

#include "Canvas.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pictures {

enum class Kind {
    CardFace,
    CardBack,
    CardPlace,
    Chip,
    Button,
    CheckButton,
    Tab,
    Toggle,
    Bar,
    Knob,
    Line,
    Felt,
    Room,
    Page,
    Panel,
    TitleBar,
    TabBar,
    SeatFrame,
    EmptySeat,
    DealerButton,
    PotPlate,
    CountdownRing,
    Bubble,
    ChatBubble,
    Icon,
    Emote,
    Avatar,
    Flag,
    Spinner,
    Banner,
    RoadMark,
    Badge,
    Transparent,
    Prop,
    Neutral,
};

const char* kindName(Kind kind);

enum class ButtonState { Normal, Pressed, Disabled };

// What a manifest row says of its picture. Only name and size are required.
struct Spec {
    std::string name;
    int width = 0;
    int height = 0;
    bool hasColour = false;
    Rgba colour; // the base colour of the kind
    std::string kind; // a kind name (kindName) instead of the one the name gives
    std::string caption; // words drawn on it (UTF-8)
    std::string glyph; // a mark by glyph name (glyphNames)
    std::string state; // "normal", "pressed", "disabled", "chosen", "other", "on" or "off"
    bool hasValue = false;
    double value = 0; // a chip's value
    bool hasInk = false;
    Rgba ink; // the caption's and the glyph's colour
};

// "#rrggbb" or "#rrggbbaa".
bool parseColour(const std::string& text, Rgba& out);
// The kind of a kindName, false when there is none.
bool kindNamed(const std::string& name, Kind& out);
// Every glyph name a row may give.
const std::vector<std::string>& glyphNames();

struct Picture {
    int width = 0;
    int height = 0;
    Kind kind = Kind::Neutral;
    std::vector<uint8_t> rgba; // straight RGBA8, rows from the top
};

// The kind a name is drawn as (the name as the manifest holds it, folders included).
Kind kindOf(const std::string& name, int width, int height);
Kind kindOf(const Spec& spec);
// Draws the named picture at the size.
Picture draw(const std::string& name, int width, int height);
Picture draw(const Spec& spec);
// A chip's colour by its value, the same for both tables' chips.
Rgba chipColourForValue(double value);
// The supersampling a picture of this size is drawn with (big pictures are simple).
int samplesFor(int width, int height);

// The pieces, for callers that draw one thing on a canvas of their own.
void drawCardFace(Canvas& canvas, int rank, int suit);
void drawCardFaceOn(Canvas& canvas, int rank, int suit, Rgba paper);
void drawChip(Canvas& canvas, int colourIndex);
void drawChipIn(Canvas& canvas, Rgba colour);
void drawButton(Canvas& canvas, Rgba base, ButtonState state);
Rgba suitColour(int suit);
Rgba chipColour(int colourIndex);

} // namespace pictures
