/*
 * Collects the settings of a poker table from a name box, a blind slider, a duration slider, a
 * bring-in range and a switch, and hands them out as one CreateMatchInfo. The widgets hold the
 * values themselves: their change callbacks just repaint labels, and getCreateMatchInfo reads the
 * widgets when asked. setGameType picks the table kind and owner and must come before show(),
 * which resets the form according to that kind. onCreate checks the input, sets the game type and
 * calls m_startNow. Slider positions count from 0, while the configuration rows and the levels
 * handed out count from 1.
 */
#include "Scenes/Home/createMatch/CreateMatchPage.h"

#include "Scenes/Game/model/GameData.h"
#include "Scenes/Home/lobby/HomeScene.h"
#include "base/StringFormat.h"
#include "base/UINode.h"
#include "common/BlockValueSelector.h"
#include "common/ConfigManager.h"
#include "common/MutilValueSelector.h"
#include "common/Switcher.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"
#include "common/UserData.h"

#include "engine/base/Console.h"
#include "engine/layout/CSLoader.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <cassert>
#include <cmath>

namespace {

const engine::Color4B kChosen(192, 163, 117, 255);
const engine::Color4B kOther(145, 136, 129, 255);
constexpr float kChosenSize = 28;
constexpr float kDurationOtherSize = 20;
const engine::Vec2 kSwitchPosition(602, 491);
// Entry 0 belongs to level 1. durationText checks its level against kDurationLevels alone, so the
// list needs at least that many entries.
constexpr const char* kDurations[] = { "0.5H", "1H", "2H", "4H", "6H" };

// The length in bytes and the width in units of the UTF-8 character that starts at byte
// `lead`. A four-byte lead (an emoji) is one character, so a cut never lands inside it; a
// stray byte counts as a one-unit character of its own.
void measure(unsigned char lead, size_t& bytes, int& width)
{
    // The high bits of the lead byte tell the length: 0xE4 masked with 0xF0 is 0xE0, so that
    // character has three bytes and two units, while "A" has one byte and one unit.
    if ((lead & 0xF8) == 0xF0)
        bytes = 4;
    else if ((lead & 0xF0) == 0xE0)
        bytes = 3;
    else if ((lead & 0xE0) == 0xC0)
        bytes = 2;
    else
        bytes = 1;
    width = bytes == 1 ? 1 : 2;
}

// A null root, a missing child and a child of another type all give null, so callers need a single
// test.
template <class T> T* childOf(engine::Node* root, const char* name)
{
    return root ? dynamic_cast<T*>(root->getChildByName(name)) : nullptr;
}

} // namespace

// Returns the longest run of whole characters from the start whose units add up to no more than
// kNameWidth. Text that fits comes back unchanged, and so does an empty one.
std::string CreateMatchPage::cutName(const std::string& name)
{
    int width = 0;
    size_t at = 0;
    while (at < name.size()) {
        size_t bytes = 1;
        int units = 1;
        measure(static_cast<unsigned char>(name[at]), bytes, units);
        // Tested before the character is counted: with one unit left, a two-unit character is
        // dropped whole and the cut falls in front of it.
        if (width + units > kNameWidth)
            return name.substr(0, at);
        width += units;
        // A character cut short by the end of the text ends the text there.
        at = std::min(name.size(), at + bytes);
    }
    return name;
}

const char* CreateMatchPage::durationText(int level)
{
    // Level 1 gives "0.5H"; level 0 or one above kDurationLevels gives an empty text instead of
    // reading outside the list.
    return level >= 1 && level <= kDurationLevels ? kDurations[level - 1] : "";
}

bool CreateMatchPage::init()
{
    // initEvent and initData use the widgets without testing them, so they run after initUI has
    // succeeded.
    if (!TitleWithBackLayer::init(TextTable::getInstance()->getTextByID("CREATE_TYPE_PUBLIC")) || !initUI())
        return false;
    initEvent();
    initData();
    return true;
}

