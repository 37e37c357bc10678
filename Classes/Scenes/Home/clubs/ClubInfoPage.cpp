/*
 * Fills one club's page from the record in ClubData and sends the creator's edits back to the
 * server. UpdateLayerInfo is the centre: it copies the record, fills the widgets from the copy and
 * asks for a fresher record; most of the subscribed events lead back to it. Each modify request
 * carries all editable fields, so changing one sends the present values of the others along. A new
 * picture takes a longer way: photo, preview, upload, picture id from the answer, then a modify
 * request. Events that end the player's tie to the club hide the page.
 */
#include "Scenes/Home/clubs/ClubInfoPage.h"

#include "Net/Net/QMessage.h"
#include "Scenes/Home/clubs/ClubMemberPage.h"
#include "Scenes/Home/clubs/ClubRules.h"
#include "Scenes/Home/lobby/HomeScene.h"
#include "Scenes/Home/model/ClubData.h"
#include "base/StringFormat.h"
#include "base/TextFormat.h"
#include "base/UINode.h"
#include "base/WidgetFactory.h"
#include "common/ConfigManager.h"
#include "common/EventNames.h"
#include "common/PlatformLinks.h"
#include "common/ReceivedMessage.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"
#include "common/UserData.h"
#include "common/WebAnswer.h"
#include "network/AvartarView.h"
#include "network/FrontMsgIds.h"
#include "network/HeadManage.h"
#include "network/WebRequest.h"

#include "engine/base/Console.h"
#include "engine/event/EventCustom.h"
#include "engine/layout/CSLoader.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"

#include <rapidjson/document.h>

#include <ctime>

namespace {

constexpr float kButtonZoom = 0.01f;
constexpr float kPhotoZoom = 0.15f;
constexpr float kCaptionGap = 10;
// Seconds for which isEditing outlasts the end of text entry.
constexpr float kEditingTail = 0.1f;
const engine::Vec2 kAvatarPlace(360, 1049);
const engine::Size kPhotoSize(130, 130);
const engine::Color4B kDescColour(207, 200, 188, 255);
constexpr int kDescMaxLength = 100;
// Shape the new photo is cut to for the preview.
constexpr const char* kPhotoMask = "edit_add_avatar_btn.png";

} // namespace

ClubInfoPage::~ClubInfoPage()
{
    // The handlers capture this page and must not outlive it.
    listeners.removeAll();
}

// The title set here is a placeholder until UpdateLayerInfo puts the club's name there. initEvent
// comes last because it uses the widgets without checking them.
bool ClubInfoPage::init()
{
    if (!TitleWithBackLayer::init(TextTable::getInstance()->getTextByID("CLUB_INFO_TITLE")) || !initUI())
        return false;
    initEvent();
    return true;
}

engine::Node* ClubInfoPage::findWidget(const char* name) const
{
    return rootNode ? getUINode<engine::Node>(rootNode, name) : nullptr;
}

