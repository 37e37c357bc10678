/*
 * Draws the cells the road grids work out, one layer per road. A rebuild empties the layer's
 * content node, feeds the records to its grid and adds a picture for each placed cell, columns
 * counted to the right from an origin and rows downwards from a top. The derived roads take marks
 * instead of records and draw them through a big road layer of their own. The total layer
 * therefore fills the direct road first and then hands its table to those three.
 */
#include "Scenes/GameBJL/RoadPic.h"

#include "Scenes/GameBJL/BaccaratRecords.h"

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Layout.h"

#include <string>

namespace {

// A picture whose file is missing is left out, as the engine gives no sprite for it.
engine::Sprite* addPicture(engine::Node* parent, const std::string& file, float x, float y)
{
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (!sprite)
        return nullptr;
    sprite->setPosition(x, y);
    parent->addChild(sprite);
    return sprite;
}

// fx and fy are fractions of the picture's own size, so a mark keeps its relative place on a
// picture of another size: on a 40 by 40 picture 0.8 and 0.1 give (32, 4).
engine::Sprite* addMark(engine::Sprite* picture, const std::string& file, float fx, float fy)
{
    engine::Sprite* mark = engine::Sprite::create(file);
    if (!mark)
        return nullptr;
    const engine::Size size = picture->getContentSize();
    mark->setPosition(fx * size.width, fy * size.height);
    picture->addChild(mark);
    return mark;
}

// The tie count at a tie's picture centre, in the run's colour.
void addTieCount(engine::Sprite* picture, const road::PlacedCell& cell, const std::string& text)
{
    engine::Label* label = engine::Label::createWithSystemFont(text, "", 20);
    if (!label)
        return;
    // A lastWinner other than kPlayer, kEmpty included, takes the red.
    label->setTextColor(cell.lastWinner == road::kPlayer ? engine::Color4B(0, 0, 205, 255)
                                                         : engine::Color4B(220, 20, 60, 255));
    label->setAlignment(engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Size size = picture->getContentSize();
    label->setPosition(size.width / 2, size.height / 2);
    picture->addChild(label);
}

} // namespace

// --- bead plate --------------------------------------------------------------------------

bool RoadPicNormal::init()
{
    if (!engine::Layer::init())
        return false;
    m_frame = engine::Node::create();
    m_frame->setContentSize(engine::Size(220, 310));
    addChild(m_frame);
    // The pictures hang on m_content and not on the frame, so setInfo can clear them all and leave
    // the frame standing.
    m_content = engine::Node::create();
    m_content->setContentSize(engine::Size(220, 310));
    m_frame->addChild(m_content);
    return true;
}

void RoadPicNormal::setInfo(const std::vector<tagBaccaratResultRecord>& records)
{
    m_content->removeAllChildren();
    for (const road::BeadCell& cell : road::beadPlate(records))
        addCell(cell);
}

// Adds to what is already drawn; the clearing is done in setInfo. Column 3, row 5, the last cell
// of a full plate, lands at x = 28 + 3 × 52 = 184 and y = 280 - 5 × 52 = 20.
void RoadPicNormal::addCell(const road::BeadCell& cell)
{
    // A winner that is neither player nor banker gets the tie picture.
    const char* file = cell.winner == road::kPlayer ? "baccarat_icon_xian.png"
        : cell.winner == road::kBanker              ? "baccarat_icon_zhuang.png"
                                                    : "baccarat_icon_he.png";
    engine::Sprite* picture
        = addPicture(m_content, file, kOriginX + cell.column * kCellWidth, kTopY - cell.row * kCellHeight);
    if (!picture)
        return;
    if (cell.playerPair)
        addMark(picture, "baccarat_icon_blue.png", 0.1f, 0.8f);
    if (cell.bankerPair)
        addMark(picture, "baccarat_icon_red.png", 0.8f, 0.1f);
}

// --- big road ----------------------------------------------------------------------------

bool RoadPicBig::init()
{
    if (!engine::Layer::init())
        return false;
    m_panel = engine::ui::Layout::create();
    m_panel->setContentSize(engine::Size(550, 155));
    // The panel stands still while m_content slides left under it; the clipping hides what lies
    // outside the visible columns.
    m_panel->setClippingEnabled(true);
    addChild(m_panel);
    m_content = engine::Node::create();
    m_content->setContentSize(engine::Size(550, 155));
    m_panel->addChild(m_content);
    return true;
}

// The names and the scale are read when a picture is made, so this has to come before setInfo or
// addCell; pictures already drawn keep their old look.
void RoadPicBig::setIcon(const std::string& first, const std::string& second, float scale)
{
    m_firstIcon = first;
    m_secondIcon = second;
    m_iconScale = scale;
}

void RoadPicBig::setVisibleColumnRow(int columns, int rows)
{
    m_grid.setVisibleColumnRow(columns, rows);
    // The width follows the grid's own column count, 18 columns giving 18 × 26.1 = 469.8, and the
    // height stays as it was. The panel must exist, so init comes first.
    m_panel->setContentSize(
        engine::Size(m_grid.visibleColumns() * kCellSize, m_panel->getContentSize().height));
}

void RoadPicBig::setInfo(const std::vector<tagBaccaratResultRecord>& records)
{
    m_content->removeAllChildren();
    // Undoes the shift that containerForward built up; without it the new road would start off to
    // the left.
    m_content->setPositionX(0);
    m_grid.reset();
    const size_t capacity
        = static_cast<size_t>(m_grid.visibleColumns()) * static_cast<size_t>(m_grid.visibleRows());
    // Replays just the last columns × rows records: with 19 × 6 = 114 and 150 records it starts at
    // index 36. The sizes are compared before subtracting because an unsigned difference would
    // wrap on a short record. A record with another winner value uses up one of the 114 but draws
    // nothing.
    for (size_t i = records.size() > capacity ? records.size() - capacity : 0; i < records.size(); ++i) {
        const int winner = records[i].winner;
        if (winner == road::kPlayer || winner == road::kBanker || winner == road::kTie)
            addCell(winner);
    }
}

// Placing and scrolling are answered separately by the grid, so the scroll is carried out even
// when no cell came back.
void RoadPicBig::addCell(int value)
{
    bool scrolled = false;
    if (std::optional<road::PlacedCell> cell = m_grid.addCell(value, &scrolled))
        createPoint(*cell);
    if (scrolled)
        containerForward();
}

void RoadPicBig::createPoint(const road::PlacedCell& cell)
{
    // Derived roads come through here too: kBlue equals kPlayer and kRed equals kBanker, so blue
    // marks take the first icon and red ones the second.
    const std::string& file = cell.lastWinner == road::kPlayer ? m_firstIcon : m_secondIcon;
    engine::Sprite* picture
        = addPicture(m_content, file, kOriginX + cell.column * kCellSize, kTopY - cell.row * kCellSize);
    if (!picture)
        return;
    // The tie count and the tie mark are added as children of the picture and so are scaled with
    // it.
    picture->setScale(m_iconScale);
    if (cell.value != road::kTie)
        return;
    addTieCount(picture, cell, std::to_string(cell.tieRun));
    addMark(picture, cell.lastWinner == road::kPlayer ? "baccarat_he_blue.png" : "baccarat_he_red.png", 0.7f,
        0.3f);
}

// Moves the content one cell left and drops the pictures that have left the panel. After the first
// scroll left is 26.1, so column 0 at x = 12 goes and column 1 at 38.1 stays. Cells keep their
// full column number as position; the scroll lies in the content node alone.
void RoadPicBig::containerForward()
{
    m_content->setPositionX(m_content->getPositionX() - kCellSize);
    const float left = -m_content->getPositionX();
    // Collected first and removed afterwards, since removing a child would change the list being
    // walked.
    std::vector<engine::Node*> gone;
    for (engine::Node* picture : m_content->getChildren()) {
        if (picture->getPositionX() < left)
            gone.push_back(picture);
    }
    for (engine::Node* picture : gone)
        picture->removeFromParent();
}

// --- direct road -------------------------------------------------------------------------

bool RoadPicBigDirect::init()
{
    if (!engine::Layer::init())
        return false;
    m_content = engine::Node::create();
    addChild(m_content);
    return true;
}

void RoadPicBigDirect::setInfo(const std::vector<tagBaccaratResultRecord>& records)
{
    m_content->removeAllChildren();
    m_content->setPositionX(0);
    for (const road::PlacedCell& cell : m_grid.build(records))
        drawCell(cell);
}

// Unlike the big road there is no scroll to follow; a value the grid does not place draws nothing.
void RoadPicBigDirect::addCell(int value)
{
    if (std::optional<road::PlacedCell> cell = m_grid.addCell(value))
        drawCell(*cell);
}

void RoadPicBigDirect::drawCell(const road::PlacedCell& cell)
{
    engine::Sprite* picture = addPicture(m_content,
        cell.lastWinner == road::kPlayer ? "baccarat_bigRoad_blue.png" : "baccarat_bigRoad_red.png",
        kOriginX + cell.column * kCellSize, kTopY - cell.row * kCellSize);
    // A tie shows a fixed letter here, where the big road shows the running count.
    if (picture && cell.value == road::kTie)
        addTieCount(picture, cell, "H");
}

// --- derived road ------------------------------------------------------------------------

bool RoadPicSmall::init()
{
    if (!engine::Layer::init())
        return false;
    m_road = RoadPicBig::create();
    m_road->setPosition(0, 0);
    addChild(m_road);
    return true;
}

void RoadPicSmall::setInfo(const road::ColumnTable& table)
{
    // An empty record clears the pictures, the scroll and the grid of the inner road. The marks
    // then go in one by one through addCell, so they scroll like results but are not trimmed to
    // the last columns × rows.
    m_road->setInfo({});
    for (int mark : road::derivedMarks(table, m_interval))
        m_road->addCell(mark);
}

// --- the six together ----------------------------------------------------------------------

bool RoadPicTotal::init()
{
    if (!engine::Layer::init())
        return false;
    m_bead = RoadPicNormal::create();
    m_bead->setPosition(0, 55);
    addChild(m_bead);

    m_big = RoadPicBig::create();
    m_big->setPosition(215, 210);
    addChild(m_big);

    m_direct = RoadPicBigDirect::create();
    m_direct->setAnchorPoint(engine::Vec2(0, 0));
    m_direct->setPosition(210, 210);
    // Hidden, yet still rebuilt by setInfo, because the derived roads read its table.
    m_direct->setVisible(false);
    addChild(m_direct);

    struct Derived {
        float x, y;
        const char* blue;
        const char* red;
        int columns;
    };
    const Derived derived[3] = {
        { 215, 132, "baccarat_smallRoad_blue.png", "baccarat_smallRoad_red.png", 18 },
        { 215, 53, "baccarat_icon_blue.png", "baccarat_icon_red.png", 18 },
        { 448, 53, "baccarat_he_blue.png", "baccarat_he_red.png", 20 },
    };
    // k is the place in m_small as well as the compare interval, which is why getDerivedRoad can
    // look a road up by its interval.
    for (int k = 0; k < 3; ++k) {
        RoadPicSmall* road = RoadPicSmall::create();
        road->setAnchorPoint(engine::Vec2(0, 0));
        road->setScale(0.5f);
        road->setPosition(derived[k].x, derived[k].y);
        // The icon scale of 2 cancels the road's 0.5: pictures keep their natural size while the
        // cell spacing halves from 26.1 to 13.05.
        road->getRoad()->setIcon(derived[k].blue, derived[k].red, 2.0f);
        road->getRoad()->setVisibleColumnRow(derived[k].columns, 6);
        road->setCompareInterval(k);
        addChild(road);
        m_small[k] = road;
    }
    return true;
}

RoadPicSmall* RoadPicTotal::getDerivedRoad(int interval) const
{
    // An interval outside 0 to 2 gives null, as does a call before init has made the roads.
    return interval >= 0 && interval < 3 ? m_small[interval] : nullptr;
}

void RoadPicTotal::setInfo(const std::vector<tagBaccaratResultRecord>& records)
{
    m_bead->setInfo(records);
    m_big->setInfo(records);
    m_direct->setInfo(records);
    // Has to follow m_direct->setInfo; run earlier, the derived roads would be made from the
    // previous record's columns.
    for (RoadPicSmall* road : m_small)
        road->setInfo(m_direct->getValueArr());
}