bool CreateMatchPage::initUI()
{
    if (m_background)
        m_background->setVisible(false);
    m_root = engine::CSLoader::createNode(kLayout);
    if (!m_root)
        return false;
    addChild(m_root);
    m_betText = childOf<engine::ui::Text>(m_root, "bet_text");
    m_takeText = childOf<engine::ui::Text>(m_root, "take_text");
    m_basicBg = childOf<engine::ui::ImageView>(m_root, "bg_basic");
    m_advanceBg = childOf<engine::ui::ImageView>(m_root, "bg_advance");
    m_createButton = childOf<engine::ui::Button>(m_root, "button_create_match");
    m_pictureButton = getUINode<engine::ui::Button>(m_root, "Button_Upload_photo");
    auto* namePanel = childOf<engine::ui::ImageView>(m_root, "editbox_panel");
    auto* blindPanel = childOf<engine::ui::ImageView>(m_root, "bet_value_select_panel");
    auto* durationPanel = childOf<engine::ui::ImageView>(m_root, "condition_value_seletor_panel");
    auto* rangePanel = childOf<engine::ui::ImageView>(m_root, "bring_bet_value_selector_panel");
    // One test for everything taken from the layout, so the code after it can use these pointers
    // freely.
    if (!m_betText || !m_takeText || !m_basicBg || !m_advanceBg || !m_createButton || !m_pictureButton
        || !namePanel || !blindPanel || !durationPanel || !rangePanel) {
        engine::log("CreateMatchPage: \"%s\" lacks a named widget", kLayout);
        return false;
    }

    const engine::Size panelSize = namePanel->getContentSize();
    m_nameBox = engine::ui::EditBox::create(panelSize, "createMatch/bg_inputname1.png");
    if (!m_nameBox)
        return false;
    m_nameBox->setName("name_box");
    // The box becomes a child of the panel, so half the panel's size is the centre in the panel's
    // own coordinates.
    m_nameBox->setPosition({ panelSize.width / 2, panelSize.height / 2 });
    m_nameBox->setFontSize(kChosenSize);
    m_nameBox->setPlaceholderFontSize(kChosenSize);
    m_nameBox->setPlaceHolder(TextTable::getInstance()->getTextByID("create_match_eidt_box_holder"));
    m_nameBox->setInputMode(engine::ui::EditBox::InputMode::SINGLE_LINE);
    // Makes the end of an edit arrive in editBoxReturn, where an overlong name is cut.
    m_nameBox->setDelegate(this);
    namePanel->addChild(m_nameBox);

    auto centreOn = [](engine::Node* panel, engine::Node* child) {
        const engine::Size size = panel->getContentSize();
        child->setPosition({ size.width / 2, size.height / 2 });
        panel->addChild(child);
    };
    // The number of blind positions is fixed by kBlindLevels, not by the configuration, so a
    // position can lack its row; updateBlind and onCreate both handle that.
    m_blindSelector = BlockValueSelector::create(
        kBlindLevels, "createMatch/scrollbar1.png", "createMatch/scrollbar2.png", "createMatch/circle.png");
    m_durationSelector = BlockValueSelector::create(kDurationLevels, "createMatch/scrollbar1_5.png",
        "createMatch/scrollbar2_5.png", "createMatch/circle.png");
    m_advancedSwitch
        = Switcher::create("createMatch/onoff.png", "createMatch/yuan.png", "createMatch/yuan.png");
    m_rangeSelector = MutilValueSelector::create(
        "createMatch/scrollbar1.png", "createMatch/scrollbar2.png", "createMatch/circle.png");
    if (!m_blindSelector || !m_durationSelector || !m_advancedSwitch || !m_rangeSelector)
        return false;
    m_blindSelector->setName("blind_selector");
    m_durationSelector->setName("duration_selector");
    m_advancedSwitch->setName("advanced_switch");
    m_rangeSelector->setName("range_selector");
    centreOn(blindPanel, m_blindSelector);
    centreOn(durationPanel, m_durationSelector);
    m_advancedSwitch->setPosition(kSwitchPosition);
    // Added to the page itself and not to a panel, so kSwitchPosition is in page coordinates.
    addChild(m_advancedSwitch);
    centreOn(rangePanel, m_rangeSelector);
    m_blindSelector->setValueChangeCallback([this](int position) { updateBlind(position); });
    return true;
}

