/*
 * Checks the user data singleton: its starting values, the events its setters send, what it passes
 * on to analytics, and what a clear leaves in place. The tests call the setters and then read the
 * events recorded by the kit, the calls recorded by the analytics stand, and the getters. Order
 * counts in several of them, as a setter can behave differently before and after the first account
 * id, and a listener can run while a setter is still at work.
 */
#include "ShellDataFixture.h"

#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"

namespace {

// Remembers the listeners a test adds and removes them before the base class tears down. Their
// callbacks hold references to the test's local variables, which are gone by then, so no later
// event may reach them.
class UserDataTest : public ShellDataTest {
protected:
    void TearDown() override
    {
        for (engine::EventListenerCustom* listener : m_listeners)
            kit.dispatcher()->removeEventListener(listener);
        ShellDataTest::TearDown();
    }
    void listen(const std::string& name, std::function<void(engine::EventCustom*)> callback)
    {
        m_listeners.push_back(kit.dispatcher()->addCustomEventListener(name, std::move(callback)));
    }

private:
    std::vector<engine::EventListenerCustom*> m_listeners;
};

TEST_F(UserDataTest, StartsWithTheInitialValues)
{
    UserData* user = UserData::getInstance();
    EXPECT_EQ(user->GetToken(), "");
    EXPECT_EQ(user->getAccountID(), 0u);
    EXPECT_EQ(user->GetPhotoID(), 0);
    EXPECT_EQ(user->GetUserName(), "");
    // Empty only until a photo id is first set; after that it is made from the id, even from 0.
    EXPECT_EQ(user->GetFaceUrl(), "");
    EXPECT_EQ(user->GetChipsNum(), 0);
    EXPECT_EQ(user->GetDiamonNum(), 0);
    EXPECT_EQ(user->GetGoldDiamonds(), 0);
    EXPECT_EQ(user->GetTickets(), 0);
    EXPECT_EQ(user->GetVipLevel(), 0);
    EXPECT_EQ(user->GetSex(), 1);
    EXPECT_EQ(user->getNameChangedTimes(), 0);
    EXPECT_EQ(user->GetVipEndTime(), 0);
    EXPECT_FALSE(user->isSwitchLanguage());
    EXPECT_FALSE(user->isNewUser());
    EXPECT_EQ(user->getBroastImgId(), 0);
    EXPECT_EQ(user, UserData::getInstance());
}

TEST_F(UserDataTest, TheFirstAccountIdRegistersTheAnalyticsAccountOnce)
{
    UserData* user = UserData::getInstance();
    user->SetUserName("before");
    user->SetSex(2);
    EXPECT_TRUE(sdk::TalkingDataRecorder::calls().empty()) << "no account yet: only stored";
    EXPECT_EQ(user->GetUserName(), "before");
    EXPECT_EQ(user->GetSex(), 2);

    // One more than the largest signed 32-bit number, so as a signed number it turns into
    // -2147483648. The second id replaces the stored one but registers nothing: three calls in all
    // are expected below.
    user->SetUserID(2147483648u);
    user->SetUserID(42);
    EXPECT_EQ(user->getAccountID(), 42u);
    user->SetUserName("玩家");
    user->SetSex(7);

    const std::vector<sdk::TalkingDataCall> calls = sdk::TalkingDataRecorder::calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].name, "setAccount");
    EXPECT_EQ(calls[0].text, "-2147483648") << "the id as a signed decimal";
    EXPECT_EQ(calls[1].name, "setAccountName");
    EXPECT_EQ(calls[1].text, "玩家");
    EXPECT_EQ(calls[2].name, "setGender");
    EXPECT_EQ(calls[2].number, 7) << "the sex passes unchanged";
    // The name and the sex go to the same account object that the first id registered.
    EXPECT_EQ(calls[1].object, calls[0].object);
    EXPECT_EQ(calls[2].object, calls[0].object);
}

