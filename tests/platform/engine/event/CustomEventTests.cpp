#include "TouchPad.h"

#include "engine/event/EventCustom.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/event/EventListenerKeyboard.h"
#include "engine/scene/Scene.h"
#include "kit/TestKit.h"

#include <gtest/gtest.h>

using engine::EventCustom;
using engine::EventListenerCustom;
using engine::testkit::TestKit;
using Journal = std::vector<std::string>;

namespace {

class CustomEvents : public ::testing::Test {
protected:
    void SetUp() override { kit.runScene(); }
    EventListenerCustom* listen(const std::string& event, const std::string& who)
    {
        return kit.dispatcher()->addCustomEventListener(
            event, [this, who](EventCustom*) { journal.push_back(who); });
    }

    TestKit kit;
    Journal journal;
};

} // namespace

TEST_F(CustomEvents, ListenersRunInRegistrationOrderOnTheSameData)
{
    struct Message {
        int reads = 0;
    } message;
    for (const char* who : { "model", "page", "badge" }) {
        kit.dispatcher()->addCustomEventListener("1049090", [&, who](EventCustom* event) {
            auto* m = static_cast<Message*>(event->getUserData());
            journal.push_back(std::string(who) + ":" + std::to_string(m->reads++));
        });
    }
    listen("other", "other");
    kit.dispatcher()->dispatchCustomEvent("1049090", &message);
    EXPECT_EQ(journal, (Journal { "model:0", "page:1", "badge:2" }));
    EXPECT_EQ(message.reads, 3);

    // An integer carried in the pointer itself, and no data at all.
    void* carried = nullptr;
    kit.dispatcher()->addCustomEventListener(
        "Game777BufScore", [&](EventCustom* e) { carried = e->getUserData(); });
    kit.dispatcher()->dispatchCustomEvent(
        "Game777BufScore", reinterpret_cast<void*>(static_cast<intptr_t>(42)));
    EXPECT_EQ(reinterpret_cast<intptr_t>(carried), 42);
    kit.dispatcher()->dispatchCustomEvent("nobody listens");
    EXPECT_EQ(kit.eventNames(), (Journal { "1049090", "Game777BufScore", "nobody listens" }));
}

TEST_F(CustomEvents, NestedDispatchReachesEveryone)
{
    listen("ack", "ack:first");
    kit.dispatcher()->addCustomEventListener("E_ID_GAMESVR_MSG", [&](EventCustom*) {
        journal.push_back("router");
        kit.dispatcher()->dispatchCustomEvent("ack"); // re-dispatched under another name
        kit.dispatcher()->dispatchCustomEvent("E_ID_GAMESVR_MSG_DONE");
    });
    listen("ack", "ack:second");
    listen("E_ID_GAMESVR_MSG", "late");
    kit.dispatcher()->dispatchCustomEvent("E_ID_GAMESVR_MSG");
    EXPECT_EQ(journal, (Journal { "router", "ack:first", "ack:second", "late" }));
    EXPECT_EQ(kit.eventNames(), (Journal { "E_ID_GAMESVR_MSG", "ack", "E_ID_GAMESVR_MSG_DONE" }));
}

TEST_F(CustomEvents, ChangesDuringADispatchAreSafe)
{
    // first removes itself and the third, and adds a fourth: second runs once, third never,
    // the fourth from the next dispatch on. Nothing is skipped or doubled.
    EventListenerCustom* third = nullptr;
    EventListenerCustom* first = nullptr;
    first = kit.dispatcher()->addCustomEventListener("switch", [&](EventCustom*) {
        journal.push_back("first");
        kit.dispatcher()->removeEventListener(first);
        kit.dispatcher()->removeEventListener(third);
        listen("switch", "fourth");
    });
    listen("switch", "second");
    third = listen("switch", "third");

    kit.dispatcher()->dispatchCustomEvent("switch");
    EXPECT_EQ(journal, (Journal { "first", "second" }));
    journal.clear();
    kit.dispatcher()->dispatchCustomEvent("switch");
    EXPECT_EQ(journal, (Journal { "second", "fourth" }));
    EXPECT_EQ(kit.dispatcher()->listenerCount("switch"), 2u);
}

TEST_F(CustomEvents, AnOwnerDestroyedDuringTheDispatchIsNotCalled)
{
    // A page that listens through a listener bound to itself; the first listener closes it.
    struct Page : engine::Node {
        Journal* journal = nullptr;
        EventListenerCustom* listener = nullptr;
        ~Page() override
        {
            getEventDispatcher()->removeEventListener(listener);
            journal->push_back("page:freed");
        }
    };
    auto* page = new Page();
    page->autorelease();
    page->journal = &journal;
    kit.scene()->addChild(page);
    kit.dispatcher()->addCustomEventListener("RequestVersion", [&](EventCustom*) {
        journal.push_back("closer");
        page->removeFromParent();
    });
    page->listener = kit.dispatcher()->addCustomEventListener(
        "RequestVersion", [&journal = journal](EventCustom*) { journal.push_back("page:called"); });
    kit.step(); // the pool lets go of the page: only its parent keeps it now

    kit.dispatcher()->dispatchCustomEvent("RequestVersion");
    EXPECT_EQ(journal, (Journal { "closer", "page:freed" }));
}