bool ClubInfoPage::initUI()
{
    rootNode = engine::CSLoader::createNode(kLayout);
    if (!rootNode)
        return false;
    addChild(rootNode);
    quitButton = getUINode<engine::ui::Button>(rootNode, "button_quit");
    engine::Node* frame = getUINode<engine::Node>(rootNode, "Image_18");
    memberText = getUINode<engine::ui::Text>(rootNode, "text_member");
    starText = getUINode<engine::ui::Text>(rootNode, "text_star");
    idText = getUINode<engine::ui::Text>(rootNode, "text_user_id");
    createdText = getUINode<engine::ui::Text>(rootNode, "text_comment_title_0");
    remainText = getUINode<engine::ui::Text>(rootNode, "text_remain_time");
    cityText = getUINode<engine::ui::Text>(rootNode, "text_city");
    managerCheck = getUINode<engine::ui::CheckBox>(rootNode, "check_box_mng_create_match");
    levelButton = getUINode<engine::ui::Button>(rootNode, "button_vip_remain");
    cityButton = getUINode<engine::ui::Button>(rootNode, "button_place");
    memberButton = getUINode<engine::ui::Button>(rootNode, "button_member");
    levelPanel = getUINode<engine::Node>(rootNode, "level_panel");
    bool starsFound = true;
    for (size_t i = 0; i < kStars; ++i) {
        stars[i] = getUINode<engine::Node>(rootNode, fmtstr("leven_star_%d", static_cast<int>(i)));
        starsFound = starsFound && stars[i];
    }
    // The captions are not kept, but they are checked here because placeBeside looks them up again
    // and uses the result without a null test.
    bool captionsFound = true;
    for (const char* caption : { "Text_2_2", "Text_2", "Text_2_1" })
        captionsFound = captionsFound && getUINode<engine::Node>(rootNode, caption);
    if (!quitButton || !frame || !memberText || !starText || !idText || !createdText || !remainText
        || !cityText || !managerCheck || !levelButton || !cityButton || !memberButton || !levelPanel
        || !starsFound || !captionsFound) {
        engine::log("ClubInfoPage: \"%s\" lacks a named widget", kLayout);
        return false;
    }

    descEditBox = engine::ui::EditBox::create(frame->getContentSize(), "club/clubinfo/club_listbg3.png");
    if (!descEditBox)
        return false;
    descEditBox->setName("desc_box");
    descEditBox->setFontSize(24);
    descEditBox->setFontColor(kDescColour);
    descEditBox->setInputMode(engine::ui::EditBox::InputMode::ANY);
    descEditBox->setReturnType(engine::ui::EditBox::KeyboardReturnType::DONE);
    descEditBox->setText("");
    descEditBox->setSwallowTouches(true);
    descEditBox->setMaxLength(kDescMaxLength);
    descEditBox->setPosition({ frame->getContentSize().width / 2, frame->getContentSize().height / 2 });
    frame->addChild(descEditBox);

    avatarView = AvartarView::create();
    if (!avatarView)
        return false;
    avatarView->setName("club_avatar");
    avatarView->setAnchorPoint({ 0.5f, 0.5f });
    avatarView->setPosition(kAvatarPlace);
    addChild(avatarView);

    // The button is a child of the avatar, so it moves with it. Its place (65, 65) is half of the
    // 130 by 130 size, in the avatar's own coordinates.
    photoButton = engine::ui::Button::create("transparent.png");
    if (!photoButton)
        return false;
    photoButton->setName("photo_button");
    photoButton->setScale9Enabled(true);
    photoButton->setContentSize(kPhotoSize);
    photoButton->setZoomScale(kPhotoZoom);
    photoButton->setTitleFontName("幼圆");
    photoButton->setTitleFontSize(26);
    photoButton->setAnchorPoint({ 0.5f, 0.5f });
    photoButton->setPosition({ kPhotoSize.width / 2, kPhotoSize.height / 2 });
    avatarView->addChild(photoButton);
    return true;
}

