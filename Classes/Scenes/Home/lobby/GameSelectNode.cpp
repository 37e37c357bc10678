/*
 * Draws one table card with two faces, the details of a match or an "add" picture, and reports a
 * press on it. init builds both faces once; show then only switches between them and fills in the
 * labels. The match last given to show is the one handed to the click callback. A press is tracked
 * in m_pressed from the start of a touch to its end, and a vertical drag cancels it so that
 * scrolling does not count as a click.
 */
#include "Scenes/Home/lobby/GameSelectNode.h"

#include "Scenes/Home/model/MatchInfo.h"
#include "base/PageKit.h"
#include "base/WidgetFactory.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"

#include <cmath>
#include <cstdio>
#include <new>

namespace {

const engine::Color4B kWhite(255, 255, 255, 255);
constexpr float kFontSize = 24;

engine::Label* cardLabel(
    engine::Node* parent, const char* name, const char* placeholder, const engine::Vec2& at)
{
    // The anchor is the middle of the left edge, so a longer text grows to the right and its start
    // stays beside the icon.
    engine::Label* label
        = createLabel(placeholder, kWhite, kSystemFont, kFontSize, engine::Vec2(0, 0.5f), at);
    if (label) {
        label->setName(name);
        parent->addChild(label);
    }
    return label;
}

} // namespace

GameSelectNode::~GameSelectNode()
{
    // Gives up the node's own reference to the listener. init can fail before the listener is
    // made, hence the test.
    if (m_touchListener)
        m_touchListener->release();
}

bool GameSelectNode::init()
{
    if (!engine::Node::init())
        return false;
    setContentSize(engine::Size(kWidth, kHeight));
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));

    engine::Sprite* table = engine::Sprite::create("table.png");
    if (!table)
        return false;
    table->setPosition(engine::Vec2(kWidth / 2, kHeight / 2));
    // The negative order keeps the table picture beneath both faces.
    addChild(table, -1);

    m_addPicture = engine::Sprite::create("icon_add_club.png");
    if (!m_addPicture)
        return false;
    m_addPicture->setName("add");
    m_addPicture->setPosition(engine::Vec2(167, 102));
    m_addPicture->setVisible(false);
    addChild(m_addPicture);

    // The icons and labels of a match sit in this one layer, so show can hide or reveal them with
    // a single call.
    m_infoLayer = engine::Layer::create();
    if (!m_infoLayer)
        return false;
    m_infoLayer->setName("info");
    m_infoLayer->setContentSize(engine::Size(kWidth, kHeight));
    addChild(m_infoLayer);

    engine::Sprite* clubIcon = engine::Sprite::create("icon_club_c.png");
    engine::Sprite* limitIcon = engine::Sprite::create("icon_t.png");
    if (!clubIcon || !limitIcon)
        return false;
    clubIcon->setPosition(engine::Vec2(178, 85));
    limitIcon->setPosition(engine::Vec2(78, 86));
    m_infoLayer->addChild(clubIcon);
    m_infoLayer->addChild(limitIcon);

    m_nameLabel = cardLabel(m_infoLayer, "name", "用户昵称的牌局", engine::Vec2(166, 127));
    m_blindsLabel = cardLabel(m_infoLayer, "blinds", "100/200", engine::Vec2(193, 85));
    m_limitLabel = cardLabel(m_infoLayer, "limit", "30h", engine::Vec2(90, 85));
    // Checked once here, so show can write to the three labels without testing them.
    if (!m_nameLabel || !m_blindsLabel || !m_limitLabel)
        return false;
    // Unlike the other two labels, the name is centred on its point and spreads to both sides.
    m_nameLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));

    m_touchListener = pagekit::controlTouches(this, false, &GameSelectNode::claimsTouchAt,
        &GameSelectNode::onTouchBegan, &GameSelectNode::onTouchMove, &GameSelectNode::onTouchEnd);
    if (!m_touchListener)
        return false;
    // The listener is tied to this node's place in the scene graph, so its turn for a touch
    // follows the drawing order.
    if (engine::EventDispatcher* dispatcher = getEventDispatcher())
        dispatcher->addEventListenerWithSceneGraphPriority(m_touchListener, this);
    return true;
}

void GameSelectNode::onEnter()
{
    engine::Node::onEnter();
}

void GameSelectNode::onExit()
{
    engine::Node::onExit();
}

engine::Label* GameSelectNode::addInfoLabel(const std::string& text, const engine::Vec2& position)
{
    engine::Label* label = createLabel(text, kWhite, kSystemFont, kFontSize, engine::Vec2(0, 0.5f), position);
    if (label)
        addChild(label);
    return label;
}

void GameSelectNode::show(MatchInfo* match)
{
    // Stored before the null test, so a press on the "add" face passes null and not the match
    // shown earlier.
    m_match = match;
    if (!match) {
        m_infoLayer->setVisible(false);
        m_addPicture->setVisible(true);
        return;
    }
    m_infoLayer->setVisible(true);
    m_addPicture->setVisible(false);

    char text[64];
    m_nameLabel->setString(match->name);
    std::snprintf(text, sizeof text, "%d/%d", match->smallBlind, match->bigBlind);
    m_blindsLabel->setString(text);
    // For a timed match the length is in minutes, so 90 is shown as "1.5h"; otherwise it is a
    // plain count, and 50 is shown as "50手".
    if (match->isTimed())
        std::snprintf(text, sizeof text, "%.1fh", match->length / 60.0f);
    else
        std::snprintf(text, sizeof text, "%d手", match->length);
    m_limitLabel->setString(text);
}

bool GameSelectNode::claimsTouchAt(const engine::Vec2& worldLocation) const
{
    // The point is converted to the node's own space, where the card begins at zero, so the test
    // holds wherever its parents have moved it.
    return isVisible()
        && engine::Rect(engine::Vec2::ZERO, getContentSize())
               .containsPoint(convertToNodeSpace(worldLocation));
}

bool GameSelectNode::onTouchBegan(engine::Touch*, engine::Event*)
{
    m_pressed = true;
    return true;
}

void GameSelectNode::onTouchMove(engine::Touch* touch, engine::Event*)
{
    // The distance is measured from where the touch began, in either vertical direction; sideways
    // movement is not counted. Once cancelled, the press stays cancelled even if the finger
    // returns.
    if (m_pressed && std::fabs(touch->getLocation().y - touch->getStartLocation().y) > kScrollSlop)
        m_pressed = false;
}

void GameSelectNode::onTouchEnd(engine::Touch*, engine::Event*)
{
    // The callback has to accept null, which is what the "add" face passes.
    if (m_pressed && m_clickCallback)
        m_clickCallback(m_match);
}
