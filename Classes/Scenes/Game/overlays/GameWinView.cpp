/*
 * Builds a dark veil with a title and five cards once, then only swaps their textures for each
 * win. init makes the sprites and a touch listener; show checks all its input before it changes a
 * picture, and hide serves both the dismissing touch and a refused show. Both methods change the
 * view's visibility and the listener together, so that a hidden view takes no touches.
 */
#include "Scenes/Game/overlays/GameWinView.h"

#include "Scenes/Game/seats/PokerFunctions.h"
#include "base/PageKit.h"
#include "engine/base/Console.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/render/Sprite.h"

using engine::Vec2;

namespace {

const engine::Color4B kVeil(0, 0, 0, 170);
const Vec2 kTitlePlace(360, 667);
// Stands in until the first show replaces it.
constexpr const char* kDefaultTitle = "win_tonghua.png";
constexpr const char* kCloseMark = "win_close.png";
constexpr int kDefaultCard = 1;
constexpr float kCardScale = 0.65f;
constexpr float kFirstCardX = 200;
constexpr float kCardStep = 80;
constexpr float kCardY = 640;
constexpr int kCardValues = 52;

} // namespace

GameWinView::~GameWinView() = default;

bool GameWinView::init()
{
    if (!engine::LayerColor::initWithColor(kVeil))
        return false;
    initUI();
    // initUI returns nothing, so a null title is its sign of failure. Stopping here means show can
    // use the title and the cards without testing them.
    if (!m_title)
        return false;
    initEvent();
    return true;
}

void GameWinView::initUI()
{
    m_title = engine::Sprite::create(kDefaultTitle);
    if (!m_title) {
        engine::log("GameWinView: no picture \"%s\"", kDefaultTitle);
        return;
    }
    m_title->setName("win_title");
    m_title->setPosition(kTitlePlace);
    addChild(m_title);

    // A missing close mark is tolerated, unlike a missing title or card: it has no handler of its
    // own, and a touch closes the view without it.
    if (engine::Sprite* close = engine::Sprite::create(kCloseMark)) {
        close->setName("win_close");
        const engine::Size corner = m_title->getContentSize();
        // The mark is the title's child, so this point lies in the title's own space: its full
        // width and height, the top right corner.
        close->setPosition(Vec2(corner.width, corner.height));
        m_title->addChild(close);
    }

    for (int i = 0; i < kCardCount; ++i) {
        engine::Sprite* card = engine::Sprite::create(getPokerImageName(kDefaultCard));
        if (!card) {
            engine::log("GameWinView: no picture for card %d", kDefaultCard);
            // Clears the pointer that init tests, so a missing card fails init just as a missing
            // title does. The title sprite itself stays a child of the view.
            m_title = nullptr;
            return;
        }
        card->setName("win_card_" + std::to_string(i));
        card->setScale(kCardScale);
        // The five cards stand at x 200, 280, 360, 440 and 520, so the middle one shares the
        // title's 360.
        card->setPosition(Vec2(kFirstCardX + kCardStep * i, kCardY));
        addChild(card);
        m_cards[i] = card;
    }
}

void GameWinView::initEvent()
{
    m_touchListener = pagekit::swallowTouches(this, {}, [this](engine::Touch*) { hide(); });
    // Off until the first show, as an enabled listener would take touches before there is a win to
    // dismiss.
    m_touchListener->setEnabled(false);
}

// Doubles as the category check: show refuses when this gives null. Category 7 gives
// win_jingang.png, while 5 and 10 give null.
const char* GameWinView::titlePictureFor(int category)
{
    switch (category) {
    case 6:
        return "win_hulu.png";
    case 7:
        return "win_jingang.png";
    case 8:
        return "win_tonghua.png";
    case 9:
        return "win_huangjia.png";
    default:
        return nullptr;
    }
}

void GameWinView::show(int category, const int* cards)
{
    const char* title = titlePictureFor(category);
    if (!title) {
        // The settlement only calls for full house and better. NOTE: the table makes the view
        // visible before show, so a refused show hides it again rather than leave a veil
        // that no touch removes.
        engine::log("GameWinView: category %d is not a big win", category);
        hide();
        return;
    }
    if (!cards) {
        engine::log("GameWinView: no cards for category %d", category);
        hide();
        return;
    }
    // The five values are checked before the first texture changes, so a bad last card cannot
    // leave a mix of old and new pictures. 0 and 51 pass; -1 and 52 do not.
    for (int i = 0; i < kCardCount; ++i) {
        if (cards[i] < 0 || cards[i] >= kCardValues) {
            engine::log("GameWinView: card %d is %d, not a card value", i, cards[i]);
            hide();
            return;
        }
    }
    m_title->setTexture(title);
    for (int i = 0; i < kCardCount; ++i)
        m_cards[i]->setTexture(getPokerImageName(cards[i]));
    setVisible(true);
    m_touchListener->setEnabled(true);
}

void GameWinView::hide()
{
    setVisible(false);
    if (m_touchListener)
        m_touchListener->setEnabled(false);
}

engine::Sprite* GameWinView::getCard(int index) const
{
    // An index outside 0 to 4 gives null instead of reading beyond the array.
    return index >= 0 && index < kCardCount ? m_cards[index] : nullptr;
}

bool GameWinView::isTouchEnabled() const
{
    return m_touchListener && m_touchListener->isEnabled();
}
