/*
 * Builds a form from a layout plus one row per configured mode, checks it on confirmation and
 * keeps its values for the lobby to read. The rows, their check boxes and their mode ids sit in
 * three vectors where one index means the same mode; selectMode stores that index and getGameType
 * turns it back into an id. On confirmation gameCreateCommit has to agree first, then the game
 * type goes into GameData, and then the lobby's createGame takes over.
 */
#include "Scenes/Home/createMatch/CreateBaccaratPage.h"

#include "Scenes/Game/model/GameData.h"
#include "Scenes/Home/lobby/HomeScene.h"
#include "base/StringFormat.h"
#include "base/UINode.h"
#include "common/ConfigManager.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"
#include "common/UserData.h"

#include "engine/base/Console.h"
#include "engine/layout/CSLoader.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"

namespace {

const engine::Color4B kChosen(192, 163, 117, 255);
const engine::Color4B kOther(255, 255, 255, 255);
constexpr float kNameFontSize = 28;
constexpr float kNameY = 1053;
const engine::Size kNameSize(680, 70);

HomeScene* runningLobby()
{
    // Gives null when the running scene is not the lobby, and the button handlers then leave the
    // lobby calls out.
    return dynamic_cast<HomeScene*>(engine::Director::getInstance()->getRunningScene());
}

} // namespace

bool CreateBaccaratPage::init()
{
    // The order matters: initEvent uses the buttons and check boxes without testing them, relying
    // on initUI having found them all.
    if (!TitleWithBackLayer::init("") || !initUI())
        return false;
    initEvent();
    return true;
}

bool CreateBaccaratPage::initUI()
{
    m_root = engine::CSLoader::createNode(kLayout);
    if (!m_root)
        return false;
    addChild(m_root);
    m_pictureButton = getUINode<engine::ui::Button>(m_root, "updatePicBtn");
    m_heading = getUINode<engine::ui::Text>(m_root, "text_baccaratModSelect");
    m_yesButton = getUINode<engine::ui::Button>(m_root, "yesBtn");
    if (!m_pictureButton || !m_heading || !m_yesButton) {
        engine::log("CreateBaccaratPage: \"%s\" lacks a named widget", kLayout);
        return false;
    }
    m_heading->setString("模式选择（最小下注）");

    m_nameBox = engine::ui::EditBox::create(kNameSize, "createMatch/bg_inputname1.png");
    if (!m_nameBox)
        return false;
    m_nameBox->setName("room_name_box");
    // Centred across the layout root, at a fixed height in the root's coordinates.
    m_nameBox->setPosition({ m_root->getContentSize().width / 2, kNameY });
    m_nameBox->setFontSize(kNameFontSize);
    m_nameBox->setPlaceholderFontSize(kNameFontSize);
    m_nameBox->setPlaceHolder("房间名称");
    m_nameBox->setInputMode(engine::ui::EditBox::InputMode::SINGLE_LINE);
    m_root->addChild(m_nameBox);

    m_rows.clear();
    m_checkBoxes.clear();
    m_modeIds.clear();
    const std::vector<BaccaratModeCfg>& modes = ConfigManager::getInstance()->getBaccaratModeCfg();
    TextTable* texts = TextTable::getInstance();
    for (size_t i = 0; i < modes.size(); ++i) {
        engine::Node* row = engine::CSLoader::createNode(kRowLayout);
        // A row that failed to load leaves all three pointers null, so the one test below covers
        // both a missing layout and a missing widget. One bad row fails the whole page.
        auto* check = row ? getUINode<engine::ui::Button>(row, "checkBox") : nullptr;
        auto* level = row ? getUINode<engine::ui::Text>(row, "roomLevel") : nullptr;
        auto* minBet = row ? getUINode<engine::ui::Text>(row, "minBet") : nullptr;
        if (!check || !level || !minBet) {
            engine::log("CreateBaccaratPage: \"%s\" lacks a named widget", kRowLayout);
            return false;
        }
        // Rows run downwards: the first three lie at 622, 522 and 422.
        row->setPosition(50, kFirstRowY - kRowStep * static_cast<float>(i));
        // The configuration holds a text id for the name, not the text itself.
        level->setString(texts->getTextByID(modes[i].name));
        minBet->setString(fmtstr("%d", modes[i].minBet));
        m_root->addChild(row);
        // The three vectors grow together, after the row has passed its checks, so an index valid
        // for one is valid for the others.
        m_rows.push_back(row);
        m_checkBoxes.push_back(check);
        m_modeIds.push_back(modes[i].roomType);
    }
    return true;
}

