#include "login/AreaNode.h"

#include "base/WidgetFactory.h"
#include "common/ConfigManager.h"
#include "common/TextTable.h"

#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

#include <new>
#include <vector>

namespace {

const engine::Color4B kWhite(255, 255, 255, 255);
constexpr float kFontSize = 24;

} // namespace

AreaNode* AreaNode::create(const std::string& background)
{
    auto* node = new (std::nothrow) AreaNode();
    return engine::finishCreate(node, node && node->initWithBackground(background));
}

bool AreaNode::initWithBackground(const std::string& background)
{
    if (!engine::Sprite::initWithFile(background))
        return false;
    initUI();
    initEvent();
    return true;
}

void AreaNode::initUI()
{
    const std::vector<AreaInfo> areas = ConfigManager::getInstance()->getAreaInfo();
    const int n = static_cast<int>(areas.size());
    for (int i = 0; i < n; ++i) {
        if (engine::Sprite* line = engine::Sprite::create("login_line.png")) {
            line->setPosition(kRowX, kRowHeight * i + kRowHeight);
            addChild(line);
        }
    }
    TextTable* texts = TextTable::getInstance();
    // The header on top; the first area right below it, the last at the bottom.
    for (int j = 0; j <= n; ++j) {
        engine::ui::Button* row = engine::ui::Button::create("areabg.png");
        if (!row)
            continue;
        row->setPosition(engine::Vec2(kRowX, kRowHeight * j + kRowHeight / 2));
        row->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            buttonClickCall(sender, type);
        });
        addChild(row);
        const bool header = j == n;
        const int tag = header ? n : n - 1 - j;
        row->setTag(tag);
        row->setName(header ? "area_header" : "area_" + std::to_string(tag));
        const std::string text
            = header ? texts->getTextByID("LOGIN_AREA_CONTRY") : texts->getTextByID(areas[tag].adress);
        if (engine::Label* label = createLabel(
                text, kWhite, kSystemFont, kFontSize, engine::Vec2(0.5f, 0.5f), engine::Vec2(80, 20)))
            row->addChild(label);
        if (header) {
            if (engine::Sprite* arrow = engine::Sprite::create("sj.png")) {
                arrow->setPosition(150, 20);
                row->addChild(arrow);
            }
        }
    }
}

void AreaNode::initEvent()
{
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        if (isVisible() && getParent()) {
            const engine::Vec2 point = getParent()->convertToNodeSpace(touch->getLocation());
            if (!getBoundingBox().containsPoint(point))
                setVisible(false);
        }
        // Swallowed inside the open list, passed on once it has closed.
        return isVisible();
    };
    listener->claimTest = [this](const engine::Vec2& at) {
        return isVisible()
            && (!getParent() || getBoundingBox().containsPoint(getParent()->convertToNodeSpace(at)));
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void AreaNode::buttonClickCall(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (type != engine::ui::Widget::TouchEventType::ENDED)
        return;
    const std::vector<AreaInfo> areas = ConfigManager::getInstance()->getAreaInfo();
    const auto* row = dynamic_cast<engine::Node*>(sender);
    const int tag = row ? row->getTag() : -1;
    if (tag >= 0 && tag < static_cast<int>(areas.size()) && m_pickCallback) {
        const AreaInfo& area = areas[tag];
        m_pickCallback(area.code, area.phoneLen, TextTable::getInstance()->getTextByID(area.adress));
    }
    setVisible(false);
}
