/*
 * Builds the small widgets of the pages as engine objects that the caller still has to place under
 * a parent. Most functions create one object, give up with null if that fails, then set its look,
 * so callers must test the result. createEmptyError is more lenient and leaves out a part it
 * cannot make. The functions share nothing but the font and the press zoom; the bet icon goes
 * through createIcon, and the empty hint through createLabel. makeRoundImage is the odd one: it
 * draws into an off-screen canvas and returns a sprite of the result.
 */
#include "base/WidgetFactory.h"

#include "base/LabelPresets.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/RadioButton.h"
#include "engine/ui/RadioButtonGroup.h"
#include "engine/ui/extension/TableView.h"

#include <cmath>

namespace {

// Pressed buttons grow by a hundredth.
constexpr float kPressZoom = 0.01f;

} // namespace

engine::Label* createLabel(const std::string& text, const engine::Color4B& colour, const std::string& font,
    float size, const engine::Vec2& anchor, const engine::Vec2& position)
{
    (void)font; // every label of the system is drawn in its one font
    // A zero size sets no fixed box, so the label is as large as its text and the anchor refers to
    // the text itself.
    engine::Label* label = engine::Label::createWithSystemFont(text, kSystemFont, size, engine::Size::ZERO,
        engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
    if (!label)
        return nullptr;
    label->setTextColor(colour);
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    return label;
}

engine::ui::Button* createTitleButton(std::string title)
{
    engine::ui::Button* button = engine::ui::Button::create("button_1.png");
    if (!button)
        return nullptr;
    button->setTitleText(title);
    button->setTitleFontSize(26);
    button->setTitleFontName(kSystemFont);
    button->setTitleColor(engine::Color3B(245, 248, 253));
    // Nine-slicing lets the picture fill 580 x 100 by stretching its middle, so the corners keep
    // their shape.
    button->setScale9Enabled(true);
    button->setContentSize(engine::Size(580, 100));
    button->setZoomScale(kPressZoom);
    return button;
}

engine::ui::Button* createTitleButton(const std::string& picture, const std::string& title)
{
    engine::ui::Button* button = engine::ui::Button::create(picture);
    if (!button)
        return nullptr;
    const engine::Size size = button->getContentSize();
    // The position comes before the anchor here, the reverse of createLabel. For a 200 x 80
    // picture the title's centre lies at (100, 40). If the label cannot be made, the button is
    // still returned, without a title.
    engine::Label* label
        = createLabelCream28(title, engine::Vec2(size.width / 2, size.height / 2), engine::Vec2(0.5f, 0.5f));
    // On the normal picture, so the title grows with it while pressed.
    if (label && button->getRendererNormal())
        button->getRendererNormal()->addChild(label);
    button->setZoomScale(kPressZoom);
    return button;
}

engine::ui::Button* createTextButton(const std::string& title, float size, const engine::Color4B& colour)
{
    engine::ui::Button* button = engine::ui::Button::create();
    if (!button)
        return nullptr;
    button->setTitleText(title);
    button->setTitleFontName(kSystemFont);
    button->setTitleFontSize(size);
    // Color3B has no alpha, so a half-transparent colour gives the same title as an opaque one.
    button->setTitleColor(engine::Color3B(colour.r, colour.g, colour.b));
    return button;
}

engine::Sprite* createIcon(const std::string& picture, const engine::Vec2& position)
{
    engine::Sprite* icon = engine::Sprite::create(picture);
    if (icon)
        icon->setPosition(position);
    return icon;
}

engine::Sprite* createRowBackground(const std::string& picture)
{
    engine::Sprite* background = engine::Sprite::create(picture);
    if (!background)
        return nullptr;
    background->setName("bg");
    background->setAnchorPoint(engine::Vec2::ZERO);
    background->setPosition(engine::Vec2::ZERO);
    return background;
}

engine::Sprite* createBetIcon(const engine::Vec2& position)
{
    return createIcon("game_bet_1.png", position);
}

engine::ui::RadioButton* createRadioButton(const engine::Vec2& position, engine::ui::RadioButtonGroup* group)
{
    engine::ui::RadioButton* radio
        = engine::ui::RadioButton::create("icon_radio.png", "icon_radio_checked.png");
    if (!radio)
        return nullptr;
    radio->setPosition(position);
    // Without a group the button stands alone, and checking it unchecks no other.
    if (group)
        group->addRadioButton(radio);
    return radio;
}

engine::Node* createEmptyError(const std::string& text)
{
    engine::Node* node = engine::Node::create();
    if (engine::Sprite* picture = engine::Sprite::create("wu.png")) {
        picture->setPosition(engine::Vec2(250, 0));
        node->addChild(picture);
    }
    // The text is anchored at its left middle, so a longer text grows to the right from x = 330
    // and never towards the picture centred at x = 250.
    if (engine::Label* label = createLabel(text, engine::Color4B(145, 139, 129, 255), kSystemFont, 24,
            engine::Vec2(0, 0.5f), engine::Vec2(330, 0)))
        node->addChild(label);
    return node;
}

engine::extension::TableView* createVerticalTable(engine::extension::TableViewDataSource* source,
    engine::extension::TableViewDelegate* delegate, const engine::Size& size, const std::string& name)
{
    auto* table = engine::extension::TableView::create(source, size);
    if (!table)
        return nullptr;
    table->setName(name);
    table->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
    table->setVerticalFillOrder(engine::extension::TableView::VerticalFillOrder::TOP_DOWN);
    // Loading asks the source for its rows during this call, so the source must have its data
    // ready before createVerticalTable is called. Direction and fill order are set first so that
    // the rows are laid out by them. The delegate follows, so it hears nothing of this first load.
    table->reloadData();
    table->setDelegate(delegate);
    return table;
}

engine::Sprite* makeRoundImage(engine::Sprite* picture, std::string maskPicture)
{
    engine::Sprite* mask = engine::Sprite::create(maskPicture);
    if (!mask || !picture)
        return nullptr;
    const engine::Size maskSize = mask->getContentSize();
    const int width = static_cast<int>(maskSize.width);
    const int height = static_cast<int>(maskSize.height);
    engine::RenderTexture* canvas = engine::RenderTexture::create(width, height);
    if (!canvas)
        return nullptr;
    canvas->clear(0, 0, 0, 0);

    const engine::Vec2 middle(maskSize.width / 2, maskSize.height / 2);
    canvas->setPosition(middle);
    mask->setPosition(middle);
    picture->setPosition(middle);

    // Width and height are scaled separately, so the proportions may change: a 200 x 100 picture
    // under a 100 x 100 mask gets the scales 0.5 and 1. An empty picture keeps its scale, as the
    // division would be by zero.
    const engine::Size pictureSize = picture->getContentSize();
    if (pictureSize.width > 0 && pictureSize.height > 0)
        picture->setScale(maskSize.width / pictureSize.width, maskSize.height / pictureSize.height);
    // The canvas texture holds its rows bottom-up, so the picture is drawn flipped to appear
    // upright in the returned sprite.
    picture->setFlippedY(true);

    // The mask writes only its alpha; the picture then shows where that alpha is.
    picture->setBlendFunc({ engine::gl::DST_ALPHA, engine::gl::ONE });
    // ZERO drops the mask's own colours, and SRC_ALPHA multiplies what the canvas holds by the
    // mask's alpha. From the 0.8 cleared below, an opaque mask pixel leaves 0.8 and a transparent
    // one leaves 0. The picture is then multiplied by that: a red of 200 becomes 160 or 0.
    mask->setBlendFunc({ engine::gl::ZERO, engine::gl::SRC_ALPHA });

    canvas->clear(0, 0, 0, 0.8f);
    canvas->begin();
    // The mask must be drawn first, because the picture's blend reads the alpha that the mask
    // leaves on the canvas.
    canvas->visitNode(mask);
    canvas->visitNode(picture);
    canvas->end();

    return engine::Sprite::createWithTexture(canvas->getTexture());
}
