// The one handler table and its listeners: the order the listeners are added in, the table
// scene's gate, message handlers that never see an event without a message, and removal
// that may be repeated.
#include "common/MessageListeners.h"

#include "Net/Net/QMessage.h"
#include "base/HeaderFunctions.h"
#include "engine/event/EventDispatcher.h"
#include "kit/TestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using QSystem::Net::QMessage;

// A model of the test's own that writes down which handler ran for which message.
struct Journal {
    std::vector<std::string> calls;

    void onLow(engine::EventCustom*) { calls.push_back("low"); }
    void onHigh(engine::EventCustom*) { calls.push_back("high"); }
    void onLast(engine::EventCustom*) { calls.push_back("last"); }
    void onTable(QMessage& message) { calls.push_back("table " + std::to_string(message.msgId)); }
};

class MessageListenersTest : public ::testing::Test {
protected:
    // As the connection raises a received frame: the id in decimal, the message as user data.
    void deliver(unsigned int msgId)
    {
        QMessage message(msgId, 0);
        kit.dispatcher()->dispatchCustomEvent(
            MakeCustomEventName(static_cast<unsigned long>(msgId)), &message);
    }

    engine::testkit::TestKit kit;
    Journal journal;
};

TEST_F(MessageListenersTest, ListenersFollowTheAscendingIdsThenTheEntriesAddedAfter)
{
    HandlerTable<Journal> table;
    table.addAfterSorted(5, &Journal::onLast);
    table.add(9, &Journal::onHigh);
    table.add(3, &Journal::onLow);
    table.add(9, &Journal::onHigh); // a second entry for an id replaces the first
    MessageListeners listeners;
    listeners.listen(journal, table);

    EXPECT_EQ(listeners.msgIds(), (std::vector<unsigned long> { 3, 9, 5 }));
    deliver(9);
    deliver(3);
    deliver(5);
    deliver(4);
    EXPECT_EQ(journal.calls, (std::vector<std::string> { "high", "low", "last" }));
}

TEST_F(MessageListenersTest, HandlersThatNeedTheTableSceneAskTheGateFirst)
{
    HandlerTable<Journal> table;
    table.add(0x103503, &Journal::onTable, TableScene::Needed);
    table.add(0x103202, &Journal::onTable);
    bool sceneThere = false;
    std::vector<unsigned long> asked;
    MessageListeners listeners;
    listeners.listen(journal, table, [&](unsigned long msgId) {
        asked.push_back(msgId);
        return sceneThere;
    });

    deliver(0x103503);
    deliver(0x103202);
    sceneThere = true;
    deliver(0x103503);
    EXPECT_EQ(asked, (std::vector<unsigned long> { 0x103503, 0x103503 }));
    EXPECT_EQ(journal.calls,
        (std::vector<std::string> {
            "table " + std::to_string(0x103202), "table " + std::to_string(0x103503) }));

    // An event without a message never reaches a message handler.
    kit.dispatcher()->dispatchCustomEvent(MakeCustomEventName(0x103202ul), nullptr);
    EXPECT_EQ(journal.calls.size(), 2u);
}

TEST_F(MessageListenersTest, RemovedListenersHearNothingAndRemovalMayBeRepeated)
{
    HandlerTable<Journal> table;
    table.add(3, &Journal::onLow);
    MessageListeners listeners;
    listeners.listen(journal, table);
    listeners.add("E_ID_TEST_NAMED", [this](engine::EventCustom*) { journal.calls.push_back("named"); });
    EXPECT_EQ(listeners.size(), 2u);
    EXPECT_EQ(listeners.msgIds(), std::vector<unsigned long> { 3 });

    kit.dispatcher()->dispatchCustomEvent("E_ID_TEST_NAMED");
    listeners.removeAll();
    listeners.removeAll();
    deliver(3);
    kit.dispatcher()->dispatchCustomEvent("E_ID_TEST_NAMED");
    EXPECT_EQ(journal.calls, std::vector<std::string> { "named" });
    EXPECT_EQ(listeners.size(), 0u);
    EXPECT_TRUE(listeners.msgIds().empty());
    EXPECT_FALSE(kit.dispatcher()->hasEventListener("3"));
}

} // namespace
