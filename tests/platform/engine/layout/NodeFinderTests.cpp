// Lookups by name: direct child, depth first, breadth first, typed, by path, and the
// breadth-first cache that holds what it found.
#include "engine/layout/NameCache.h"
#include "engine/layout/NodeFinder.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "kit/TestKit.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// root
//   a            (Node)
//     x          (Sprite)  <- first "x" depth first
//   b            (Node)
//   x            (Node)    <- first "x" breadth first and the direct child
class NodeFinderTest : public ::testing::Test {
protected:
    // Builds the tree drawn above afresh for each test, so a test may rename, hang on or remove
    // nodes without touching the others.
    void SetUp() override
    {
        // The order of these calls matters: a goes in before the direct x, so a depth-first walk
        // enters a and meets deepX before it comes to childX.
        root = make<Node>("root", nullptr);
        a = make<Node>("a", root);
        deepX = make<Sprite>("x", a);
        b = make<Node>("b", root);
        childX = make<Node>("x", root);
    }

    template <class T> T* make(const std::string& name, Node* parent)
    {
        T* node = T::create();
        node->setName(name);
        if (parent)
            parent->addChild(node);
        return node;
    }

    // The fixture neither retains nor releases the nodes it points to.
    testkit::TestKit kit;
    Node *root, *a, *b, *childX;
    Sprite* deepX;
};

TEST_F(NodeFinderTest, EachSearchFindsItsOwnFirst)
{
    EXPECT_EQ(NodeFinder::child(root, "x"), childX);
    EXPECT_EQ(NodeFinder::depthFirst(root, "x"), deepX);
    EXPECT_EQ(NodeFinder::breadthFirst(root, "x"), childX);
    EXPECT_EQ(NodeFinder::depthFirst(root, "root"), root) << "the start counts";
    EXPECT_EQ(NodeFinder::breadthFirst(root, "root"), root);
    EXPECT_EQ(NodeFinder::child(root, "root"), nullptr);
    // Each part of the path is looked up below the part before it: b has no children, so "b/x"
    // misses although two other nodes are named x.
    EXPECT_EQ(NodeFinder::path(root, "a/x"), deepX);
    EXPECT_EQ(NodeFinder::path(root, "b/x"), nullptr);
    // An empty name is a miss for these searches, whereas NameCache::find answers it with its
    // root.
    for (const char* missing : { "", "y" }) {
        SCOPED_TRACE(missing);
        EXPECT_EQ(NodeFinder::child(root, missing), nullptr);
        EXPECT_EQ(NodeFinder::depthFirst(root, missing), nullptr);
        EXPECT_EQ(NodeFinder::breadthFirst(root, missing), nullptr);
    }
    EXPECT_EQ(NodeFinder::depthFirst(nullptr, "x"), nullptr);
    EXPECT_EQ(NodeFinder::breadthFirst(nullptr, "x"), nullptr);
    EXPECT_EQ(NodeFinder::child(nullptr, "x"), nullptr);
}

TEST_F(NodeFinderTest, TypedLookupsAnswerNullForAnotherKind)
{
    EXPECT_EQ(NodeFinder::depthFirstAs<Sprite>(root, "x"), deepX);
    // The kind is checked on the first match only. The search does not go on to deepX, which is a
    // Sprite of the same name.
    EXPECT_EQ(NodeFinder::breadthFirstAs<Sprite>(root, "x"), nullptr) << "the first found is a plain node";
    EXPECT_EQ(NodeFinder::childAs<Sprite>(root, "x"), nullptr);
    EXPECT_EQ(NodeFinder::childAs<Node>(root, "x"), childX);
}

TEST_F(NodeFinderTest, ADeepChainCostsNoCallStack)
{
    Node* node = root;
    // Each new node hangs below the last, 20000 levels deep. A search that called itself once per
    // level would need as many stack frames.
    for (int i = 0; i < 20000; ++i)
        node = make<Node>("level", node);
    // Only the last node gets this name, so both searches have to go down the whole chain.
    node->setName("bottom");
    EXPECT_EQ(NodeFinder::depthFirst(root, "bottom"), node);
    EXPECT_EQ(NodeFinder::breadthFirst(root, "bottom"), node);
}

TEST_F(NodeFinderTest, TheCacheAnswersBreadthFirstAndHoldsWhatItFound)
{
    NameCache cache(root);
    EXPECT_EQ(cache.find(""), root);
    EXPECT_EQ(cache.find("x"), childX);
    EXPECT_EQ(cache.findAs<Sprite>("x"), nullptr);
    EXPECT_EQ(cache.find("missing"), nullptr);
    // Of the four lookups above only "x" leaves an entry; neither the empty name nor the miss
    // counts.
    EXPECT_EQ(cache.size(), 1u) << "misses are not remembered";

    int countBefore = childX->getReferenceCount();
    childX->removeFromParent(); // the cache's reference keeps it alive
    // Exactly one reference goes, the parent's.
    EXPECT_EQ(childX->getReferenceCount(), countBefore - 1);
    EXPECT_EQ(cache.find("x"), childX) << "remembered even after it left the tree";
    cache.forget("x");
    // With childX out of the tree, the new search from root gets as far as the child of a.
    EXPECT_EQ(cache.find("x"), deepX) << "found afresh";

    NameCache copy(cache);
    EXPECT_EQ(copy.size(), 1u);
    // The copy has entries and a root of its own, so this leaves the first cache searching from
    // root.
    copy.setRoot(a);
    EXPECT_EQ(copy.size(), 0u) << "a new root empties the cache";
    EXPECT_EQ(copy.find(""), a);
    EXPECT_EQ(cache.find("x"), deepX);
}

} // namespace
