/*
 * Builds, shows and takes down modal boxes, one at a time, out of engine nodes. Posted texts wait
 * in a queue behind a mutex; update takes the front one out, and open lays it out and hands its
 * root to the director as the notification node. The rest turns on m_root: while it is set, update
 * opens nothing and touch and key answer true, and close clears it so that the next update can go
 * on.
 */
#include "HostMessageBox.h"

#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"

#include <algorithm>

using engine::Color4B;
using engine::Vec2;

namespace desktop {

namespace {

constexpr float kPanelWidth = 600;
constexpr float kTextWidth = 540;
constexpr float kMargin = 40;
constexpr float kGap = 24;
constexpr float kButtonWidth = 220;
constexpr float kButtonHeight = 84;
const char kFont[] = "黑体";

engine::Label* addLabel(
    engine::Node* parent, const std::string& words, float size, const Color4B& colour, const char* name)
{
    engine::Label* label = engine::Label::createWithSystemFont(words, kFont, size);
    if (!label)
        return nullptr;
    label->setName(name);
    label->setTextColor(colour);
    label->setMaxLineWidth(kTextWidth);
    label->setAlignment(engine::TextHAlignment::CENTER);
    // Anchored at the middle of its top edge, so open can stack the texts downwards from a running
    // top.
    label->setAnchorPoint(Vec2(0.5f, 1));
    parent->addChild(label, 1);
    return label;
}

} // namespace

HostMessageBox::~HostMessageBox()
{
    close();
}

void HostMessageBox::post(const std::string& text, const std::string& title)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pending.push_back({ text, title });
}

void HostMessageBox::update()
{
    if (m_root)
        return;
    Pending next;
    {
        // The lock covers the queue alone; open runs after it is released, so a posting thread
        // does not wait for the layout.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_pending.empty())
            return;
        next = std::move(m_pending.front());
        m_pending.pop_front();
    }
    open(next);
}

void HostMessageBox::open(const Pending& box)
{
    engine::Director* director = engine::Director::getInstance();
    const engine::Size screen = director->getWinSize();
    engine::LayerColor* root = engine::LayerColor::create(Color4B(0, 0, 0, 150), screen.width, screen.height);
    if (!root)
        return;
    root->setName(kName);

    // Made with no height, since that follows from the texts, which are measured only after
    // wrapping.
    engine::LayerColor* panel = engine::LayerColor::create(Color4B(246, 244, 238, 255), kPanelWidth, 0);
    if (!panel)
        return;
    panel->setName("panel");
    root->addChild(panel);
    const Color4B ink(30, 30, 36, 255);
    engine::Label* title = box.title.empty() ? nullptr : addLabel(panel, box.title, 32, ink, "title");
    engine::Label* text = addLabel(panel, box.text, 28, ink, "text");
    const float titleHeight = title ? title->getContentSize().height + kGap : 0;
    const float textHeight = text ? text->getContentSize().height : 0;
    // With a title 40 high and a text 60 high: 40 + (40 + 24) + 60 + 24 + 84 + 40 = 312.
    const float height = kMargin + titleHeight + textHeight + kGap + kButtonHeight + kMargin;
    panel->setContentSize(engine::Size(kPanelWidth, height));
    // A panel taller than the screen starts at 0, which keeps its lower end, where OK is, in view.
    panel->setPosition((screen.width - kPanelWidth) / 2, std::max(0.0f, (screen.height - height) / 2));
    float top = height - kMargin;
    if (title) {
        title->setPosition(kPanelWidth / 2, top);
        top -= titleHeight;
    }
    if (text)
        text->setPosition(kPanelWidth / 2, top);

    engine::LayerColor* ok
        = engine::LayerColor::create(Color4B(48, 112, 200, 255), kButtonWidth, kButtonHeight);
    if (!ok)
        return;
    ok->setName("btn_ok");
    ok->setPosition((kPanelWidth - kButtonWidth) / 2, kMargin);
    panel->addChild(ok);
    if (engine::Label* caption = engine::Label::createWithSystemFont("OK", kFont, 32)) {
        caption->setName("caption");
        caption->setTextColor(Color4B(255, 255, 255, 255));
        caption->setAnchorPoint(Vec2(0.5f, 0.5f));
        caption->setPosition(kButtonWidth / 2, kButtonHeight / 2);
        ok->addChild(caption);
    }

    director->setNotificationNode(root);
    m_root = root;
    m_ok = ok;
    m_pressedOnOk = false;
}

void HostMessageBox::close()
{
    if (!m_root)
        return;
    engine::Director* director = engine::Director::getInstance();
    // A notification node that someone else has set since is left in place.
    if (director->getNotificationNode() == m_root)
        director->setNotificationNode(nullptr);
    m_root = nullptr;
    m_ok = nullptr;
    m_pressedOnOk = false;
}

bool HostMessageBox::onOk(const Vec2& point) const
{
    if (!m_ok)
        return false;
    const Vec2 local = m_ok->convertToNodeSpace(point);
    const engine::Size& size = m_ok->getContentSize();
    // The far edges are outside: x may run from 0 up to, but not including, 220.
    return local.x >= 0 && local.y >= 0 && local.x < size.width && local.y < size.height;
}

bool HostMessageBox::touch(int phase, const Vec2& point)
{
    if (!m_root)
        return false;
    // Both ends of the touch must be on OK: a press elsewhere that slides onto it closes nothing.
    if (phase == 0)
        m_pressedOnOk = onOk(point);
    else if (phase == 2 && m_pressedOnOk && onOk(point))
        close();
    // Also true for the lift that has just closed the box, so that it still counts as the box's
    // own.
    return true;
}

bool HostMessageBox::key()
{
    if (!m_root)
        return false;
    close();
    return true;
}

} // namespace desktop
