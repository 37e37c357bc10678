/*
 * Checks getUINode, which looks for a node by name and type in a tree, starting with the root
 * itself. The first node with the right name on a path decides: if its type does not fit, nothing
 * below it is searched, though its siblings still are.
 */
#include "base/UINode.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "kit/TestKit.h"

#include <gtest/gtest.h>

namespace {

class UINodeTest : public ::testing::Test {
protected:
    engine::testkit::TestKit kit;
};

// Returns the node with its own type, so that creating and naming it fit in one expression.
template <class T> T* named(T* node, const char* name)
{
    node->setName(name);
    return node;
}

TEST_F(UINodeTest, ANameOfTheWrongKindHidesItsSubtree)
{
    // root
    //   panel
    //     x (text)
    //       x (button, never found)
    //   x (button)  <- found
    engine::Node* root = engine::Node::create();
    engine::ui::Layout* panel = named(engine::ui::Layout::create(), "panel");
    engine::ui::Text* text = named(engine::ui::Text::create("t", "幼圆", 20), "x");
    engine::ui::Button* hidden = named(engine::ui::Button::create(), "x");
    engine::ui::Button* later = named(engine::ui::Button::create(), "x");
    text->addChild(hidden);
    panel->addChild(text);
    root->addChild(panel);
    root->addChild(later);

    // The text "x" under the panel is met first but is no Button, so hidden below it is skipped
    // and the search goes on to later.
    EXPECT_EQ(getUINode<engine::ui::Button>(root, "x"), later);
    EXPECT_EQ(getUINode<engine::ui::Text>(root, "x"), text);
    EXPECT_EQ(getUINode<engine::ui::Layout>(root, "panel"), panel);
    // Both text and later would fit a plain Node; the one in the earlier subtree wins.
    EXPECT_EQ(getUINode<engine::Node>(root, "x"), text);
    EXPECT_EQ(getUINode<engine::Sprite>(root, "x"), nullptr);
    EXPECT_EQ(getUINode<engine::Node>(root, "missing"), nullptr);
    EXPECT_EQ(getUINode<engine::Node>(nullptr, "x"), nullptr);
}

TEST_F(UINodeTest, TheRootItselfIsMatchedWithoutSearchingBelowIt)
{
    engine::ui::Layout* root = named(engine::ui::Layout::create(), "x");
    engine::ui::Button* child = named(engine::ui::Button::create(), "x");
    root->addChild(child);

    EXPECT_EQ(getUINode<engine::ui::Layout>(root, "x"), root);
    // The root has the name but not the type, which ends the search before child is reached.
    EXPECT_EQ(getUINode<engine::ui::Button>(root, "x"), nullptr);
}

} // namespace
