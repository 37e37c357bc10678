// The avatar view: default pictures, the cached picture, and redrawing when the cache
// announces a download, only for its own id and only while on the running scene.
#include "WebFixture.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "kit/Retained.h"
#include "network/AvartarView.h"

#include <algorithm>

namespace webtest {
namespace {

using Held = engine::testkit::Retained<engine::Texture2D>;

class AvartarViewTest : public WebTest {
protected:
    void SetUp() override
    {
        WebTest::SetUp();
        webRequest()->setPort(web.port());
        std::vector<uint8_t> rgba(16 * 16 * 4, 90);
        std::vector<uint8_t> png;
        ASSERT_TRUE(engine::Image::encode(rgba.data(), 16, 16, engine::Image::Encoding::Png, true, png));
        picture.assign(png.begin(), png.end());
    }
    AvartarView* addView(long long id, bool club = false)
    {
        AvartarView* view = AvartarView::create();
        EXPECT_NE(view, nullptr);
        view->setAvartarInfo(id, club);
        kit.scene()->addChild(view);
        return view;
    }
    static const std::string& pictureOf(const AvartarView* view) { return view->getTexture()->getPath(); }

    std::string picture;
};

TEST_F(AvartarViewTest, DefaultsAndSizes)
{
    AvartarView* view = AvartarView::create();
    ASSERT_NE(view, nullptr);
    EXPECT_NE(pictureOf(view).find("avatar_default.png"), std::string::npos);
    ASSERT_NE(view->getBorder(), nullptr);
    EXPECT_EQ(view->getBorder()->getParent(), view);
    EXPECT_EQ(view->getBorder()->getPosition(), engine::Vec2(60, 60));

    view->setAvartarInfo(0, true);
    EXPECT_NE(pictureOf(view).find("avatar_default_club.png"), std::string::npos);
    view->setAvartarInfo(0, false);
    EXPECT_NE(pictureOf(view).find("avatar_default.png"), std::string::npos);
    EXPECT_EQ(engine::HttpClient::getInstance()->getPendingCount(), 0u);

    view->setSize(AvartarView::AVARTAR_NORMAL);
    EXPECT_FLOAT_EQ(view->getScale(), 1.0f);
    view->setSize(AvartarView::AVARTAR_SMALL);
    EXPECT_FLOAT_EQ(view->getScale(), 0.93f);
}

TEST_F(AvartarViewTest, ViewsOfTheArrivedIdRedrawTheOthersDoNot)
{
    web.answer("headimg/5.jpg", picture);
    web.answer("headimg/6.jpg", picture);
    AvartarView* first = addView(5);
    AvartarView* second = addView(5);
    AvartarView* changed = addView(5);
    changed->setAvartarInfo(6, false); // its id changed before the download of 5 finished
    AvartarView* offStage = AvartarView::create();
    offStage->retain();
    offStage->setAvartarInfo(5, false);

    // Held, so that a redrawn picture cannot be given the freed address of the one it replaced
    // (each redraw draws a new round picture, and the views redraw once an announcement).
    const Held before[]
        = { Held(first->getTexture()), Held(second->getTexture()), Held(offStage->getTexture()) };
    recordId("E_ID_AVARTAR_DONE");
    settle();
    EXPECT_NE(first->getTexture(), before[0].get());
    EXPECT_NE(second->getTexture(), before[1].get());
    EXPECT_EQ(offStage->getTexture(), before[2].get());

    // The view for 6 redrew once, for its own announcement only.
    std::vector<long long> ids = receivedIds["E_ID_AVARTAR_DONE"];
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<long long> { 5, 5, 5, 5, 6 }));
    // An announcement of 5 again redraws the views of 5, not the one that moved on to 6.
    const Held firstNow(first->getTexture());
    const Held changedNow(changed->getTexture());
    long long five = 5;
    kit.dispatcher()->dispatchCustomEvent("E_ID_AVARTAR_DONE", &five);
    EXPECT_NE(first->getTexture(), firstNow.get());
    EXPECT_EQ(changed->getTexture(), changedNow.get());

    // Shown again, the picture is on the device: no further download.
    const size_t calls = web.calls().size();
    offStage->setAvartarInfo(5, false);
    EXPECT_EQ(engine::HttpClient::getInstance()->getPendingCount(), 0u);
    EXPECT_EQ(web.calls().size(), calls);
    offStage->release();
}

TEST_F(AvartarViewTest, ListensOnlyWhileOnTheRunningScene)
{
    engine::EventDispatcher* events = kit.dispatcher();
    const size_t idle = events->listenerCount("E_ID_AVARTAR_DONE");
    AvartarView* view = addView(0);
    EXPECT_EQ(events->listenerCount("E_ID_AVARTAR_DONE"), idle + 1);
    view->retain();
    view->removeFromParent();
    EXPECT_EQ(events->listenerCount("E_ID_AVARTAR_DONE"), idle);
    kit.scene()->addChild(view);
    EXPECT_EQ(events->listenerCount("E_ID_AVARTAR_DONE"), idle + 1);
    view->removeFromParent();
    view->release();
    kit.step();
    long long id = 0;
    events->dispatchCustomEvent("E_ID_AVARTAR_DONE", &id); // reaches no freed view
    EXPECT_EQ(events->listenerCount("E_ID_AVARTAR_DONE"), idle);
}

} // namespace
} // namespace webtest
