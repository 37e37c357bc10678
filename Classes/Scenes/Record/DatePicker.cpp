/*
 * Pairs a button that shows a date with a layer that edits it. A touch opens a DatePickerLayer on
 * the running scene, filled with the picker's date. The layer works on its own copy, which the
 * edit boxes change field by field, and confirm passes it back through a callback if it is legal.
 */
#include "Scenes/Record/DatePicker.h"

#include "base/DateUtils.h"
#include "base/NumberText.h"
#include "base/PageKit.h"
#include "base/StringFormat.h"
#include "base/UINode.h"

#include "engine/base/Console.h"
#include "engine/layout/CSLoader.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"

#include <new>

// --- the button ------------------------------------------------------------------------------

bool DatePicker::init()
{
    if (!engine::Node::init())
        return false;
    initUI();
    initEvent();
    return true;
}

void DatePicker::initUI()
{
    m_root = engine::CSLoader::createNode("DatePicker.csb");
    if (!m_root) {
        engine::log("DatePicker: no layout");
        return;
    }
    addChild(m_root);
    m_button = getUINode<engine::ui::Button>(m_root, "Button_1");
    m_date = Date {};
}

void DatePicker::initEvent()
{
    pagekit::onTouchEnded(m_button, [this] { showDateSelectLayer(m_date); });
}

// Shows the date zero-padded, so 2024, 3, 5 becomes "2024/03/05". It does not call dateChanged, so
// a handler may call it without starting a loop.
void DatePicker::setDate(const Date& date)
{
    m_date = date;
    if (auto* text = m_root ? getUINode<engine::ui::Text>(m_root, "Text_1") : nullptr)
        text->setString(fmtstr("%d/%02d/%02d", date.year, date.month, date.day));
}

// The argument is unused; the layer starts from m_date. The callback holds this picker, which
// therefore has to outlive the open layer.
void DatePicker::showDateSelectLayer(const Date&)
{
    DatePickerLayer* layer = DatePickerLayer::create();
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!layer || !scene)
        return;
    layer->setDate(m_date);
    layer->setLocalZOrder(DatePickerLayer::kLocalZOrder);
    layer->setDateChooseCallback([this](Date chosen) {
        // Listeners hear of the new date before the picker takes it over: during dateChanged the
        // old date is still shown, and a setDate made there is overwritten right after.
        if (dateChanged)
            dateChanged(chosen);
        setDate(chosen);
    });
    scene->addChild(layer, DatePickerLayer::kLocalZOrder);
}

// --- the editing layer -----------------------------------------------------------------------

bool DatePickerLayer::init()
{
    if (!engine::Layer::init())
        return false;
    setName("DatePickerLayer");
    initUI();
    initEvent();
    return true;
}

void DatePickerLayer::initUI()
{
    m_root = engine::CSLoader::createNode("DatePickerLayer.csb");
    if (!m_root) {
        engine::log("DatePickerLayer: no layout");
        return;
    }
    addChild(m_root);
    m_year = _createEditBox("year_panel", "year");
    m_month = _createEditBox("month_panel", "month");
    m_day = _createEditBox("day_panel", "day");
}

// Returns null without the panel; that part of the date then keeps the value from setDate. The
// name matters beyond lookup, since editBoxReturn uses it to tell which field was edited.
engine::ui::EditBox* DatePickerLayer::_createEditBox(const char* panelName, const char* name)
{
    engine::Node* panel = getUINode<engine::Node>(m_root, panelName);
    if (!panel)
        return nullptr;
    const engine::Size size = panel->getContentSize();
    engine::ui::EditBox* box = engine::ui::EditBox::create(size, "transparent.png");
    if (!box)
        return nullptr;
    box->setName(name);
    box->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    box->setFontColor(engine::Color3B(255, 255, 255));
    box->setFontSize(36);
    box->setInputMode(engine::ui::EditBox::InputMode::NUMERIC);
    box->setReturnType(engine::ui::EditBox::KeyboardReturnType::DONE);
    box->setInputFlag(engine::ui::EditBox::InputFlag::SENSITIVE);
    box->setDelegate(this);
    panel->addChild(box);
    return box;
}

void DatePickerLayer::initEvent()
{
    pagekit::onTouchEnded(
        m_root ? getUINode<engine::ui::Button>(m_root, "Button_Yes") : nullptr, [this] { confirm(); });
}

void DatePickerLayer::setDate(const Date& date)
{
    m_date = date;
    if (m_year)
        m_year->setText(fmtstr("%d", date.year));
    if (m_month)
        m_month->setText(fmtstr("%d", date.month));
    if (m_day)
        m_day->setText(fmtstr("%d", date.day));
}

// Stores the number unchecked, as a date may be illegal between two edits, for instance when the
// day is changed before the month. The check waits for confirm.
void DatePickerLayer::editBoxReturn(engine::ui::EditBox* box)
{
    if (!box)
        return;
    const int value = leadingInt(box->getText().c_str());
    const std::string& name = box->getName();
    if (name == "year")
        m_date.year = value;
    else if (name == "month")
        m_date.month = value;
    else if (name == "day")
        m_date.day = value;
}

// An illegal date closes the layer too, but without the callback, so the picker keeps its old
// date.
void DatePickerLayer::confirm()
{
    if (m_chosen && DateUtils::IsLegal(m_date.year, m_date.month, m_date.day))
        m_chosen(m_date);
    // Comes last because leaving the parent may destroy this layer, after which no member may be
    // touched.
    removeFromParent();
}
