/*
 * Collects a club's name, city and picture and sends them to the club model as one create request.
 * The picture takes its own path through events: the photo is taken, shown in a round shape and
 * uploaded, and the upload's answer supplies the id that is later sent with the form. The city
 * comes back through a callback handed to the city page. UpDatePage clears the name and the city,
 * so it has to run before the form is used for another club.
 */
#include "Scenes/Home/clubs/ClubCreatePage.h"

#include "Scenes/Home/clubs/ClubRules.h"
#include "Scenes/Home/model/ClubData.h"
#include "base/StringFormat.h"
#include "base/TextFormat.h"
#include "base/UINode.h"
#include "base/WidgetFactory.h"
#include "common/ConfigManager.h"
#include "common/EventNames.h"
#include "common/PlatformLinks.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"
#include "common/WebAnswer.h"
#include "network/FrontMsgIds.h"
#include "network/HeadManage.h"
#include "network/WebRequest.h"

#include "engine/base/Console.h"
#include "engine/event/EventCustom.h"
#include "engine/layout/CSLoader.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"

#include <rapidjson/document.h>

namespace {

constexpr const char* kDefaultPicture = "avatar_default_club.png";
constexpr const char* kPhotoMask = "btn_head_2.png";
constexpr float kButtonZoom = 0.01f;
const engine::Vec2 kPicturePlace(360, 1048.5f);
constexpr float kPictureScale = 1.2f;
const engine::Color4B kPlaceholderColour(255, 249, 227, 255);

// Strips spaces at both ends and keeps those inside; tabs and other blanks are not touched. For "
// My club " the first kept index is 2 and the last is 8, so 8 - 2 + 1 = 7 characters remain: "My
// club". Text made of spaces alone gives an empty string.
std::string trimSpaces(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

ClubCreatePage::~ClubCreatePage()
{
    m_listeners.removeAll();
}

bool ClubCreatePage::init()
{
    // initUI must succeed first: initEvent attaches to the buttons it creates without testing
    // them.
    if (!TitleWithBackLayer::init(TextTable::getInstance()->getTextByID("CLUB_CREATE_TITLE")) || !initUI())
        return false;
    initEvent();
    return true;
}

// Returns null before the layout is loaded. The picture button is a child of the page and not of
// m_root, so this search does not cover it.
engine::Node* ClubCreatePage::findWidget(const char* name) const
{
    return m_root ? getUINode<engine::Node>(m_root, name) : nullptr;
}

bool ClubCreatePage::initUI()
{
    m_root = engine::CSLoader::createNode(kLayout);
    if (!m_root)
        return false;
    addChild(m_root);
    engine::Node* namePanel = getUINode<engine::Node>(m_root, "match_name_panel");
    m_cityButton = getUINode<engine::ui::Button>(m_root, "button_area");
    m_createButton = getUINode<engine::ui::Button>(m_root, "button_create");
    m_canCreateText = getUINode<engine::ui::Text>(m_root, "text_can_create");
    m_cityTip = getUINode<engine::ui::Text>(m_root, "text_area_tip");
    m_costText = getUINode<engine::ui::Text>(m_root, "text_cost");
    if (!namePanel || !m_cityButton || !m_createButton || !m_canCreateText || !m_cityTip || !m_costText) {
        engine::log("ClubCreatePage: \"%s\" lacks a named widget", kLayout);
        return false;
    }

    m_pictureButton = engine::ui::Button::create(kDefaultPicture);
    if (!m_pictureButton)
        return false;
    m_pictureButton->setName("picture_button");
    m_pictureButton->setOpacity(0);
    // Only the button fades: the picture on it shows.
    m_pictureButton->setCascadeOpacityEnabled(false);
    m_pictureButton->setZoomScale(kButtonZoom);
    m_pictureButton->setPosition(kPicturePlace);
    addChild(m_pictureButton);
    m_pictureButton->setScale(kPictureScale);
    m_pictureSprite = engine::Sprite::create(kDefaultPicture);
    if (!m_pictureSprite)
        return false;
    m_pictureSprite->setName("picture_sprite");
    // The sprite is a child of the button, so it is centred in the button's own coordinates and
    // takes on its scale of 1.2.
    m_pictureSprite->setPosition(
        { m_pictureButton->getContentSize().width / 2, m_pictureButton->getContentSize().height / 2 });
    m_pictureButton->addChild(m_pictureSprite);

    m_nameBox = engine::ui::EditBox::create(namePanel->getContentSize(), "club/createclub/bginput.png");
    if (!m_nameBox)
        return false;
    m_nameBox->setName("name_box");
    m_nameBox->setPosition({ namePanel->getContentSize().width / 2, namePanel->getContentSize().height / 2 });
    m_nameBox->setPlaceHolder(TextTable::getInstance()->getTextByID("CLUB_CREATE_NAME_NOTE"));
    // Limits the input while typing; the cut by width follows in editBoxReturn, which the delegate
    // set below makes reachable.
    m_nameBox->setMaxLength(clubrules::kNameWidth);
    m_nameBox->setPlaceholderFontColor(kPlaceholderColour);
    m_nameBox->setPlaceholderFontSize(24);
    m_nameBox->setFontSize(24);
    m_nameBox->setDelegate(this);
    namePanel->addChild(m_nameBox);

    m_cityButton->setZoomScale(kButtonZoom);
    if (m_optionButton)
        m_optionButton->setVisible(false);
    m_createButton->setZoomScale(kButtonZoom);
    m_createButton->setTitleText(TextTable::getInstance()->getTextByID("CLUB_CREATE_SUBMIT"));
    return true;
}

void ClubCreatePage::initEvent()
{
    m_pictureButton->addClickEventListener([this](engine::Ref*) { LoginWeiChatBtnCallBack(); });
    m_cityButton->addClickEventListener([this](engine::Ref*) {
        // The city page receives a function to call with the chosen id, so neither page needs to
        // know the other's type. Without a callback the button does nothing.
        if (m_showCitySelect)
            m_showCitySelect([this](int cityId) { onCitySelected(cityId); });
    });
    m_createButton->addClickEventListener([this](engine::Ref*) { CreateClubRoom(); });
    m_listeners.add(events::kTakePhotoSuccess, [this](engine::EventCustom* event) {
        const auto* path = static_cast<const std::string*>(event->getUserData());
        // Photo and upload events reach this page even while it is hidden, and they are ignored
        // then, as is an event without data.
        if (path && isVisible())
            TakePhotoSuccess(*path);
    });
    m_listeners.add(events::kUpdatePhoto, [this](engine::EventCustom* event) {
        const auto* body = static_cast<const std::string*>(event->getUserData());
        if (body && isVisible())
            UploadImgBack(*body);
    });
    m_listeners.add(frontmsg::kClubCreateReply, [this](engine::EventCustom*) { hide(); });
}

// Prepares the form for a new entry and refreshes the allowance and the cost from the current
// configuration.
void ClubCreatePage::UpDatePage()
{
    TextTable* texts = TextTable::getInstance();
    const VipCfg vip = ConfigManager::getInstance()->getCurrentVIPCfg();
    m_canCreateText->setString(formatText(texts->getTextByID("club_can_create_club"),
        vip.createClubCount - ClubData::getInstance()->getCreatedClubMatchCnt()));
    m_nameBox->setText("");
    // -1 stands for no city chosen, and CreateClubRoom refuses to send while it is set.
    m_chosenCity = -1;
    m_cityTip->setString(texts->getTextByID("club_city_not_null"));
    // The first shop item gives the cost, so a diamondcost of 100 reads "X100". With no items the
    // text stays as it is.
    const std::vector<ClubShopItem>& items = ConfigManager::getInstance()->getClubShopItemCfg();
    if (!items.empty())
        m_costText->setString(fmtstr("X%d", items.front().diamondcost));
}

void ClubCreatePage::editBoxReturn(engine::ui::EditBox* editBox)
{
    // The text is written back only when cutName shortened it, so a name that fits is left alone.
    const std::string cut = clubrules::cutName(editBox->getText());
    if (cut != editBox->getText())
        editBox->setText(cut);
}

void ClubCreatePage::onCitySelected(int cityId)
{
    // -1 means nothing was picked. Like an id missing from the configuration, it leaves the
    // earlier choice and its text in place.
    if (cityId == -1)
        return;
    const CityInfo* city = ConfigManager::getInstance()->getCityInfoById(cityId);
    if (!city)
        return;
    m_chosenCity = city->cityid;
    m_cityTip->setString(TextTable::getInstance()->getTextByID(city->citykey));
}

void ClubCreatePage::LoginWeiChatBtnCallBack()
{
    // The photo is to be stored under the user club path, the same path UploadImgBack later passes
    // to ChangePhotoName.
    platformlinks::takePhoto(HeadManage::ShareManage()->GetUserClubPath());
}

void ClubCreatePage::TakePhotoSuccess(const std::string& path)
{
    engine::log("%s Path:%s", "TakePhotoSuccess", path.c_str());
    // The file keeps its name across photos: the cached texture would show the old one.
    engine::TextureCache::getInstance()->removeTextureForKey(path);
    // The work runs as an action, after this call may have returned, so the path is captured by
    // value: the event's string need not live that long.
    runAction(engine::CallFunc::create([this, path] {
        engine::Sprite* picture = engine::Sprite::create(path);
        // A file that cannot be read as a picture ends here, so it is neither shown nor uploaded.
        if (!picture) {
            engine::log("ClubCreatePage: the photo %s cannot be read as a picture", path.c_str());
            return;
        }
        // If rounding fails the former picture stays on the button, but the photo is uploaded all
        // the same.
        if (engine::Sprite* round = makeRoundImage(picture, kPhotoMask))
            m_pictureSprite->setTexture(round->getTexture());
        WebRequest::ShareWebRequest()->RequestUploadPhoto(path);
    }));
}

// Accepts an answer only when "code" is the integer 0 and "imgId" is a string. Anything else
// returns early and keeps the id of the previous upload.
void ClubCreatePage::UploadImgBack(const std::string& body)
{
    rapidjson::Document doc;
    if (!parseWebAnswer(body, doc))
        return;
    // FindMember with the type tests matters here: rapidjson asserts when a missing member is
    // indexed or a value is read as the wrong type.
    const auto code = doc.FindMember("code");
    const auto imgId = doc.FindMember("imgId");
    if (code == doc.MemberEnd() || !code->value.IsInt() || code->value.GetInt() != 0
        || imgId == doc.MemberEnd() || !imgId->value.IsString())
        return;
    // The id names a file: only a plain decimal number becomes one.
    const std::optional<long long> id = clubrules::pictureId(imgId->value.GetString());
    if (!id) {
        engine::log("ClubCreatePage: the upload answer's picture id is not a number");
        return;
    }
    // The number is turned back into text, so the file name below is built from the parsed value
    // and not from the answer's own string. Id 815 gives the writable path followed by 815.
    m_pictureIdText = std::to_string(*id);
    HeadManage* heads = HeadManage::ShareManage();
    heads->ChangePhotoName(
        engine::FileUtils::getInstance()->getWritablePath() + m_pictureIdText, heads->GetUserClubPath());
}

// Checks the name first, then the city, and shows one message at a time. A request that is sent
// leaves the page open until the reply event hides it.
void ClubCreatePage::CreateClubRoom()
{
    TextTable* texts = TextTable::getInstance();
    const std::string name = trimSpaces(m_nameBox->getText());
    if (name.empty()) {
        ui::showSystemBox("", texts->getTextByID("club_plwase_input_club_name"));
        return;
    }
    if (m_chosenCity == -1) {
        ui::showSystemBox("", texts->getTextByID("club_please_select_city"));
        return;
    }
    // The trimmed name is sent, not the box's text. When the stored id text yields no number, the
    // picture id goes out as 0, so a picture is not required.
    ClubData::getInstance()->RequestCreateClub(
        name, m_chosenCity, clubrules::pictureId(m_pictureIdText).value_or(0));
}
