#include "common/ExpressionChooseLayer.h"

#include "engine/render/Scale9Sprite.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <new>

namespace {

constexpr int kPerRow = 7;
constexpr float kStep = 92;
constexpr float kFirstX = 84;
constexpr float kFirstY = 176;
constexpr float kEmoteScale = 0.7f;

} // namespace

const std::array<const char*, ExpressionChooseLayer::kEmoteCount> ExpressionChooseLayer::emotePictures
    = { "angry.png", "applause.png", "cry.png", "laugh.png", "quiet.png", "shame.png", "smile.png",
          "sorrow.png", "surprise.png" };

bool ExpressionChooseLayer::isEmotePicture(const std::string& name)
{
    return std::any_of(
        emotePictures.begin(), emotePictures.end(), [&](const char* picture) { return name == picture; });
}

ExpressionChooseLayer* ExpressionChooseLayer::show(engine::Node* parent, ChoiceCallback onChosen)
{
    ExpressionChooseLayer* chooser = create();
    if (!chooser || !parent)
        return nullptr;
    chooser->setExpressClickCallback(std::move(onChosen));
    chooser->setPosition(engine::Vec2(0, -kHeight));
    parent->addChild(chooser, kLocalZOrder);
    return chooser;
}

bool ExpressionChooseLayer::init()
{
    if (!CoverLayer::init())
        return false;
    initIU();
    return true;
}

void ExpressionChooseLayer::initIU()
{
    m_panel = engine::Scale9Sprite::create(engine::Rect(10, 10, 10, 10), "bg_em_h250.png");
    if (!m_panel)
        return;
    m_panel->setName("emote_panel");
    m_panel->setContentSize(engine::Size(720, kHeight));
    m_panel->setPosition(engine::Vec2(360, kHeight / 2));
    addChild(m_panel);
    for (int i = 0; i < kEmoteCount; ++i) {
        auto* button = engine::ui::Button::create(emotePictures[static_cast<size_t>(i)]);
        if (!button)
            continue;
        button->setPosition(engine::Vec2((i % kPerRow) * kStep + kFirstX, kFirstY - (i / kPerRow) * kStep));
        button->setScale(kEmoteScale);
        button->setName(emotePictures[static_cast<size_t>(i)]);
        button->addTouchEventListener([this, button](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type == engine::ui::Widget::TouchEventType::ENDED && m_choiceCallback)
                m_choiceCallback(button->getName());
        });
        m_panel->addChild(button);
    }
}

void ExpressionChooseLayer::onTouchEnded(engine::Touch*, engine::Event*)
{
    if (closeCallback)
        closeCallback(this);
}
