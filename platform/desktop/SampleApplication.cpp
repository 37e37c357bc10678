// The sample the host runs until the application's own start-up plugs in: a small table
// that exercises the renderer (colour layers, pictures, a turning card, a clipped round
// avatar, labels) and the input path (a button that changes colour and counts taps, and
// the back key, which counts too), and a second button that raises the platform's message
// box.
#include "DesktopHost.h"
#include "engine/base/Diagnostics.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventKeyboard.h"
#include "engine/event/EventListenerKeyboard.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"

#include <string>

using namespace engine;

namespace desktop {

namespace {

// Builds the scene from the director's window size, so the design resolution must be set before
// the call. Null comes back only when the scene itself cannot be created; a label or picture that
// fails is left out and the rest still stands.
Scene* createSampleScene()
{
    Scene* scene = Scene::create();
    if (!scene)
        return nullptr;
    Size size = Director::getInstance()->getWinSize();

    LayerColor* felt = LayerColor::create(Color4B(20, 90, 50, 255));
    felt->setName("felt");
    scene->addChild(felt, -1);

    LayerColor* bar = LayerColor::create(Color4B(30, 30, 40, 255), size.width, 100);
    bar->setName("title_bar");
    bar->setPosition(0, size.height - 100);
    scene->addChild(bar);
    Label* title = Label::createWithSystemFont("Quorvane", "黑体", 44);
    if (title) {
        title->setName("title");
        title->setPosition(size.width / 2, size.height - 50);
        title->setAnchorPoint(Vec2(0.5f, 0.5f));
        scene->addChild(title, 1);
    }

    // Five cards in a fan; the middle one turns about its vertical axis.
    for (int i = 0; i < 5; ++i) {
        Sprite* card = Sprite::create("Baccarat_poker/poker_" + std::to_string(i + 1) + ".png");
        // A missing picture leaves a gap: the other cards keep their places and names, since both
        // follow from i.
        if (!card)
            continue;
        card->setName("card_" + std::to_string(i));
        // The cards stand 110 points apart around the middle: i = 0 is 220 to the left and turned
        // by -16 degrees, i = 2 is upright in the centre, i = 4 is 220 to the right at 16. The
        // z-order i lays each over the one to its left.
        card->setPosition(size.width / 2 + static_cast<float>(i - 2) * 110, size.height / 2 + 200);
        card->setRotation(static_cast<float>(i - 2) * 8);
        scene->addChild(card, i);
        // A full turn takes two seconds and repeats without end, so screenshots of different
        // frames can show this card at different angles.
        if (i == 2)
            card->runAction(RepeatForever::create(RotateBy::create(2, Vec3(0, 360, 0))));
    }

    // A round avatar: a picture clipped by a disc.
    DrawNode* disc = DrawNode::create();
    // The disc is the clipping shape and is centred on the avatar's own origin, as the face is, so
    // moving the avatar moves both together.
    disc->drawSolidCircle(Vec2::ZERO, 70, 0, 48, Color4F(1, 1, 1, 1));
    ClippingNode* avatar = ClippingNode::create(disc);
    avatar->setName("avatar");
    avatar->setPosition(size.width / 2, size.height / 2 - 60);
    if (Sprite* face = Sprite::create("Baccarat_poker/poker_7.png")) {
        face->setScale(1.6f);
        avatar->addChild(face);
    }
    scene->addChild(avatar);

    Label* counter = Label::createWithSystemFont("Taps: 0", "黑体", 32);
    LayerColor* button = LayerColor::create(Color4B(200, 40, 40, 255), 300, 100);
    button->setName("btn_sample");
    button->setPosition(size.width / 2 - 150, 200);
    scene->addChild(button);
    if (counter) {
        counter->setName("counter");
        counter->setAnchorPoint(Vec2(0.5f, 0.5f));
        // The middle of the 300 x 100 button. As the button's child, the label is placed in the
        // button's own coordinates.
        counter->setPosition(150, 50);
        button->addChild(counter);
    }
    Label* help = Label::createWithSystemFont("Tap the button; Escape is the back key.", "黑体", 24);
    if (help) {
        help->setName("help");
        help->setPosition(size.width / 2, 120);
        help->setAnchorPoint(Vec2(0.5f, 0.5f));
        scene->addChild(help);
    }

    LayerColor* boxButton = LayerColor::create(Color4B(90, 90, 110, 255), 200, 80);
    boxButton->setName("btn_box");
    boxButton->setPosition(size.width / 2 - 100, 380);
    scene->addChild(boxButton);
    if (Label* caption = Label::createWithSystemFont("Box", "黑体", 32)) {
        caption->setAnchorPoint(Vec2(0.5f, 0.5f));
        caption->setPosition(100, 40);
        boxButton->addChild(caption);
    }
    auto boxTouch = EventListenerTouchOneByOne::create();
    boxTouch->setSwallowTouches(true);
    // The point is brought into the button's own space before the comparison, so the test still
    // holds if the button or a parent is moved. The right and top edges are outside.
    boxTouch->claimTest = [boxButton](const Vec2& at) {
        Vec2 local = boxButton->convertToNodeSpace(at);
        const Size& s = boxButton->getContentSize();
        return local.x >= 0 && local.y >= 0 && local.x < s.width && local.y < s.height;
    };
    // Uses the same test as claimTest, so the area that is claimed and the area that reacts cannot
    // drift apart.
    boxTouch->onTouchBegan = [boxTouch](Touch* t, Event*) { return boxTouch->claimTest(t->getLocation()); };
    boxTouch->onTouchEnded = [](Touch*, Event*) {
        MessageBox("The platform's box, drawn by the host over the scene.", "Sample");
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        boxTouch, boxButton);

    // The count is shared by the touch and key listeners and must outlive this function, so each
    // callback holds a share of it.
    auto taps = std::make_shared<int>(0);
    // The single place that turns the count into what is seen, so colour and label stay in step.
    // It reads the count and does not change it: callers do that first.
    auto refresh = [button, counter, taps](const char* what) {
        // Each tap turns the button from red to blue and back.
        button->setColor(*taps % 2 ? Color3B(40, 40, 200) : Color3B(200, 40, 40));
        if (counter)
            counter->setString(std::string(what) + ": " + std::to_string(*taps));
    };
    auto touch = EventListenerTouchOneByOne::create();
    touch->setSwallowTouches(true);
    touch->claimTest = [button](const Vec2& at) {
        Vec2 local = button->convertToNodeSpace(at);
        const Size& s = button->getContentSize();
        return local.x >= 0 && local.y >= 0 && local.x < s.width && local.y < s.height;
    };
    touch->onTouchBegan = [touch](Touch* t, Event*) { return touch->claimTest(t->getLocation()); };
    // The count goes up on the lift, not on the press, and the lift's position is not tested
    // again.
    touch->onTouchEnded = [taps, refresh](Touch*, Event*) {
        ++*taps;
        refresh("Taps");
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touch, button);
    auto keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [taps, refresh](EventKeyboard::KeyCode code, Event*) {
        // Back starts the count afresh: after three taps the label goes from "Taps: 3" to "Back:
        // 0" and the button from blue to red. Other keys are ignored.
        if (code == EventKeyboard::KeyCode::KEY_BACK) {
            *taps = 0;
            refresh("Back");
        }
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, scene);
    return scene;
}

// Launches the sample through the same engine callbacks as any application. The order counts:
// context attributes first, then the view, its design size, and only then the scene that is laid
// out by that size.
class SampleApplication : public Application {
public:
    void initGLContextAttrs() override
    {
        GLContextAttrs attrs;
        attrs.depthBits = 24;
        // The round avatar is clipped through the stencil buffer, so the context has to have one.
        attrs.stencilBits = 8;
        GLView::setGLContextAttrs(attrs);
    }

