/*
 * Turns the controllers' calls into changes on the named widgets of the betting layout. A number
 * for an area, light or chip is formatted into a widget name, the widget is looked up, and an
 * absent one makes the call do nothing. Callbacks go the other way, from buttons, chips and bet
 * areas to functions passed in by the caller. The chip calls need initPageView to have run first,
 * since chips are found on the pages it builds.
 */
#include "Scenes/GameBJL/GameLayer.h"

#include "Scenes/GameBJL/BJLConfig.h"
#include "Scenes/GameBJL/RoomLayout.h"
#include "base/StringFormat.h"

#include "engine/base/Console.h"
#include "engine/base/Diagnostics.h"
#include "engine/layout/ActionManagerEx.h"
#include "engine/layout/ActionObject.h"
#include "engine/layout/GUIReader.h"
#include "engine/scene/Actions.h"
#include "engine/ui/CheckBox.h"

#include <new>
#include <string>

namespace {

GameLayer* s_layer = nullptr;

constexpr int kTipTag = 0x71f5;
constexpr float kTipSeconds = 1.5f;

std::string number(int value)
{
    return std::to_string(value);
}

} // namespace

GameLayer* GameLayer::getInstance()
{
    return bjlroom::recordedInstance(
        s_layer, [] { return new (std::nothrow) GameLayer(); }, [](GameLayer* layer) { delete layer; });
}

GameLayer* GameLayer::peekInstance()
{
    return s_layer;
}

GameLayer::~GameLayer()
{
    // The record is cleared only if it still names this layer, so a late destructor cannot wipe
    // out a newer one.
    if (s_layer == this)
        s_layer = nullptr;
}

bool GameLayer::init()
{
    if (!engine::Layer::init())
        return false;
    m_animationFile = kAnimationFile;
    // Reading the animation file registers its animations; the tree itself is only the
    // base the chip flights are cloned against, never shown.
    m_animationRoot = engine::GUIReader::getInstance()->widgetFromJsonFile(m_animationFile);
    bjlroom::attachLayout(this, m_root, kLayout);
    return true;
}

SmartWidget GameLayer::getWidget(const std::string& name)
{
    return bjlroom::findWidget(m_root, kLayout, name);
}

SmartWidget GameLayer::getChildWidget(const std::string& parent, const std::string& name)
{
    SmartWidget holder = getWidget(parent);
    // Searching below the holder matters, because names such as all_chip occur under several
    // parents. A node that is not a widget fails the cast and counts as not found.
    engine::ui::Widget* found = holder
        ? dynamic_cast<engine::ui::Widget*>(SmartWidget::seekBreadthPrior(holder.get(), name))
        : nullptr;
    if (holder && !found)
        engine::log("%s中找不到UI元素%s!!!", kLayout, (parent + "/" + name).c_str());
    SmartWidget handle;
    handle.weekAssign(found);
    return handle;
}

void GameLayer::showCardPanel(bool show)
{
    if (SmartWidget panel = getWidget("open_bg"))
        panel->setVisible(show);
}

void GameLayer::setPlayerBetInfo(int type, int count, int total)
{
    // For type 3 this is Radio_3, and both numbers are looked up below it; one missing text does
    // not keep the other from being set.
    const std::string area = fmtstr("Radio_%d", type);
    if (SmartWidget text = getChildWidget(area, "all_number"))
        text->setString(number(count));
    if (SmartWidget text = getChildWidget(area, "all_chip"))
        text->setString(number(total));
}

void GameLayer::setBadge(int type, const char* badge, const char* label, int amount)
{
    SmartWidget holder = getChildWidget(fmtstr("other_bet_%d", type), badge);
    if (!holder)
        return;
    // The badge shows from an amount of 1 and is hidden at 0. The label is written in both cases,
    // so a hidden badge keeps no old number.
    holder->setVisible(amount > 0);
    if (auto* text = dynamic_cast<engine::ui::Widget*>(SmartWidget::seekBreadthPrior(holder.get(), label)))
        text->setString(number(amount));
    else
        engine::log("%s中找不到UI元素%s!!!", kLayout, label);
}

void GameLayer::setCreatorBetInfo(int type, int amount)
{
    setBadge(type, "anchorbg", "anchor_number", amount);
}

void GameLayer::setSelfBetInfo(int type, int amount)
{
    setBadge(type, "palyebg", "my_number", amount);
}

engine::Rect GameLayer::getBetButtonRect(int type)
{
    SmartWidget area = getChildWidget(fmtstr("Radio_%d", type), "fly_area");
    if (!area)
        return engine::Rect();
    // The corner is turned into world coordinates so that nodes with other parents can aim at it;
    // width and height come straight from the content size.
    const engine::Vec2 origin = area->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Size size = area->getContentSize();
    return engine::Rect(origin.x, origin.y, size.width, size.height);
}

