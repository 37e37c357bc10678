/*
 * Builds the bar as one sprite placed on the page, with the magnifier, the edit box and the clear
 * button as its children, so those three are positioned in the sprite's own coordinates. The
 * page's delegate is attached to the box, while the clear button works through the callback passed
 * in.
 */
#include "Scenes/Home/friends/FriendSearchBar.h"

#include "base/PageKit.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"

namespace {

const engine::Color4B kCream(255, 249, 227, 255);

} // namespace

engine::ui::EditBox* addFriendSearchBar(engine::Node* page, const std::string& placeholder,
    engine::ui::EditBoxDelegate* delegate, std::function<void()> cleared)
{
    auto* search = engine::Sprite::create("fri_bginput.png");
    // Nothing is on the page yet, so a missing background leaves the page as it was.
    if (!search)
        return nullptr;
    search->setPosition(engine::Vec2(360, 1110));
    page->addChild(search);
    if (auto* icon = engine::Sprite::create("fri_search.png")) {
        icon->setPosition(engine::Vec2(55.5f, 38.5f));
        search->addChild(icon);
    }
    engine::ui::EditBox* box = engine::ui::EditBox::create(engine::Size(540, 60), "transparent.png");
    // A box that fails to load does not stop the rest: the background and the clear button still
    // go in, and the caller gets null.
    if (box) {
        box->setName("friend_search");
        box->setPosition(engine::Vec2(360, 35.5f));
        box->setFontColor(kCream);
        box->setFontSize(24);
        box->setPlaceHolder(placeholder);
        box->setPlaceholderFontSize(24);
        box->setPlaceholderFontColor(kCream);
        box->setInputMode(engine::ui::EditBox::InputMode::SINGLE_LINE);
        box->setReturnType(engine::ui::EditBox::KeyboardReturnType::SEARCH);
        box->setDelegate(delegate);
        search->addChild(box);
    }
    if (auto* clear = engine::ui::Button::create("fri_close.png")) {
        clear->setName("friend_search_clear");
        clear->setPosition(engine::Vec2(679.5f, 38.5f));
        // The box and the button are children of one background: the box lives as long.
        pagekit::onTouchEnded(clear, [box, cleared = std::move(cleared)] {
            // The pointer is captured even when the box could not be made, and the callback may be
            // empty; calling an empty std::function would throw.
            if (box)
                box->setText("");
            if (cleared)
                cleared();
        });
        search->addChild(clear);
    }
    return box;
}