    // The same steps as the application's launch: the half-size window, 60 frames a
    // second, the 720 × 1280 design area with exact fit, then the first scene.
    bool applicationDidFinishLaunching() override
    {
        Director* director = Director::getInstance();
        // A view that already exists is kept; the 360 x 640 window is made only when there is
        // none.
        if (!director->getOpenGLView())
            director->setOpenGLView(GLView::createWithRect("Quorvane", Rect(0, 0, 360, 640), 1));
        director->setAnimationInterval(1.0 / 60);
        // Two design points to a window pixel each way in the 360 x 640 window. Exact fit
        // stretches each axis by itself, so a window of another shape shows the whole scene
        // distorted, not cropped.
        director->getOpenGLView()->setDesignResolutionSize(720, 1280, ResolutionPolicy::EXACT_FIT);
        Scene* scene = createSampleScene();
        // False reports the launch as failed, before the director has been given anything to run.
        if (!scene)
            return false;
        director->runWithScene(scene);
        return true;
    }

    // These two are a pair: the frames stopped on going to the background start again only through
    // the foreground call.
    void applicationDidEnterBackground() override { Director::getInstance()->stopAnimation(); }
    void applicationWillEnterForeground() override { Director::getInstance()->startAnimation(); }
};

} // namespace

Application* createSampleApplication()
{
    // Nothing here keeps or deletes the object; the pointer goes to the caller.
    return new SampleApplication();
}

} // namespace desktop
