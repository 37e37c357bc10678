/*
 * Builds a scrolling page of bars from style definitions and fills it from a player's statistic.
 * The view reads the definitions first and then builds its groups, because each item is created
 * from one definition. Later updateInfo goes from page to view, which turns the statistic into
 * ratios and hands each existing item its numerator and denominator. The item reduces them to one
 * value, from which its bar, number and level are redrawn. Items that could not be built stay null
 * in the view's array and are skipped.
 */
#include "Scenes/Record/UserPreferencePage.h"

#include "base/ErrorLog.h"
#include "base/TextFormat.h"
#include "common/ConfigManager.h"
#include "common/TextTable.h"
#include "common/UIPressNode.h"

#include "engine/base/Console.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"

using engine::Vec2;

namespace {

const engine::Color4B kTitleColour(255, 249, 227, 255);
const engine::Color4B kValueColour(207, 200, 188, 255);
const engine::Color4B kLevelColour(192, 163, 117, 255);
const engine::Color4B kGroupColour(201, 130, 4, 255);
const engine::Color4B kDescribeColour(154, 154, 154, 255);

engine::Label* makeLabel(
    const std::string& text, float size, const engine::Color4B& colour, const Vec2& anchor)
{
    engine::Label* label = engine::Label::createWithSystemFont(text, "幼圆", size);
    label->setTextColor(colour);
    label->setAnchorPoint(anchor);
    return label;
}

// One band of the page. The title is a text id and also becomes the layer's node name; both item
// indices are inclusive.
struct Group {
    const char* title;
    engine::Size size;
    // The middle of the band in the scroll content, where y grows upwards: a height of 390 around
    // 260 covers 65 to 455.
    Vec2 centre;
    int first, last; // item indices, top to bottom
};

// Built bottom first; only the places matter.
const Group kGroups[] = {
    { "USERPREDERENCE_BLIND", { 720, 390 }, { 360, 260 }, 9, 12 },
    { "USERPREDERENCE_FIERCE", { 720, 390 }, { 360, 760 }, 5, 8 },
    { "USERPREDERENCE_INVADE", { 720, 190 }, { 360, 1160 }, 3, 4 },
    { "USERPREDERENCE_DATA", { 720, 290 }, { 360, 1515 }, 0, 2 },
};

} // namespace

// --- one item ----------------------------------------------------------------------------------

PFItemView* PFItemView::create(ST_PlayerPrefrenceData& definition)
{
    auto* item = new (std::nothrow) PFItemView();
    return engine::finishCreate(item, item && item->init(definition));
}

bool PFItemView::init(ST_PlayerPrefrenceData& definition)
{
    // The item keeps its own copy, taken before initUI because the title is made from its names.
    m_definition = definition;
    return engine::Node::init() && initUI();
}

bool PFItemView::initUI()
{
    setContentSize(engine::Size(720, 99));
    TextTable* texts = TextTable::getInstance();
    m_title = makeLabel(formatText(texts->getTextByID("ANALYSIS_TITLE_FORMAT"), m_definition.chineseName,
                            m_definition.englishName),
        24, kTitleColour, Vec2(0, 0.5f));
    m_title->setName("item_title");
    m_title->setPosition(Vec2(30, 49));
    addChild(m_title);
    m_barBackground = engine::Sprite::create("huadongtiao.png");
    m_fill = engine::Scale9Sprite::create("huadongtiao1.png");
    m_question = UIPressNode::create("fx_iconwhat.png", "fx_iconwhat.png");
    // One missing picture fails the whole item, before any of the three is used; the view then
    // leaves that row empty.
    if (!m_barBackground || !m_fill || !m_question)
        return false;
    m_barBackground->setAnchorPoint(Vec2(0, 0));
    m_barBackground->setPosition(Vec2(30, 0));
    addChild(m_barBackground);
    m_fill->setName("item_fill");
    // Same corner and anchor as the background, so a wider fill grows to the right over it.
    m_fill->setAnchorPoint(Vec2(0, 0));
    m_fill->setPosition(Vec2(30, 0));
    m_fill->setCapInsets(engine::Rect(0, 0, 0, 0));
    // The bar starts empty, keeping the picture's height, until the first updateData.
    m_fill->setContentSize(engine::Size(0, m_fill->getContentSize().height));
    addChild(m_fill);
    m_question->setName("item_question");
    m_question->pressCallback = [this](engine::Ref* node) { _showDescribeView(node); };
    m_question->releaseCallback = [this](engine::Ref* node) { _hideDescribeView(node); };
    // Follows the measured end of the title, so the title's text must be set first: a title 200
    // wide puts the mark at 30 + 200 + 40 = 270.
    m_question->setPosition(Vec2(m_title->getPositionX() + m_title->getContentSize().width + 40, 55));
    addChild(m_question, 10);
    // Anchored at its right end, so longer numbers grow to the left, away from the level text.
    m_valueLabel = makeLabel("", 22, kValueColour, Vec2(1, 0.5f));
    m_valueLabel->setName("item_value");
    m_valueLabel->setPosition(Vec2(577, 49));
    addChild(m_valueLabel);
    m_levelLabel = makeLabel("", 24, kLevelColour, Vec2(0, 0.5f));
    m_levelLabel->setName("item_level");
    m_levelLabel->setPosition(Vec2(623, 9));
    addChild(m_levelLabel);
    return true;
}