void GameLayer::initPageView(const PageCallback& callback)
{
    auto* pages = dynamic_cast<engine::ui::PageView*>(getWidget("PageView").get());
    if (!pages)
        return;
    // Each start of the room's controllers builds the pages: the ones built before go
    // first, so that enter replies do not pile pages up.
    for (engine::ui::Widget* built : m_chipPages)
        pages->removePage(built);
    // The pointers are not retained and the removed pages may be gone, so the list is emptied
    // before the new pages are entered.
    m_chipPages.clear();
    // A missing setting gives 0 and therefore no pages. Template numbers start at 1, so a count of
    // 3 looks for chipPanel_1 to chipPanel_3; an absent template is passed over.
    const int count = BJLConfig::getInstance()->getInt("chip_page_count", 0);
    for (int n = 1; n <= count; ++n) {
        SmartWidget page = getWidget(fmtstr("chipPanel_%d", n));
        if (!page)
            continue;
        // The page view gets a copy, which leaves the template in the layout for the next rebuild.
        engine::ui::Widget* clone = page->clone();
        clone->setVisible(true);
        pages->addPage(clone);
        m_chipPages.push_back(clone);
    }
    pages->addEventListener(callback);
}

int GameLayer::getCurPageIdx()
{
    auto* pages = dynamic_cast<engine::ui::PageView*>(getWidget("PageView").get());
    return pages ? static_cast<int>(pages->getCurrentPageIndex()) : 0;
}

int GameLayer::pageToNext()
{
    auto* pages = dynamic_cast<engine::ui::PageView*>(getWidget("PageView").get());
    if (!pages)
        return 0;
    const ssize_t current = pages->getCurrentPageIndex();
    // With 3 pages, index 0 moves to 1, while at index 2 the test 3 < 3 fails and the view stays
    // on the last page.
    if (current + 1 < static_cast<ssize_t>(pages->getPageCount()))
        pages->scrollToPage(current + 1);
    // The index is asked of the page view after the scroll request, not worked out from the
    // target, so it tells what the view reports at this moment.
    return static_cast<int>(pages->getCurrentPageIndex());
}

int GameLayer::pageToLast()
{
    auto* pages = dynamic_cast<engine::ui::PageView*>(getWidget("PageView").get());
    if (!pages)
        return 0;
    const ssize_t current = pages->getCurrentPageIndex();
    // The step back stops at page 0: this goes to the previous page, not to the final one.
    if (current > 0)
        pages->scrollToPage(current - 1);
    return static_cast<int>(pages->getCurrentPageIndex());
}

SmartWidget GameLayer::getPageChip(int index)
{
    SmartWidget handle;
    // A settings file without chips per page would divide by zero: no chip is found then.
    const int perPage = BJLConfig::getInstance()->getInt("chip_page_per_chip_count", 0);
    if (perPage <= 0 || index < 0) {
        engine::log("GameLayer::getPageChip: no chip %d with %d chips a page", index, perPage);
        return handle;
    }
    auto* pages = dynamic_cast<engine::ui::PageView*>(getWidget("PageView").get());
    // Chips are numbered on across the pages: with 5 a page, index 7 lies on page 7 / 5 = 1 and is
    // called chip_8, as the names count from 1.
    engine::ui::Widget* page = pages ? pages->getPage(index / perPage) : nullptr;
    const std::string name = fmtstr("chip_%d", index + 1);
    auto* chip
        = page ? dynamic_cast<engine::ui::Widget*>(SmartWidget::seekBreadthPrior(page, name)) : nullptr;
    if (!chip)
        engine::log("%s中找不到UI元素%s!!!", kLayout, name.c_str());
    handle.weekAssign(chip);
    return handle;
}

void GameLayer::setPageChipCallback(int index, const TouchEnded& callback)
{
    SmartWidget chip = getPageChip(index);
    if (!chip)
        return;
    // A check box turns itself over on release, after the touch-ended call: the chosen
    // chip is told after that, so that the controller's choice is what stays shown.
    if (auto* box = dynamic_cast<engine::ui::CheckBox*>(chip.get())) {
        box->addEventListener([callback](engine::Ref* sender, engine::ui::CheckBox::EventType) {
            if (callback)
                callback(sender);
        });
        return;
    }
    chip->addTouchEventListener([callback](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::ENDED && callback)
            callback(sender);
    });
}

void GameLayer::setPageChipChecked(int index, bool checked)
{
    if (auto* box = dynamic_cast<engine::ui::CheckBox*>(getPageChip(index).get()))
        box->setSelected(checked);
}

void GameLayer::onTouchEnded(const std::string& name, const TouchEnded& callback)
{
    // The lookup comes first so that a widget the layout lacks is reported by getWidget and gets
    // no listener.
    if (getWidget(name))
        m_root.addTouchEndedListener(name, callback, false);
}

void GameLayer::setPageViewLeftCallback(const TouchEnded& callback)
{
    onTouchEnded("chip_lift", callback);
}