TEST_F(UserDataTest, BalanceAndVipSettersAnnounceTheirChange)
{
    UserData* user = UserData::getInstance();
    std::vector<int> chips;
    std::vector<int> diamonds;
    // The data is a pointer to an int. The value is copied inside the callback, so nothing relies
    // on the pointer after the event.
    listen("E_ID_CHIPS_CHANGE",
        [&](engine::EventCustom* event) { chips.push_back(*static_cast<int*>(event->getUserData())); });
    listen("E_ID_DIAMOND_CHANGE",
        [&](engine::EventCustom* event) { diamonds.push_back(*static_cast<int*>(event->getUserData())); });

    user->SetChipsNum(1500);
    user->SetDiamonNum(-2);
    user->SetVipLevel(3);
    user->SetVipEndTime(1700000000000LL);
    user->SetGoldDiamonds(9);
    user->SetTickets(4);
    user->setNameChangedTimes(1);
    user->setNewUser(true);
    user->setBroastImgId(77);
    user->setSwitchLanguage(true);

    EXPECT_EQ(chips, (std::vector<int> { 1500 }));
    EXPECT_EQ(diamonds, (std::vector<int> { -2 }));
    // Ten setters were called but four events came, in the order of the calls. The diamonds bought
    // with gold, the tickets and the other later values change without an event.
    EXPECT_EQ(kit.eventNames(),
        (std::vector<std::string> {
            "E_ID_CHIPS_CHANGE", "E_ID_DIAMOND_CHANGE", "E_ID_VIPINFO_UPDATE", "E_ID_VIPINFO_UPDATE" }));
    // The VIP events carry no data, so a listener has to ask the user data for the new values.
    EXPECT_EQ(kit.events()[2].userData, nullptr);
    EXPECT_EQ(kit.events()[3].userData, nullptr);
    EXPECT_EQ(user->GetChipsNum(), 1500);
    EXPECT_EQ(user->GetDiamonNum(), -2);
    EXPECT_EQ(user->GetVipLevel(), 3);
    EXPECT_EQ(user->GetVipEndTime(), 1700000000000LL);
    EXPECT_EQ(user->GetGoldDiamonds(), 9);
    EXPECT_EQ(user->GetTickets(), 4);
    EXPECT_EQ(user->getNameChangedTimes(), 1);
    EXPECT_TRUE(user->isNewUser());
    EXPECT_EQ(user->getBroastImgId(), 77);
    EXPECT_TRUE(user->isSwitchLanguage());
}

TEST_F(UserDataTest, APhotoChangeIsAnnouncedBeforeTheFaceNameFollows)
{
    UserData* user = UserData::getInstance();
    user->SetPhotoID(5);
    std::string faceDuring;
    long long idDuring = 0;
    // A photo change is sent under this name too, but here the data points to a long long, not to
    // an int as it does for the chips.
    listen("E_ID_CHIPS_CHANGE", [&](engine::EventCustom* event) {
        faceDuring = user->GetFaceUrl();
        idDuring = *static_cast<long long*>(event->getUserData());
    });
    // This is 2^53 + 1, which a double cannot hold. Had the id passed through one, it would end in
    // 992.
    user->SetPhotoID(9007199254740993LL);
    // During the event the face name is still that of the earlier id, so a listener that needs the
    // new one must build it from the event's data.
    EXPECT_EQ(faceDuring, "5.jpg");
    EXPECT_EQ(idDuring, 9007199254740993LL);
    EXPECT_EQ(user->GetFaceUrl(), "9007199254740993.jpg");
}

TEST_F(UserDataTest, ClearForgetsTheProfileButKeepsTheRest)
{
    UserData* user = UserData::getInstance();
    user->SetToken("dG9rZW4=");
    user->SetUserID(8);
    user->SetUserName("name");
    user->SetPhotoID(12);
    user->SetChipsNum(300);
    // Forgets what the setters above sent, so that the checks below see only what clear() does.
    kit.clearEvents();
    sdk::TalkingDataRecorder::clear();

    user->clear();
    // The one event comes from the photo id going back to 0. The chips themselves stay at 300.
    EXPECT_EQ(kit.eventNames(), (std::vector<std::string> { "E_ID_CHIPS_CHANGE" }));
    EXPECT_EQ(user->GetUserName(), "");
    EXPECT_EQ(user->GetPhotoID(), 0);
    EXPECT_EQ(user->GetFaceUrl(), "0.jpg");
    EXPECT_EQ(user->GetChipsNum(), 300);
    EXPECT_EQ(user->GetToken(), "dG9rZW4=");
    EXPECT_EQ(user->getAccountID(), 8u);
    EXPECT_EQ(sdk::TalkingDataRecorder::count("setAccountName"), 1u) << "the empty name goes on too";
}

TEST_F(UserDataTest, TheDealerFlagIsOffUntilSetAndOutlivesALogOut)
{
    UserData* user = UserData::getInstance();
    EXPECT_FALSE(user->GetDealerFlag());
    user->SetDealerFlag(true);
    // The clear stands between setting and reading, so the flag has to survive it.
    user->clear();
    EXPECT_TRUE(user->GetDealerFlag());
    user->SetDealerFlag(false);
    EXPECT_FALSE(user->GetDealerFlag());
}

TEST_F(UserDataTest, TheTokenNeverReachesTheLog)
{
    UserData* user = UserData::getInstance();
    const std::string token = "c2VjcmV0LXRva2VuLTEyMzQ1";
    kit.console().clear();
    user->SetToken(token);
    user->SetUserID(1);
    user->clear();
    // The token is still stored, so it is not missing from the log merely because it was dropped.
    EXPECT_EQ(user->GetToken(), token);
    EXPECT_FALSE(kit.console().contains(token));
    // Analytics is a second way out, so the text of each recorded call is searched as well.
    for (const sdk::TalkingDataCall& call : sdk::TalkingDataRecorder::calls())
        EXPECT_EQ(call.text.find(token), std::string::npos);
}

} // namespace
