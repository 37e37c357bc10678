// The small widgets every page repeats, built in one place so the system keeps one look:
// every text is drawn in the system font "幼圆". Each returns a new engine object for the
// caller to add to a parent (null when its picture cannot be loaded); none keeps state.
// Main thread only.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

#include <string>

namespace engine {
class Label;
class Node;
class Sprite;
namespace extension {
class TableView;
class TableViewDataSource;
class TableViewDelegate;
} // namespace extension
namespace ui {
class Button;
class RadioButton;
class RadioButtonGroup;
} // namespace ui
} // namespace engine

// The font every label and title uses, whatever a caller asks for.
inline constexpr const char* kSystemFont = "幼圆";

// A one-line label (unless the text breaks lines), left and top aligned; the font
// argument is not used.
engine::Label* createLabel(const std::string& text, const engine::Color4B& colour, const std::string& font,
    float size, const engine::Vec2& anchor, const engine::Vec2& position);

// The wide standard button ("button_1.png", 580 x 100, nine-sliced) with a title.
engine::ui::Button* createTitleButton(std::string title);
// A picture button whose title label rides on the picture when pressed.
engine::ui::Button* createTitleButton(const std::string& picture, const std::string& title);
// A button without pictures: its title only, in the colour's red, green and blue.
engine::ui::Button* createTextButton(const std::string& title, float size, const engine::Color4B& colour);

engine::Sprite* createIcon(const std::string& picture, const engine::Vec2& position);
// A list row's background, "bg": the picture with its lower left corner on the row's.
engine::Sprite* createRowBackground(const std::string& picture);
// A bet chip ("game_bet_1.png").
engine::Sprite* createBetIcon(const engine::Vec2& position);
// Added to the group when one is given.
engine::ui::RadioButton* createRadioButton(const engine::Vec2& position, engine::ui::RadioButtonGroup* group);
// The empty-list hint: "wu.png" and the text beside it, for the caller to place.
engine::Node* createEmptyError(const std::string& text);

// A vertical list of the size, its rows laid top-down, with its name, data source and delegate
// (often one page is both); its rows are loaded. Null when the view cannot be made.
engine::extension::TableView* createVerticalTable(engine::extension::TableViewDataSource* source,
    engine::extension::TableViewDelegate* delegate, const engine::Size& size, const std::string& name);

// A new sprite of the picture stretched to the mask's size and cut to its opaque part,
// its colours at 80 %. The picture sprite is changed (position, scale, flip, blend) and
// not added anywhere. Null when the mask cannot be loaded.
engine::Sprite* makeRoundImage(engine::Sprite* picture, std::string maskPicture);
