#include "Scenes/Home/account/MemberInfoPage.h"

#include "Scenes/Home/model/AccountRecords.h"
#include "Scenes/Home/model/ClubRecords.h"
#include "Scenes/Home/model/HomeData.h"
#include "base/LabelPresets.h"
#include "base/StringFormat.h"
#include "common/EventNames.h"
#include "network/HeadManage.h"

#include "engine/event/EventCustom.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace {

const engine::Vec2 kCentre(0.5f, 0.5f);
constexpr int kRoleCreator = 101;
constexpr int kRoleManager = 102;

engine::Scale9Sprite* makePanel(const engine::Size& size, const engine::Vec2& position, const char* name)
{
    engine::Scale9Sprite* panel = engine::Scale9Sprite::create("bg_h150.png");
    if (!panel)
        return nullptr;
    const engine::Size picture = panel->getContentSize();
    panel->setCapInsets(engine::Rect(10, 10, picture.width - 20, picture.height - 20));
    panel->setContentSize(size);
    panel->setPosition(position);
    panel->setName(name);
    return panel;
}

// A hidden picture button with its caption in the middle of the area (of its own picture
// when none is given).
engine::ui::Button* makeButton(const char* picture, const char* caption, const engine::Size* area = nullptr)
{
    engine::ui::Button* button = engine::ui::Button::create(picture);
    if (!button)
        return nullptr;
    const engine::Size middle = area ? *area : button->getContentSize();
    engine::Label* label
        = createLabelCream20(caption, engine::Vec2(middle.width / 2, middle.height / 2), kCentre);
    if (!label)
        return nullptr;
    button->setZoomScale(0.01f);
    button->addChild(label);
    button->setVisible(false);
    return button;
}

// The new picture takes the old one's place (and its name) in the old one's parent.
engine::Sprite* pictureOver(engine::Sprite* old, long long pictureId, bool round, bool club)
{
    const std::string name = old->getName();
    engine::Sprite* picture
        = HeadManage::ShareManage()->GetUserHead(fmtstr("%lld.jpg", pictureId), pictureId, round, old, club);
    if (!picture)
        return old;
    picture->setName(name);
    return picture;
}

} // namespace

MemberInfoPage::~MemberInfoPage()
{
    m_listeners.removeAll();
}

bool MemberInfoPage::init()
{
    if (!TitleWithBackLayer::init("俱乐部成员资料") || !initUI())
        return false;
    initEvent();
    return true;
}

bool MemberInfoPage::initUI()
{
    engine::Scale9Sprite* upper = makePanel({ 720, 340 }, { 360, 965 }, "member_upper_panel");
    engine::Scale9Sprite* lower = makePanel({ 720, 180 }, { 360, 624 }, "member_lower_panel");
    m_avatar = engine::Sprite::create(HeadManage::kDefaultPicture);
    m_addFriendButton = makeButton("btn_blue_2.png", "加他好友");
    if (!upper || !lower || !m_avatar || !m_addFriendButton)
        return false;
    addChild(upper);

    m_avatar->setName("member_avatar");
    m_avatar->setPosition({ 360, 210 });
    upper->addChild(m_avatar);
    m_nameLabel = createLabelCream28("成员昵称名称", { 360, 116 }, kCentre);
    m_nameLabel->setName("member_name");
    upper->addChild(m_nameLabel);
    m_idLabel = createLabelStone24("(ID:123456)", { 360, 67 }, kCentre);
    m_idLabel->setName("member_id");
    upper->addChild(m_idLabel);
    m_roleLabel = createLabelGrey24("当前职称：管理员", { 185, 75 }, { 0, 0.5f });
    m_roleLabel->setName("member_role");
    m_roleLabel->setVisible(false);
    upper->addChild(m_roleLabel);

    m_addFriendButton->setName("member_add_friend");
    m_addFriendButton->setPosition({ 570, 160 });
    addChild(m_addFriendButton);
    // Its caption sits in the middle of the add-friend button's picture.
    const engine::Size addFriendSize = m_addFriendButton->getContentSize();
    m_changeRoleButton = makeButton("btn_orange_2.png", "修改职称", &addFriendSize);
    if (!m_changeRoleButton)
        return false;
    m_changeRoleButton->setName("member_change_role");
    m_changeRoleButton->setPosition({ 570, 80 });
    upper->addChild(m_changeRoleButton);

    m_clubsCaption = createLabelCream26("对方加入的俱乐部", { 356, 756 }, kCentre);
    m_clubsCaption->setName("member_clubs_caption");
    addChild(m_clubsCaption);
    addChild(lower);
    m_clubsView = engine::ui::ScrollView::create();
    if (!m_clubsView)
        return false;
    m_clubsView->setName("member_clubs");
    m_clubsView->setDirection(engine::ui::ScrollView::Direction::HORIZONTAL);
    m_clubsView->setContentSize({ 720, 150 });
    lower->addChild(m_clubsView);
    // The pictures 20 lower than their places, so that their tops clear the view's upper edge
    // (at 110 the view cut them), and a strip as wide as the five with the first's margin at
    // each end, so that the last, past the screen's edge, scrolls into sight.
    constexpr float kPictureY = 90;
    constexpr float kFirstX = 98;
    constexpr float kPitch = 153;
    m_clubsView->setInnerContainerSize({ kPitch * (kClubSlots - 1) + 2 * kFirstX, 150 });
    for (int i = 0; i < kClubSlots; ++i) {
        engine::Sprite* club = engine::Sprite::create(HeadManage::kDefaultPicture);
        if (!club)
            return false;
        club->setName(fmtstr("member_club_%d", i));
        club->setPosition({ kPitch * i + kFirstX, kPictureY });
        m_clubsView->addChild(club);
        m_clubPictures.push_back(club);
    }

    m_optionButton->setTitleText("踢出");
    m_optionButton->setVisible(false);
    m_optionButton->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::ENDED && getTag() == kFriendMode)
            DeleteFriend();
    });
    return true;
}