void PFItemView::updateData(double numerator, double denominator)
{
    // Must come first: the three updates below take no arguments and read m_value.
    m_value = analysis::itemValue(numerator, denominator);
    _updateProgressBar();
    _updatePercent();
    _updateLevel();
}

void PFItemView::_updateProgressBar()
{
    const float length = analysis::barLength(m_value, m_definition.dataType);
    // The insets depend on the length, so they are renewed together with it on every update.
    const auto [left, right] = analysis::barInsets(length);
    m_fill->setInsetLeft(left);
    m_fill->setInsetRight(right);
    m_fill->setContentSize(engine::Size(length, m_fill->getContentSize().height));
}

void PFItemView::_updatePercent()
{
    TextTable* texts = TextTable::getInstance();
    // Type 0 is shown as a percentage, so 0.25 reaches the format as 25; other types hand over the
    // value unscaled.
    if (m_definition.dataType == 0)
        m_valueLabel->setString(formatText(texts->getTextByID("ANALYSIS_PERCENT_FORMAT_1"), m_value * 100.0));
    else
        m_valueLabel->setString(
            formatText(texts->getTextByID("ANALYSIS_PERCENT_FORMAT_2"), static_cast<double>(m_value)));
}

void PFItemView::_updateLevel()
{
    // The level is used below as an unchecked index, so it has to lie in 0 to 2.
    const int level = analysis::level(m_value, m_definition.keyPoint1, m_definition.keyPoint2);
    const std::vector<std::string> captions = analysis::levelCaptions(m_definition.playerType);
    // With too few captions the label keeps its last text.
    if (captions.size() < 3) {
        engine::log("%s   err:: vector.size() <3", "_updateLevel");
        return;
    }
    m_levelLabel->setString(captions[static_cast<size_t>(level)]);
}

// Gives null while the item or its group has no parent, so callers must check the result.
engine::Node* PFItemView::content() const
{
    // The item's group lies on the view's content.
    return getParent() ? getParent()->getParent() : nullptr;
}

void PFItemView::_showDescribeView(engine::Ref*)
{
    engine::Node* container = content();
    if (!container)
        return;
    TextTable* texts = TextTable::getInstance();
    engine::Label* describe = makeLabel(m_definition.describe, 24, kDescribeColour, Vec2(0, 1));
    describe->setName("describe_text");
    // The width wraps the text and so decides the height measured below; it has to be set before
    // that.
    describe->setWidth(530);
    describe->setGlobalZOrder(1);
    // Short texts still get a bubble of a minimum size. A text 100 high gives h = 140, a bubble
    // 243 high and a heading at 199; one 200 high gives 200, 303 and 259.
    const float h = std::max(describe->getContentSize().height, 140.0f);
    describe->setPosition(Vec2(28, h + 38));
    engine::Label* heading = makeLabel(formatText(texts->getTextByID("ANALYSIS_DESC_FORMAT"),
                                           m_definition.chineseName, m_definition.englishName),
        28, kGroupColour, Vec2(0, 0.5f));
    heading->setName("describe_heading");
    heading->setPosition(Vec2(27, h + 59));
    heading->setGlobalZOrder(1);
    engine::Scale9Sprite* bubble = engine::Scale9Sprite::create("bg_what.png");
    if (!bubble)
        return;
    bubble->setName("describe_bubble");
    bubble->setGlobalZOrder(1);
    bubble->setAnchorPoint(Vec2(0.5f, 0));
    bubble->setInsetLeft(31);
    bubble->setInsetRight(27);
    bubble->setInsetBottom(46);
    bubble->setContentSize(engine::Size(606, h + 103));
    // No pointer to the bubble is kept; the tag is how _hideDescribeView finds it again.
    bubble->setTag(kBubbleTag);
    // Carries a point of the item into the content's coordinates. The bubble's anchor is the
    // middle of its lower edge, so it stands on that point and scrolls with the content.
    bubble->setPosition(container->convertToNodeSpace(convertToWorldSpace(Vec2(320, 40))));
    container->addChild(bubble);
    bubble->addChild(describe);
    bubble->addChild(heading);
}

void PFItemView::_hideDescribeView(engine::Ref*)
{
    engine::Node* container = content();
    // Removes all bubbles with the tag, not just one. The tag is shared by the items, so a release
    // on one item also clears a bubble opened by another.
    while (container && container->getChildByTag(kBubbleTag))
        container->removeChildByTag(kBubbleTag, true);
}