void GameLayer::setPageViewRightCallback(const TouchEnded& callback)
{
    onTouchEnded("chip_rigt", callback);
}

void GameLayer::showPageView(bool show)
{
    for (const char* name : { "PageView", "chip_lift", "chip_rigt" }) {
        if (SmartWidget widget = getWidget(name))
            widget->setVisible(show);
    }
}

void GameLayer::setBetOKCallback(const TouchEnded& callback)
{
    onTouchEnded("bac_yes", callback);
}

void GameLayer::setBetCancelCallback(const TouchEnded& callback)
{
    onTouchEnded("bac_no", callback);
}

void GameLayer::setBetResetCallback(const TouchEnded& callback)
{
    onTouchEnded("bac_default", callback);
}

void GameLayer::setBetButtonCallback(int type, const TouchEnded& callback)
{
    SmartWidget area = getChildWidget(fmtstr("Radio_%d", type), "Betarea");
    if (!area)
        return;
    // The listener sits on the Betarea widget below the radio and ignores the stages before the
    // touch ends; an empty callback is accepted.
    area->addTouchEventListener([callback](engine::Ref* sender, engine::ui::Widget::TouchEventType event) {
        if (event == engine::ui::Widget::TouchEventType::ENDED && callback)
            callback(sender);
    });
}

void GameLayer::showBetOK(bool show)
{
    if (SmartWidget button = getWidget("bac_yes"))
        button->setVisible(show);
}

void GameLayer::showBetCancel(bool show)
{
    if (SmartWidget button = getWidget("bac_no"))
        button->setVisible(show);
}

void GameLayer::showBetReset(bool show)
{
    if (SmartWidget button = getWidget("bac_default"))
        button->setVisible(show);
}

void GameLayer::setTimer(int minutes, int seconds)
{
    // The numbers are written without padding, so 5 seconds read 5 and not 05.
    if (SmartWidget text = getWidget("game_time_branch"))
        text->setString(number(minutes));
    if (SmartWidget text = getWidget("game_time_second"))
        text->setString(number(seconds));
}

void GameLayer::showResultPanel(bool show)
{
    if (SmartWidget panel = getWidget("Settlement_Panel"))
        panel->setVisible(show);
}

void GameLayer::setPlayer2BankerValue(int player, int banker)
{
    if (SmartWidget text = getWidget("open_number_p"))
        text->setString(number(player));
    if (SmartWidget text = getWidget("open_number_b"))
        text->setString(number(banker));
}

void GameLayer::showResultWinInfo(int resultWinType, bool show)
{
    // Type 2 addresses Settlement_2. One light is changed per call, so the caller must switch off
    // those left from the last round.
    if (SmartWidget light = getWidget(fmtstr("Settlement_%d", resultWinType)))
        light->setVisible(show);
}

void GameLayer::showResultDragonInfo(int resultWinType, int points, int multiple)
{
    const std::string light = fmtstr("Settlement_%d", resultWinType);
    if (SmartWidget text = getChildWidget(light, "number_dian"))
        text->setString(number(points));
    if (SmartWidget text = getChildWidget(light, "number_bei"))
        text->setString(number(multiple));
}

void GameLayer::showCardBG(int index, bool show)
{
    if (SmartWidget light = getWidget(fmtstr("text_bg_%d", index)))
        light->setVisible(show);
}

void GameLayer::showWattingInfo(bool show)
{
    if (SmartWidget tip = getWidget("Tips_wait"))
        tip->setVisible(show);
}

void GameLayer::softText(const std::string& text)
{
    SmartWidget tip = getWidget("Tips_SoftTxt");
    if (!tip)
        return;
    // The previous tip ended hidden and possibly faded out, so visibility and full opacity are
    // restored before the new fade.
    tip->setVisible(true);
    tip->setString(text);
    tip->setOpacity(255);
    engine::ui::Widget* widget = tip.get();
    engine::ActionObject* fade
        = engine::ActionManagerEx::getInstance()->getActionByName(m_animationFile, "tips", { widget });
    if (fade && fade->play([widget] { widget->setVisible(false); }))
        return;
    // Without its fade the tip would stay on the table for good: it is shown for as long
    // as the fade would have taken, then hidden.
    engine::log("%s function:%s line:%d", __FILE__, __FUNCTION__, __LINE__);
    // A hide still pending from an earlier tip would cut this one short: with tips at 0 and 1.0
    // seconds, the old one would fire at 1.5 and leave the new text half a second. The tag is what
    // finds it.
    widget->stopActionByTag(kTipTag);
    engine::Action* hide
        = engine::Sequence::create(engine::DelayTime::create(kTipSeconds), engine::Hide::create());
    hide->setTag(kTipTag);
    widget->runAction(hide);
}

void GameLayer::setGold(int chips)
{
    // The search starts at head_bg because the bet areas hold an all_chip of their own.
    if (SmartWidget text = getChildWidget("head_bg", "all_chip"))
        text->setString(number(chips));
}