TEST_F(CustomEvents, RemovalByHandleNameAndTarget)
{
    EventListenerCustom* handle = listen("E_ID_CHIPS_CHANGE", "handle");
    listen("E_ID_CHIPS_CHANGE", "kept");
    kit.dispatcher()->removeEventListener(handle);
    kit.dispatcher()->removeEventListener(nullptr);
    kit.dispatcher()->dispatchCustomEvent("E_ID_CHIPS_CHANGE");
    EXPECT_EQ(journal, (Journal { "kept" }));

    kit.dispatcher()->removeCustomEventListeners("E_ID_CHIPS_CHANGE");
    EXPECT_FALSE(kit.dispatcher()->hasEventListener("E_ID_CHIPS_CHANGE"));

    // Listeners of a node, custom and touch, go with removeEventListenersForTarget.
    engine::Node* view = engine::Node::create();
    engine::Node* child = engine::Node::create();
    view->addChild(child);
    kit.scene()->addChild(view);
    auto* onView = EventListenerCustom::create(
        "event_renderer_recreated", [&](EventCustom*) { journal.push_back("view"); });
    auto* onChild = EventListenerCustom::create(
        "event_renderer_recreated", [&](EventCustom*) { journal.push_back("child"); });
    kit.dispatcher()->addEventListenerWithSceneGraphPriority(onView, view);
    kit.dispatcher()->addEventListenerWithSceneGraphPriority(onChild, child);
    journal.clear();
    kit.dispatcher()->dispatchCustomEvent("event_renderer_recreated");
    EXPECT_EQ(journal, (Journal { "child", "view" })); // the child is drawn in front

    kit.dispatcher()->removeEventListenersForTarget(view);
    journal.clear();
    kit.dispatcher()->dispatchCustomEvent("event_renderer_recreated");
    EXPECT_EQ(journal, (Journal { "child" }));
    kit.dispatcher()->removeEventListenersForTarget(view, true);
    EXPECT_FALSE(kit.dispatcher()->hasEventListener("event_renderer_recreated"));
}

TEST_F(CustomEvents, PauseAndResumeForATarget)
{
    engine::Node* view = engine::Node::create();
    kit.scene()->addChild(view);
    kit.dispatcher()->addEventListenerWithSceneGraphPriority(
        EventListenerCustom::create("tick", [&](EventCustom*) { journal.push_back("view"); }), view);
    kit.dispatcher()->pauseEventListenersForTarget(kit.scene(), true);
    kit.dispatcher()->dispatchCustomEvent("tick");
    EXPECT_TRUE(journal.empty());
    kit.dispatcher()->resumeEventListenersForTarget(kit.scene(), true);
    kit.dispatcher()->dispatchCustomEvent("tick");
    EXPECT_EQ(journal, (Journal { "view" }));
}

TEST_F(CustomEvents, StopPropagationEndsTheDispatch)
{
    kit.dispatcher()->addCustomEventListener("handled", [&](EventCustom* e) {
        journal.push_back("first");
        e->stopPropagation();
    });
    listen("handled", "second");
    kit.dispatcher()->dispatchCustomEvent("handled");
    EXPECT_EQ(journal, (Journal { "first" }));
}

TEST_F(CustomEvents, ListenersWithoutACallbackAreRefused)
{
    EXPECT_EQ(kit.dispatcher()->addCustomEventListener("", [](EventCustom*) {}), nullptr);
    EXPECT_EQ(kit.dispatcher()->addCustomEventListener("x", nullptr), nullptr);
    auto* touch = engine::EventListenerTouchOneByOne::create(); // no onTouchBegan
    kit.dispatcher()->addEventListenerWithFixedPriority(touch, 1);
    EXPECT_FALSE(touch->isRegistered());
    EXPECT_TRUE(kit.console().contains("refused"));

    auto* twice = EventListenerCustom::create("y", [](EventCustom*) {});
    kit.dispatcher()->addEventListenerWithFixedPriority(twice, 1);
    kit.dispatcher()->addEventListenerWithFixedPriority(twice, 2);
    EXPECT_EQ(kit.dispatcher()->listenerCount("y"), 1u);
    EXPECT_TRUE(kit.console().contains("already registered"));
}

TEST(KeyboardEvents, TheBackKeyArrivesAsCode6OnRelease)
{
    TestKit kit;
    kit.runScene();
    Journal journal;
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [&](engine::EventKeyboard::KeyCode code, engine::Event*) {
        journal.push_back("released:" + std::to_string(static_cast<int>(code)));
    };
    kit.dispatcher()->addEventListenerWithFixedPriority(keys, 1);
    auto* pressedToo = engine::EventListenerKeyboard::create();
    pressedToo->onKeyPressed
        = [&](engine::EventKeyboard::KeyCode, engine::Event*) { journal.push_back("pressed"); };
    kit.dispatcher()->addEventListenerWithFixedPriority(pressedToo, 2);

    kit.pressBack();
    EXPECT_EQ(journal, (Journal { "pressed", "released:6" }));

    journal.clear();
    engine::EventKeyboard other(static_cast<engine::EventKeyboard::KeyCode>(7), false);
    kit.dispatcher()->dispatchEvent(&other);
    EXPECT_EQ(journal, (Journal { "released:7" })); // the listener tells the keys apart
}