void ClubInfoPage::initEvent()
{
    // Wraps a button's action so that it is skipped during text entry. isEditing is read at the
    // tap, not when the handler is made, and the action is copied because the handler outlives
    // this function.
    auto whenNotEditing = [this](std::function<void()> action) {
        return [this, action](engine::Ref*) {
            if (!isEditing)
                action();
        };
    };
    for (engine::ui::Button* button : { levelButton, cityButton, memberButton })
        button->setZoomScale(kButtonZoom);
    levelButton->addClickEventListener(whenNotEditing([this] {
        if (homeScene)
            homeScene->showClubLevelPage(clubId);
    }));
    cityButton->addClickEventListener(whenNotEditing([this] {
        if (showCitySelectCallback)
            showCitySelectCallback([this](int cityId) { onCitySelected(cityId); });
    }));
    memberButton->addClickEventListener(whenNotEditing([this] {
        if (!homeScene)
            return;
        // Kept so that the member event below can refresh the page opened here.
        memberPage = homeScene->showClubMemberPage();
        if (memberPage)
            memberPage->setClubId(clubId);
    }));

    // Member data can arrive before the member page was ever opened from here; then there is
    // nothing to refresh.
    listeners.add(events::kClubMemberRecieve, [this](engine::EventCustom*) {
        if (!memberPage)
            return;
        memberPage->setClubId(clubId);
        memberPage->UpdatePage();
    });
    listeners.add(events::kUserLeaveClubDone, [this](engine::EventCustom*) { hide(); });
    // The two messages of a club gone, marked by the lobby model before this listener runs.
    // Only this page's club takes the page away: another club's dismissal or deletion
    // leaves it open.
    listeners.add(frontmsg::kClubDismissReply, [this](engine::EventCustom* event) {
        ReceivedMessage received(event, "ClubInfoPage");
        if (!received || received.message()->resultFlag != 1)
            return;
        // The result is read only to get to the club id behind it. ok() is asked after both reads,
        // so a message cut short leaves the page open.
        int result = 0;
        unsigned int dismissed = 0;
        received.in() >> result >> dismissed;
        if (received.in().ok() && static_cast<int>(dismissed) == clubId)
            hide();
    });
    listeners.add(frontmsg::kClubRemovedPush, [this](engine::EventCustom* event) {
        ReceivedMessage received(event, "ClubInfoPage");
        if (!received || received.message()->resultFlag != 1)
            return;
        int kind = 0;
        std::string clubName;
        received.in() >> kind >> clubName;
        // This message names the club and gives no id, so the name is compared with the copied
        // record. The test for 0 keeps a page that was never filled, whose name is still empty,
        // from matching an empty name.
        if (received.in().ok() && clubId != 0 && clubName == clubInfo.clubName)
            hide();
    });
    listeners.add(
        events::kClubUserRoleChanged, [this](engine::EventCustom*) { UpdateLayerInfo(kShownClub); });
    listeners.add(events::kClubKickoutUser, [this](engine::EventCustom* event) {
        // Refreshing first does not disturb the test below: if ClubData no longer has the club,
        // UpdateLayerInfo leaves clubId as it was. An event without data only refreshes.
        UpdateLayerInfo(kShownClub);
        const int* removedFrom = static_cast<const int*>(event->getUserData());
        if (removedFrom && *removedFrom == clubId)
            hide();
    });
    // The photo events do not say which page asked for the photo, so being visible decides whether
    // this one takes it.
    listeners.add(events::kTakePhotoSuccess, [this](engine::EventCustom* event) {
        const auto* path = static_cast<const std::string*>(event->getUserData());
        if (path && isVisible())
            onPhotoTaken(*path);
    });
    listeners.add(events::kUpdatePhoto, [this](engine::EventCustom* event) {
        const auto* body = static_cast<const std::string*>(event->getUserData());
        if (body && isVisible())
            onPhotoUploaded(*body);
    });
    listeners.add(frontmsg::kClubInviteReply, [this](engine::EventCustom*) { UpdateLayerInfo(kShownClub); });
    listeners.add(events::kClubInfoChanged, [this](engine::EventCustom*) {
        // UpdateLayerInfo also sends a request, so a hidden page does not react to this event.
        if (isVisible())
            UpdateLayerInfo(kShownClub);
    });

    managerCheck->addEventListener(
        [this](engine::Ref*, engine::ui::CheckBox::EventType) { modifyClubInfo(); });
    descEditBox->setDelegate(this);
}

// Takes the caption's x as its left edge and its width as unscaled: a caption at x 40 and 90 wide
// puts the value at 40 + 90 + 10 = 140, at the caption's height.
void ClubInfoPage::placeBeside(engine::Node* value, const char* caption)
{
    engine::Node* label = getUINode<engine::Node>(rootNode, caption);
    value->setPosition(
        label->getPositionX() + label->getContentSize().width + kCaptionGap, label->getPositionY());
}