void CreateBaccaratPage::initEvent()
{
    // The index is captured by value, so every check box keeps its own row number after the loop
    // has ended.
    for (size_t i = 0; i < m_checkBoxes.size(); ++i)
        m_checkBoxes[i]->addClickEventListener([this, i](engine::Ref*) { selectMode(static_cast<int>(i)); });
    m_pictureButton->addClickEventListener([](engine::Ref*) {
        // The empty callback means nothing on this page is refreshed when the picture page closes;
        // gameCreateCommit reads the picture id afresh from UserData.
        if (HomeScene* lobby = runningLobby())
            lobby->showBroastImgChoosePage({});
    });
    m_yesButton->addClickEventListener([this](engine::Ref*) {
        if (!gameCreateCommit())
            return;
        // Set before createGame, so the lobby starts with the baccarat type already in place, and
        // not set at all when the form was refused.
        GameData::getInstance()->SetCurrentGameType(GAME_TYPE_BACCARAT);
        if (HomeScene* lobby = runningLobby())
            lobby->createGame();
    });
}

void CreateBaccaratPage::show()
{
    TitleWithBackLayer::show();
}

void CreateBaccaratPage::hide()
{
    TitleWithBackLayer::hide();
}

void CreateBaccaratPage::selectMode(int index)
{
    // An index outside the rows changes nothing, so the earlier choice and its marks stay.
    if (index < 0 || static_cast<size_t>(index) >= m_rows.size())
        return;
    m_selected = index;
    // Repaints all rows and not just the new one, which is how the previous choice loses its
    // colour and its tick.
    for (size_t j = 0; j < m_rows.size(); ++j) {
        const bool chosen = j == static_cast<size_t>(index);
        for (const char* name : { "roomLevel", "minBet" })
            if (auto* text = getUINode<engine::ui::Text>(m_rows[j], name))
                text->setTextColor(chosen ? kChosen : kOther);
        m_checkBoxes[j]->loadTextureNormal(chosen ? "club_iconchecked.png" : "club_iconcheck.png");
    }
}

bool CreateBaccaratPage::gameCreateCommit()
{
    TextTable* texts = TextTable::getInstance();
    const std::string& name = m_nameBox->getText();
    // Holds the text id of the first failed check; the chain stops there, so the player sees one
    // box at a time. An empty name is reported before a missing picture.
    const char* refusal = nullptr;
    if (name.empty())
        refusal = "match_create_name_not_null";
    else if (name.size() == 1)
        refusal = "match_create_name_length";
    else if (UserData::getInstance()->getBroastImgId() == 0)
        refusal = "^create_match_fail_no_broast_img";
    else if (m_modeIds.empty())
        // Without a mode the room would be asked for with a mode nobody chose.
        refusal = "baccarat_create_no_mode";
    if (refusal) {
        ui::showSystemBox(texts->getTextByID(refusal), "");
        return false;
    }
    return true;
}

std::string CreateBaccaratPage::getRoomName() const
{
    return m_nameBox->getText();
}

int CreateBaccaratPage::getGameType() const
{
    // Without modes m_selected is still 0, which is not below a size of 0, so the answer is 0.
    // With ids 3 and 7 and the second row chosen it is 7.
    if (m_selected < 0 || static_cast<size_t>(m_selected) >= m_modeIds.size())
        return 0;
    return m_modeIds[static_cast<size_t>(m_selected)];
}
