// The lobby scene's friend pages: the friend list, the friend search, the friend
// applications and a friend's information, each created on its first opening and kept.
#include "Scenes/Home/lobby/HomeScene.h"

#include "Scenes/Home/friends/ApplyRecordPage.h"
#include "Scenes/Home/friends/FriendAddPage.h"
#include "Scenes/Home/friends/FriendInfoPage.h"
#include "Scenes/Home/friends/FriendListPage.h"
#include "common/UserData.h"

#include "engine/base/Console.h"

#include <cstdio>

namespace {

// Made once, named and added; null (with a console line) when it cannot be built.
template <class Page> Page* makePage(HomeScene* lobby, Page*& kept, const char* name, int zOrder)
{
    // The kept parameter is a reference to the lobby's own page member, so the new page is stored
    // there directly. After a failed create the member stays null, and the next opening tries
    // again.
    if (kept)
        return kept;
    kept = Page::create();
    if (!kept) {
        engine::log("HomeScene: the page %s could not be built", name);
        return nullptr;
    }
    kept->setName(name);
    lobby->addChild(kept, zOrder);
    return kept;
}

} // namespace

void HomeScene::showFriendListPage()
{
    // Must be read before makePage, which fills the member: afterwards a first opening and a later
    // one look the same, and the callbacks would never be set.
    const bool isNew = !m_friendListPage;
    FriendListPage* page = makePage(this, m_friendListPage, "friend_list_page", kZSubPage);
    if (!page)
        return;
    if (isNew) {
        page->setAddFriendBtnCallback([this] { showFriendAddPage(); });
        // The account id and tag come from the list at the touch, so one callback serves all rows
        // of the kept page.
        page->setFriendInfoBtnCallback(
            [this](int accountId, int tag) { showMemberInfoPage(accountId, tag); });
        page->setNewFriendBtnCallback([this] { showApplyRecordPage(); });
        page->setLobbyScene(this);
    }
    page->setLocalZOrder(kZSubPage);
    page->show();
}

void HomeScene::showFriendAddPage()
{
    const bool isNew = !m_friendAddPage;
    FriendAddPage* page = makePage(this, m_friendAddPage, "friend_add_page", kZSubPage);
    if (!page)
        return;
    // The contacts and applications pages open through the lobby, so this page needs no knowledge
    // of them.
    if (isNew) {
        page->setPhoneAddClickedCallback([this] { showPhoneAddPage(); });
        page->setApplyRecordClickedCallback([this] { showApplyRecordPage(); });
    }
    page->setLocalZOrder(kZSubPage);
    page->show();
    std::printf("my userID:%d\n", static_cast<int>(UserData::getInstance()->getAccountID()));
}

void HomeScene::showApplyRecordPage()
{
    ApplyRecordPage* page = makePage(this, m_applyRecordPage, "apply_record_page", kZSubPage);
    if (!page)
        return;
    page->setLocalZOrder(kZSubPage);
    page->show();
}

// Hands the shown page back so that the caller can go on to fill it. The result is null when the
// page could not be built, so it has to be tested before use.
FriendInfoPage* HomeScene::showFriendInfoPage()
{
    const bool isNew = !m_friendInfoPage;
    FriendInfoPage* page = makePage(this, m_friendInfoPage, "friend_info_page", kZSubPage);
    if (!page)
        return nullptr;
    if (isNew)
        page->setOwner(this);
    page->setLocalZOrder(kZSubPage);
    page->show();
    return page;
}