void CreateMatchPage::initEvent()
{
    m_createButton->addClickEventListener([this](engine::Ref*) { onCreate(); });
    // Left out of the required widgets: a layout without this text still works, and updateDuration
    // tests the pointer before use.
    m_durationText = childOf<engine::ui::Text>(m_root, "end_condition_valeu_text");
    m_durationSelector->setValueChangeCallback([this](int position) { updateDuration(position); });
    m_rangeSelector->setValueChangeCallback([this](engine::Vec2 range) { updateRange(range.x, range.y); });
    m_pictureButton->addClickEventListener([this](engine::Ref*) {
        auto* lobby = dynamic_cast<HomeScene*>(engine::Director::getInstance()->getRunningScene());
        // The callback repaints the picture button, since an upload made on the picture page may
        // have given the player a first picture.
        if (lobby)
            lobby->showBroastImgChoosePage([this] { _broastImgChange(); });
    });
}

void CreateMatchPage::initData()
{
    // Fills the blind and bring-in texts for the lowest level before anyone touches the slider.
    updateBlind(0);
}

void CreateMatchPage::updateBlind(int position)
{
    const std::map<int, MatchCfg>& presets = ConfigManager::getInstance()->getMatchCfg();
    // Position 0 looks up row 1.
    const auto preset = presets.find(position + 1);
    if (preset == presets.end()) {
        // A configuration without the row: the texts say so instead of showing a stale level.
        engine::log("CreateMatchPage: \"MatchCfg.json\" has no row %d", position + 1);
        m_betText->setString("--");
        m_takeText->setString("--");
        return;
    }
    // A row with blinds 10 and 20 shows as "10/20".
    m_betText->setString(fmtstr("%d/%d", preset->second.SmallBlind, preset->second.Blind));
    m_takeText->setString(fmtstr("%d", preset->second.Bring));
}

void CreateMatchPage::updateDuration(int position)
{
    for (int i = 0; i < kDurationLevels; ++i) {
        // These labels are numbered from 0 like the slider, so position 0 lights "0h_text", while
        // the text for it comes from level 1.
        auto* label = childOf<engine::ui::Text>(m_root, fmtstr("%dh_text", i).c_str());
        if (!label)
            continue;
        label->setFontSize(i == position ? kChosenSize : kDurationOtherSize);
        label->setTextColor(i == position ? kChosen : kOther);
    }
    if (m_durationText)
        m_durationText->setString(durationText(position + 1));
}

void CreateMatchPage::updateRange(float low, float high)
{
    // The fraction is dropped, so 2.9 lights label 2. getCreateMatchInfo truncates the same way,
    // which keeps the lit labels and the handed-out steps equal.
    const int lowStep = static_cast<int>(low);
    const int highStep = static_cast<int>(high);
    // The labels count from 1, like the steps of the range. Both ends are lit but not the labels
    // between them, and equal ends light a single one.
    for (int i = 1; i <= kBlindLevels; ++i) {
        auto* label = childOf<engine::ui::Text>(m_root, fmtstr("bring_chip_%d", i).c_str());
        if (!label)
            continue;
        label->setFontSize(kChosenSize);
        label->setTextColor(i == lowStep || i == highStep ? kChosen : kOther);
    }
}

void CreateMatchPage::setGameType(int kind, int ownerId)
{
    // The look for kinds 1 and 3 is preset here; kind 2 swaps in its own two backgrounds.
    const char* title = nullptr;
    const char* basic = "createMatch/bg_s_438.png";
    const char* advanced = "createMatch/bg_s_424.png";
    switch (kind) {
    case 1:
        title = "CREATE_TYPE_PRIVATE";
        break;
    case 2:
        title = "CREATE_TYPE_PUBLIC";
        basic = "createMatch/bg_438.png";
        advanced = "createMatch/bg_424.png";
        break;
    case 3:
        title = "CREATE_TYPE_CLUB";
        break;
    default:
        // A negated string literal is false, so this stops a debug build whenever it is reached.
        // With asserts compiled out, the call is logged and the previous kind, owner and look
        // remain.
        assert(!"CreateMatchPage::setGameType: no table kind");
        engine::log("CreateMatchPage::setGameType: no table kind %d", kind);
        return;
    }
    // Stored after the switch has accepted the kind, so m_kind never takes a refused value from
    // here.
    m_kind = kind;
    m_ownerId = ownerId;
    setTitleText(TextTable::getInstance()->getTextByID(title));
    m_basicBg->loadTexture(basic);
    m_advanceBg->loadTexture(advanced);
}

