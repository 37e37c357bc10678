/*
 * Builds the nodes of one hand review line once and refills them for each line shown. updateInfo
 * lets review::lineLook decide every picture, text and colour for the line and the own account id,
 * and then only copies the results into the nodes. showNothing hides the whole cell and updateInfo
 * brings it back, so a reused cell can switch between the two.
 */
#include "Scenes/Game/overlays/ReviewCell.h"

#include "Scenes/Game/model/GameRecords.h"
#include "Scenes/Game/overlays/ReviewRules.h"
#include "Scenes/Game/seats/PokerFunctions.h"
#include "base/LabelPresets.h"
#include "base/WidgetFactory.h"
#include "common/UserData.h"
#include "network/AvartarView.h"

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

#include <new>
#include <string>

namespace {

constexpr float kCardScale = 0.4f;
constexpr float kCardY = 64;
constexpr float kHoleX = 230;
// With a spacing of 52 the hole cards stand at x 230 and 282 and the board cards at 357, 409, 461,
// 513 and 565.
constexpr float kBoardX = 357;
constexpr float kCardSpacing = 52;
constexpr float kTextY = 111;
const engine::Vec2 kCentre(0.5f, 0.5f);
const engine::Vec2 kMiddleLeft(0, 0.5f);

// Text colours need an alpha value, which the review rules' colours don't have; 255 is fully
// opaque.
engine::Color4B opaque(const engine::Color3B& colour)
{
    return engine::Color4B(colour.r, colour.g, colour.b, 255);
}

// Sets all three properties every time, since a reused sprite would otherwise keep the grey tint
// or hidden state of its previous line. A card that couldn't be made is skipped.
void apply(engine::Sprite* sprite, const review::CardLook& look)
{
    if (!sprite)
        return;
    sprite->setTexture(look.picture);
    sprite->setVisible(look.visible);
    sprite->setColor(look.grey ? engine::Color3B::GRAY : engine::Color3B::WHITE);
}

} // namespace

ReviewCell::~ReviewCell() = default;

bool ReviewCell::init()
{
    if (!engine::extension::TableViewCell::init())
        return false;
    // Missing parts don't make init fail, unlike in the other record rows: they stay null, and
    // updateInfo checks each one before using it.
    initUI();
    initEvent();
    return true;
}

void ReviewCell::initUI()
{
    // Any card picture will do until the first fill.
    const std::string placeholder = getPokerImageName(-1);
    // Gives nullptr when the sprite can't be made; the arrays keep that null and apply() passes
    // over it.
    auto card = [&](const std::string& name, float x) {
        engine::Sprite* sprite = engine::Sprite::create(placeholder);
        if (sprite) {
            sprite->setName(name);
            sprite->setScale(kCardScale);
            sprite->setPosition(engine::Vec2(x, kCardY));
            addChild(sprite);
        }
        return sprite;
    };
    for (size_t i = 0; i < m_holeCards.size(); ++i)
        m_holeCards[i] = card("hole_" + std::to_string(i), kHoleX + kCardSpacing * static_cast<float>(i));
    for (size_t j = 0; j < m_boardCards.size(); ++j)
        m_boardCards[j] = card("board_" + std::to_string(j), kBoardX + kCardSpacing * static_cast<float>(j));

    auto place = [this](engine::Label* label, const char* name) {
        if (label) {
            label->setName(name);
            addChild(label);
        }
        return label;
    };
    m_category = place(createLabelCream20("牌型", engine::Vec2(254, kTextY), kCentre), "category");
    m_chips = place(
        createLabel("+0", opaque(review::kLossColour), kSystemFont, 20, kCentre, engine::Vec2(382, kTextY)),
        "chips");
    // Anchored at its left end, so a longer fee grows to the right, away from the chips.
    m_fee = place(createLabelCream20("0", engine::Vec2(465, kTextY), kMiddleLeft), "fee");

    m_avatar = AvartarView::create();
    if (m_avatar) {
        m_avatar->setName("avatar");
        m_avatar->setPosition(engine::Vec2(99, 82));
        addChild(m_avatar);
    }
    engine::Sprite* nameBackground = engine::Sprite::create("review_namebg.png");
    if (nameBackground) {
        nameBackground->setName("name_bg");
        nameBackground->setPosition(engine::Vec2(100, 46));
        addChild(nameBackground);
        // The name is a child of its background, so its place is counted from the background's
        // bottom-left corner and half the size centres it. Without the background there is no name
        // label either.
        const engine::Size size = nameBackground->getContentSize();
        m_name = createLabelCream22("昵称", engine::Vec2(size.width / 2, size.height / 2), kCentre);
        if (m_name) {
            m_name->setName("name");
            nameBackground->addChild(m_name);
        }
    }
}

void ReviewCell::updateInfo(const ReviewInfo& line)
{
    // Undoes an earlier showNothing; without it a reused cell would stay invisible.
    setVisible(true);
    const review::LineLook look = review::lineLook(line, UserData::getInstance()->getAccountID());
    for (size_t i = 0; i < m_holeCards.size(); ++i)
        apply(m_holeCards[i], look.hole[i]);
    for (size_t j = 0; j < m_boardCards.size(); ++j)
        apply(m_boardCards[j], look.board[j]);
    if (m_avatar)
        m_avatar->setAvartarInfo(line.photoId, false);
    if (m_name) {
        m_name->setString(line.nickname);
        m_name->setTextColor(opaque(look.nameColour));
    }
    if (m_fee)
        m_fee->setString(look.fee);
    if (m_category)
        m_category->setString(look.category);
    if (m_chips) {
        m_chips->setString(look.chips);
        m_chips->setTextColor(opaque(look.chipsColour));
    }
}

void ReviewCell::showNothing()
{
    // The old contents stay in the hidden nodes, as updateInfo overwrites them before the cell is
    // seen again.
    setVisible(false);
}
