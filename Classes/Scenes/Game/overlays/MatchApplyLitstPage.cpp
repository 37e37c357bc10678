/*
 * Lists the lobby model's applications straight from the model, without a copy. The row count, the
 * heights and the contents are read from the same live list, so a change event only has to trigger
 * a reload. Decisions are sent by the cells; this page handles just their results, as a changed
 * list or as a refusal.
 */
#include "Scenes/Game/overlays/MatchApplyLitstPage.h"

#include "Scenes/Game/overlays/MatchApplyCell.h"
#include "Scenes/Home/model/HomeData.h"
#include "base/Display.h"
#include "common/EventNames.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"

#include "engine/render/Sprite.h"
#include "engine/scene/LayerColor.h"

#include <new>

namespace {

const engine::Color4B kCoverColour(35, 40, 47, 230);

// A reference to the model's own list, fetched anew for each use because its contents change
// between calls.
const std::vector<ApplyBringChipInfo>& applications()
{
    return HomeData::getInstance()->applyList;
}

// Tests the sign before the cast to an unsigned type. With three applications 0 to 2 pass, while
// -1 and 3 do not.
bool inList(ssize_t idx)
{
    return idx >= 0 && static_cast<size_t>(idx) < applications().size();
}

} // namespace

MatchApplyLitstPage::~MatchApplyLitstPage()
{
    // The change listener captures this, so the listeners go first; then the list loses its
    // pointer to this page as data source.
    m_listeners.removeAll();
    if (m_list)
        m_list->setDataSource(nullptr);
}

bool MatchApplyLitstPage::init()
{
    if (!TitleWithBackLayer::init(TextTable::getInstance()->getTextByID("APPLY_TITLE")))
        return false;
    initUI();
    initEvent();
    return true;
}

void MatchApplyLitstPage::initUI()
{
    if (m_background)
        m_background->setVisible(false);
    // Over the whole frame, title bar included; it takes no touches, so the back button
    // still answers.
    if (engine::LayerColor* cover
        = engine::LayerColor::create(kCoverColour, Display::width, Display::height)) {
        cover->setName("cover");
        addChild(cover, kTitleBarZOrder);
    }
    m_list = engine::extension::TableView::create(this, engine::Size(kListWidth, kListHeight));
    // Without a list the page still opens, with title and cover; the change listener and the
    // destructor test m_list for that reason.
    if (!m_list)
        return;
    m_list->setName("apply_list");
    m_list->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
    m_list->setVerticalFillOrder(engine::extension::TableView::VerticalFillOrder::TOP_DOWN);
    m_list->setPosition(engine::Vec2::ZERO);
    // At the cover's depth and added after it, so drawn over it.
    addChild(m_list, kTitleBarZOrder);
    // The model may hold applications already, so the first rows are loaded here without waiting
    // for a change event.
    m_list->reloadData();
}

void MatchApplyLitstPage::initEvent()
{
    // A full reload is needed, not just new texts: removing the first application of a match can
    // make another row its head and so change that row's height.
    m_listeners.add(events::kApplyChipCountChange, [this](engine::EventCustom*) {
        if (m_list)
            m_list->reloadData();
    });
    // NOTE: a refused decision leaves the row as it was; without a word the host would
    // take the silence for success and wait.
    m_listeners.add(events::kApplyDealFailed, [](engine::EventCustom*) {
        ui::showToast(TextTable::getInstance()->getTextByID("APPLY_DEAL_FAILED"), kRefusalToastSeconds);
    });
}

void MatchApplyLitstPage::show()
{
    TitleWithBackLayer::show();
}

engine::Size MatchApplyLitstPage::tableCellSizeForIndex(engine::extension::TableView*, ssize_t idx)
{
    // The height must follow the same groupHead flag by which the cell shows its match name: 158
    // for a head, 75 otherwise. An index outside the list gets the plain height.
    const bool head = inList(idx) && applications()[static_cast<size_t>(idx)].groupHead;
    return engine::Size(MatchApplyCell::kWidth, head ? MatchApplyCell::kHeadHeight : MatchApplyCell::kHeight);
}

engine::extension::TableViewCell* MatchApplyLitstPage::tableCellAtIndex(
    engine::extension::TableView* table, ssize_t idx)
{
    MatchApplyCell* cell = dynamic_cast<MatchApplyCell*>(table->dequeueCell());
    if (!cell)
        cell = MatchApplyCell::create();
    // An index outside the list is not looked up, and the cell is returned without being filled.
    if (cell && inList(idx))
        cell->updateInfo(applications()[static_cast<size_t>(idx)]);
    return cell;
}

ssize_t MatchApplyLitstPage::numberOfCellsInTableView(engine::extension::TableView*)
{
    return static_cast<ssize_t>(applications().size());
}
