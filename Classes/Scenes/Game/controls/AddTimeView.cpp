/*
 * Offers extra thinking time for diamonds on a single button. show() takes the price from the
 * table model and setPrice() weighs it against the player's diamonds, both by the rules in
 * faceFor. A completed press sends the request and hides the button.
 */
#include "Scenes/Game/controls/AddTimeView.h"

#include "Scenes/Game/model/GameData.h"
#include "base/LabelPresets.h"
#include "common/TextTable.h"
#include "common/UserData.h"

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

using engine::Vec2;

namespace {

constexpr const char* kClockPicture = "clock.png";
const engine::Color4B kPayableColour(255, 255, 255, 255);
const engine::Color4B kTooDearColour(255, 0, 0, 255);

} // namespace

bool AddTimeView::init()
{
    if (!Button::init())
        return false;
    loadTextures(kClockPicture, kClockPicture, "");
    setName("add_time");

    // The icon is optional and its absence is tolerated, whereas init fails without the two
    // labels, because setPrice uses the price label unchecked.
    m_diamond = engine::Sprite::create("wo_icon_z.png");
    if (m_diamond) {
        m_diamond->setScale(0.5f);
        m_diamond->setPosition(Vec2(20, -10));
        addChild(m_diamond);
    }
    const engine::Size& size = getContentSize();
    m_caption = createLabelCream24(TextTable::getInstance()->getTextByID("GAME_ADD_TIME_VALUE"),
        Vec2(size.width / 2, size.height / 2), Vec2(0.5f, 0.5f));
    m_priceLabel = createLabelCream22("", Vec2(40, -10), Vec2(0, 0.5f));
    if (!m_caption || !m_priceLabel)
        return false;
    m_caption->setName("caption");
    addChild(m_caption);
    m_priceLabel->setName("price");
    addChild(m_priceLabel);

    addTouchEventListener([this](engine::Ref*, TouchEventType type) {
        if (type != TouchEventType::ENDED)
            return;
        // The button is hidden as soon as the request is sent, without waiting for the reply.
        GameData::getInstance()->RequestAddThinkTime();
        hide();
    });
    return true;
}

// Price -1 is hidden; price 0 is free and payable even with no diamonds; price 20 with 15 diamonds
// is visible but not payable.
AddTimeView::PriceFace AddTimeView::faceFor(int price, int diamonds)
{
    PriceFace face;
    face.visible = price >= 0;
    face.free = price == 0;
    face.payable = !(diamonds < price);
    return face;
}

void AddTimeView::show()
{
    const int price = GameData::getInstance()->GetAddTimePrice();
    // Visibility depends on the price alone, so 0 diamonds will do here.
    setVisible(faceFor(price, 0).visible);
    setPrice(price);
}

void AddTimeView::hide()
{
    setVisible(false);
}

void AddTimeView::setPrice(int price)
{
    const PriceFace face = faceFor(price, UserData::getInstance()->GetDiamonNum());
    m_priceLabel->setString(
        face.free ? TextTable::getInstance()->getTextByID("ADD_TIME_PRICE_FREE") : std::to_string(price));
    m_priceLabel->setTextColor(face.payable ? kPayableColour : kTooDearColour);
    // A price the player cannot pay stays visible in red but takes no touches until setPrice runs
    // again with enough diamonds.
    setTouchEnabled(face.payable);
}