void MemberInfoPage::initEvent()
{
    m_listeners.add(events::kDelFriendSuc, [this](engine::EventCustom* e) { UpdateUserInfo(e); });
    m_listeners.add(events::kUserInClubsBack, [this](engine::EventCustom* e) { UserInClubsBack(e); });
}

void MemberInfoPage::UpdateUserInfo(engine::EventCustom* event)
{
    const auto* accountId = static_cast<const int*>(event->getUserData());
    if (!accountId) {
        hide();
        return;
    }
    m_accountId = *accountId;
    HomeData* home = HomeData::getInstance();
    home->RequestUserInClub(m_accountId);
    const UserInfo* record = nullptr;
    if (getTag() == kClubMemberMode) {
        const auto& users = home->userInfoList;
        const auto found = std::find_if(users.begin(), users.end(),
            [this](const UserInfo* u) { return u && u->accountId == m_accountId; });
        record = found == users.end() ? nullptr : *found;
    } else if (getTag() == kFriendMode) {
        record = home->getPlayerInfoByID(m_accountId);
    }
    if (!record)
        return;
    m_changeRoleButton->setVisible(false);
    m_addFriendButton->setVisible(false);
    m_optionButton->setVisible(false);
    if (getTag() == kFriendMode) {
        setTitleText("好友信息");
        m_optionButton->setTitleText("删除好友");
        m_optionButton->setVisible(true);
    }
    m_avatar = pictureOver(m_avatar, record->photoId, true, false);
    m_nameLabel->setString(record->nickName);
    m_idLabel->setString(fmtstr("ID:%d", m_accountId));
    if (getTag() == kClubMemberMode)
        m_roleLabel->setString(record->role == kRoleManager ? "当前职称：管理员"
                : record->role == kRoleCreator              ? "当前职称：创建者"
                                                            : "当前职称：成员");
}

void MemberInfoPage::UserInClubsBack(engine::EventCustom* event)
{
    const auto* clubs = static_cast<const std::vector<ClubInfo>*>(event->getUserData());
    if (!clubs)
        return;
    const size_t shown = std::min(clubs->size(), m_clubPictures.size());
    for (size_t i = 0; i < shown; ++i) {
        m_clubPictures[i] = pictureOver(m_clubPictures[i], (*clubs)[i].pictureId, false, true);
        m_clubPictures[i]->setVisible(true);
    }
}

void MemberInfoPage::DeleteFriend()
{
    HomeData::getInstance()->RequestDeleteFriend(m_accountId);
}