// --- the view ----------------------------------------------------------------------------------

UserPreferenceView* UserPreferenceView::create(const engine::Size& viewSize)
{
    auto* view = new (std::nothrow) UserPreferenceView();
    return engine::finishCreate(view, view && view->init(viewSize));
}

bool UserPreferenceView::init(const engine::Size& viewSize)
{
    if (!initWithViewSize(viewSize))
        return false;
    _initdata();
    _initUI();
    return true;
}

void UserPreferenceView::_initdata()
{
    const std::string path = ConfigManager::getInstance()->getConfigSavePath("") + analysis::kFileName;
    const std::string text = engine::FileUtils::getInstance()->getStringFromFile(path);
    std::string error;
    m_definitions = analysis::readDefinitions(text, error);
    // An error is logged but does not stop the view; the definitions that were returned are still
    // used.
    if (!error.empty())
        engine::log("read json file %s failed: %s", path.c_str(), error.c_str());
    if (m_definitions.size() < static_cast<size_t>(analysis::kItems))
        log_string_safe("log_error.txt", "UserPreferenceView", nullptr,
            "%s holds %d of the %d style items: %s", analysis::kFileName,
            static_cast<int>(m_definitions.size()), analysis::kItems, error.c_str());
}

void UserPreferenceView::_initUI()
{
    setDirection(Direction::VERTICAL);
    TextTable* texts = TextTable::getInstance();
    for (const Group& group : kGroups) {
        engine::LayerColor* layer
            = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), group.size.width, group.size.height);
        layer->setName(group.title);
        // A layer ignores its anchor by default; without this the centre below would be taken as
        // its lower left corner.
        layer->setIgnoreAnchorPointForPosition(false);
        layer->setAnchorPoint(Vec2(0.5f, 0.5f));
        layer->setPosition(group.centre);
        getContainer()->addChild(layer);
        // A missing bar picture costs the group its heading only; the items are still built.
        if (engine::Sprite* bar = engine::Sprite::create("fx_bg.png")) {
            bar->setAnchorPoint(Vec2(0.5f, 0));
            bar->setPosition(Vec2(group.size.width / 2, group.size.height));
            layer->addChild(bar);
            engine::Label* title
                = makeLabel(texts->getTextByID(group.title), 26, kGroupColour, Vec2(0.5f, 0.5f));
            const engine::Size barSize = bar->getContentSize();
            title->setPosition(Vec2(barSize.width / 2, barSize.height / 2));
            bar->addChild(title);
        }
        int n = 0;
        // Goes from last to first because y grows upwards: for items 0 to 2, item 2 lies at 0,
        // item 1 at 99 and item 0 at 198. n also advances past a missing item, so the others keep
        // their rows.
        for (int index = group.last; index >= group.first; --index, ++n) {
            if (static_cast<size_t>(index) >= m_definitions.size())
                continue;
            PFItemView* item = PFItemView::create(m_definitions[static_cast<size_t>(index)]);
            if (!item)
                continue;
            item->setName("item_" + std::to_string(index));
            item->setAnchorPoint(Vec2(0, 0));
            item->setPosition(Vec2(0, 99.0f * n));
            layer->addChild(item);
            m_items[static_cast<size_t>(index)] = item;
        }
    }
    setContentSize(engine::Size(720, 1750));
    // Opens the page at its top: a view 1130 high over content 1750 high gives an offset of -620.
    // The content size must be set before this.
    setContentOffset(minContainerOffset());
}

void UserPreferenceView::updateInfo(tagAccountStatistic& statistic)
{
    m_statistic = statistic;
    const auto ratios = analysis::itemRatios(statistic);
    for (int i = 0; i < analysis::kItems; ++i) {
        // Slots without an item are null.
        if (m_items[static_cast<size_t>(i)])
            m_items[static_cast<size_t>(i)]->updateData(
                ratios[static_cast<size_t>(i)].first, ratios[static_cast<size_t>(i)].second);
    }
}

// --- the page ----------------------------------------------------------------------------------

bool UserPreferencePage::init()
{
    if (!TitleWithBackLayer::init(TextTable::getInstance()->getTextByID("ANALYSIS_TITLE")))
        return false;
    // Optional, and added before the view so that it lies behind it.
    if (engine::Sprite* background = engine::Sprite::create("bg.png")) {
        background->setPosition(Vec2(360, 640));
        addChild(background);
    }
    m_view = UserPreferenceView::create(engine::Size(720, 1130));
    if (!m_view)
        return false;
    m_view->setName("preference_view");
    m_view->setPosition(Vec2(0, 50));
    addChild(m_view);
    return true;
}

void UserPreferencePage::updateInfo(tagAccountStatistic& statistic)
{
    // Needs a successful init, which creates the view.
    m_view->updateInfo(statistic);
}