// For a club that ClubData does not hold, the page keeps its present content and club; only the
// quit button's handler is set.
void ClubInfoPage::UpdateLayerInfo(unsigned int id)
{
    // While no club has been shown, the marker stays as it is and is looked up as -1.
    if (id == kShownClub && clubId != 0)
        id = static_cast<unsigned int>(clubId);
    const ClubInfo* club = ClubData::getInstance()->getClubInfoById(static_cast<int>(id));
    if (club) {
        TextTable* texts = TextTable::getInstance();
        // Everything after the request below reads this copy and not the pointer, so it does not
        // depend on what happens to ClubData's record in the meantime.
        clubInfo = *club;
        clubId = club->clubId;
        selectedCity = club->cityId;
        avatarView->setAvartarInfo(clubInfo.pictureId, true);
        ClubData::getInstance()->RequestClubInfo(clubId);

        memberText->setString(fmtstr("%d/%d", clubInfo.memberCount, clubInfo.memberLimit));
        placeBeside(memberText, "Text_2_2");
        setTitleText(clubInfo.clubName);
        starText->setString(formatText(texts->getTextByID("club_info_level"), clubInfo.level));
        placeBeside(starText, "Text_2");
        updateClubLevelUI(clubInfo.level);
        idText->setString(fmtstr("%d", clubInfo.clubId));
        placeBeside(idText, "Text_2_1");
        managerCheck->setSelected(clubInfo.managerCanCreateMatch);
        const std::time_t created = clubInfo.createTime;
        std::tm local {};
        // The date is in the device's time zone. tm_year counts from 1900 and tm_mon from 0, so
        // 124, 0 and 5 stand for 5 January 2024.
        localtime_r(&created, &local);
        createdText->setString(formatText(texts->getTextByID("club_info_created_time"), local.tm_year + 1900,
            local.tm_mon + 1, local.tm_mday));
        // A level 1 club shows no time left. For the others whole hours are split: 50 gives 50 /
        // 24 = 2 days and 50 % 24 = 2 hours, with a one-digit hour padded by a space.
        if (clubInfo.level == 1) {
            remainText->setString("");
        } else {
            const long long hours = clubrules::hoursLeft(clubInfo.levelEndTime, clubrules::now());
            remainText->setString(fmtstr("%lld天%2lld小时", hours / 24, hours % 24));
        }
        // This one flag decides which widgets can be edited, whether the photo button shows and
        // which caption the quit button gets. onQuitOrDismiss later reads that caption back.
        const bool creator = clubInfo.creatorId == static_cast<int>(UserData::getInstance()->getAccountID());
        setUICanEdit(creator);
        // A city the table does not know is named as unknown rather than left blank.
        const CityInfo* city = ConfigManager::getInstance()->getCityInfoById(clubInfo.cityId);
        cityText->setString(texts->getTextByID(city ? city->citykey.c_str() : "club_info_city_unknown"));
        descEditBox->setText(clubInfo.description);
        quitButton->setTitleText(texts->getTextByID(creator ? "club_info_club_end" : "club_info_quit_club"));
        photoButton->setVisible(creator);
        descEditBox->setEnabled(creator);
        // The handler holds the value of creator from this call, so it has to be set again on each
        // fill.
        photoButton->addClickEventListener([creator](engine::Ref*) {
            if (creator)
                platformlinks::takePhoto(HeadManage::ShareManage()->GetTakePhotoPath());
        });
    }
    quitButton->addClickEventListener([this](engine::Ref*) { onQuitOrDismiss(); });
}

// Level 3 shows stars 0, 1 and 2 with the panel at x 0; level 4 adds star 3 and moves the panel to
// x 25. A level of 0 shows none, and one above 7 shows all seven.
void ClubInfoPage::updateClubLevelUI(int level)
{
    for (size_t i = 0; i < kStars; ++i)
        stars[i]->setVisible(static_cast<int>(i) < level);
    levelPanel->setPosition(level % 2 == 0 ? 25.f : 0.f, 0.f);
}

// The check box is only disabled and never hidden, so other members can still read the setting;
// the two buttons disappear for them.
void ClubInfoPage::setUICanEdit(bool canEdit)
{
    levelButton->setEnabled(canEdit);
    cityButton->setEnabled(canEdit);
    managerCheck->setEnabled(canEdit);
    levelButton->setVisible(canEdit);
    cityButton->setVisible(canEdit);
}

// The flag and the description come from their widgets, where they are edited; the picture and the
// city come from clubInfo. A caller with a new picture must therefore store its id in clubInfo
// first.
void ClubInfoPage::modifyClubInfo()
{
    ClubData::getInstance()->RequestModifyClubInfo(clubInfo.clubId, clubInfo.pictureId, clubInfo.cityId,
        managerCheck->isSelected(), descEditBox->getText());
}