void CreateMatchPage::show()
{
    TitleWithBackLayer::show();
    // Each opening starts from a clean form; nothing typed or chosen the last time survives.
    m_nameBox->setText("");
    // On for kinds 1 and 3 and off for kind 2, which is why the kind has to be set before the page
    // is shown.
    m_advancedSwitch->switchTo(m_kind != 2, 0);
    m_durationSelector->setValueTo(0);
    m_blindSelector->setValueTo(0);
    m_rangeSelector->setValueRange({ 1, 5 });
    // The picture id may have changed elsewhere since the last opening, so the button is brought
    // up to date here as well.
    _broastImgChange();
}

void CreateMatchPage::hide()
{
    TitleWithBackLayer::hide();
}

void CreateMatchPage::_broastImgChange()
{
    m_pictureButton->loadTextureNormal(UserData::getInstance()->getBroastImgId() != 0
            ? "broast/create_btn_photo2.png"
            : "broast/create_btn_photo1.png");
}

void CreateMatchPage::applyNameCut()
{
    const std::string& name = m_nameBox->getText();
    // The cut name is a string of its own, so it does not depend on the box's text while setText
    // replaces that text.
    const std::string cut = cutName(name);
    // A name that already fits leaves the box untouched.
    if (cut != name)
        m_nameBox->setText(cut);
}

void CreateMatchPage::editBoxReturn(engine::ui::EditBox*)
{
    applyNameCut();
}

void CreateMatchPage::onCreate()
{
    // The name box may hold a text that never passed the return key.
    applyNameCut();
    const std::string& name = m_nameBox->getText();
    TextTable* texts = TextTable::getInstance();
    // The checks run in a fixed order and each returns after its own box, so the player gets one
    // message per touch.
    if (name.empty()) {
        ui::showSystemBox(texts->getTextByID("match_create_name_not_null"), "");
        return;
    }
    if (name.size() == 1) {
        ui::showSystemBox(texts->getTextByID("match_create_name_length"), "");
        return;
    }
    if (UserData::getInstance()->getBroastImgId() == 0) {
        ui::showSystemBox(texts->getTextByID("^create_match_fail_no_broast_img"), "");
        return;
    }
    const std::map<int, MatchCfg>& presets = ConfigManager::getInstance()->getMatchCfg();
    // Looks for the same row as updateBlind, so a level whose texts show "--" cannot be used to
    // create a table.
    if (!presets.count(m_blindSelector->getValue() + 1)) {
        ui::showSystemBox(texts->getTextByID("match_create_cfg_missing"), "");
        return;
    }
    // Set once every check has passed and before m_startNow, so the code it calls finds the poker
    // type in place.
    GameData::getInstance()->SetCurrentGameType(GAME_TYPE_POKER);
    // An empty callback is skipped; the game type stays set all the same.
    if (m_startNow)
        m_startNow();
}

CreateMatchInfo CreateMatchPage::getCreateMatchInfo() const
{
    CreateMatchInfo info;
    // Cut again on a copy, because the box may have been edited after onCreate; this const method
    // leaves the box itself alone.
    info.matchName = cutName(m_nameBox->getText());
    // Slider position 0 becomes level 1, the key updateBlind uses for the configuration row; the
    // duration below is shifted likewise, to suit durationText.
    info.blindLevel = m_blindSelector->getValue() + 1;
    info.matchType = m_kind;
    info.ownerId = m_ownerId;
    info.durationLevel = m_durationSelector->getValue() + 1;
    info.advancedFlag = m_advancedSwitch->isOn();
    const engine::Vec2& range = m_rangeSelector->getValueRange();
    // A range from 1.8 to 4.6 is handed out as steps 1 and 4.
    info.bringMinStep = static_cast<int>(std::trunc(range.x));
    info.bringMaxStep = static_cast<int>(std::trunc(range.y));
    return info;
}