void ClubInfoPage::onCitySelected(int cityId)
{
    // -1 means that no city was chosen, so nothing is sent.
    if (cityId == -1)
        return;
    selectedCity = cityId;
    // modifyClubInfo would send the city in clubInfo, which is still the old one here, so the new
    // id is passed directly.
    ClubData::getInstance()->RequestModifyClubInfo(
        clubInfo.clubId, clubInfo.pictureId, cityId, managerCheck->isSelected(), descEditBox->getText());
}

void ClubInfoPage::editBoxEditingDidBegin(engine::ui::EditBox*)
{
    isEditing = true;
}

void ClubInfoPage::editBoxReturn(engine::ui::EditBox*)
{
    modifyClubInfo();
    // The flag falls a tenth of a second late, so a tap in that time, such as the one that closed
    // the keyboard, does not also press one of the wrapped buttons.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kEditingTail), engine::CallFunc::create([this] { isEditing = false; })));
}

void ClubInfoPage::onQuitOrDismiss()
{
    TextTable* texts = TextTable::getInstance();
    // The caption set by UpdateLayerInfo is what tells dismissing from leaving, so what the button
    // says and what it does agree. Both places must keep using the same text id.
    const bool dismiss = quitButton->getTitleText() == texts->getTextByID("club_info_club_end");
    // The id is copied for the confirm handler, which captures nothing of the page: it acts on the
    // club shown at the tap even if the page has since changed or gone.
    const int club = clubId;
    ui::showBox({ texts->getTextByID(dismiss ? "club_info_club_end_confire" : "club_info_quit_club_confire"),
        texts->getTextByID("club_btn_canel"), {}, texts->getTextByID("create_club_err_msg_btn"),
        [dismiss, club] {
            if (dismiss)
                ClubData::getInstance()->RequestDismissClub(club);
            else
                ClubData::getInstance()->RequestQuitClub(club);
        } });
}

void ClubInfoPage::onPhotoTaken(const std::string& path)
{
    // The file keeps its name across photos: the cached texture would show the old one.
    engine::TextureCache::getInstance()->removeTextureForKey(path);
    engine::Sprite* picture = engine::Sprite::create(path);
    if (!picture) {
        engine::log("ClubInfoPage: the photo %s cannot be read as a picture", path.c_str());
        return;
    }
    // The round picture is only a preview. If it cannot be made, the avatar stays as it is and the
    // upload of the original file still goes ahead.
    if (engine::Sprite* round = makeRoundImage(picture, kPhotoMask))
        avatarView->setTexture(round->getTexture());
    WebRequest::ShareWebRequest()->RequestUploadPhoto(path);
}

// Only an answer with the integer code 0 and a string imgId that yields an id changes the club. In
// each case the picture for the id now in clubInfo is then requested: the new one after success,
// otherwise the previous one.
void ClubInfoPage::onPhotoUploaded(const std::string& body)
{
    rapidjson::Document doc;
    if (parseWebAnswer(body, doc)) {
        const auto code = doc.FindMember("code");
        const auto imgId = doc.FindMember("imgId");
        // A missing member is found as MemberEnd and must not be read, and the type is tested
        // before GetInt because rapidjson asserts on a wrong one.
        if (code != doc.MemberEnd() && code->value.IsInt() && code->value.GetInt() == 0) {
            const std::optional<long long> id = imgId != doc.MemberEnd() && imgId->value.IsString()
                ? clubrules::pictureId(imgId->value.GetString())
                : std::nullopt;
            if (id) {
                // Stored before the call, since modifyClubInfo sends the picture id from clubInfo.
                clubInfo.pictureId = *id;
                modifyClubInfo();
            } else {
                engine::log("ClubInfoPage: the upload answer holds no picture id");
            }
        }
    }
    // The request keeps the id's address until its answer: each id stays in its own slot.
    m_downloads.push_back(clubInfo.pictureId);
    // Adding to the end of a deque leaves references to its earlier elements valid, where a vector
    // could move them. Nothing here removes an id, so an address handed out lasts as long as the
    // page.
    WebRequest::ShareWebRequest()->RequestHeadImage(m_downloads.back(), true);
}
