#include "engine/scene/ActionPool.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Layer.h"

#include "SceneFixture.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

using namespace engine;

namespace {

class ActionPoolTest : public scenetest::SceneFixture { };

} // namespace

// Slots of every pooled size and past it: each distinct, aligned, writable over its whole
// size, and a freed one served again; when all are back, no more than one empty block a
// size is kept.
TEST_F(ActionPoolTest, SlotsAreDistinctReusedAndTheBlocksGoBack)
{
    const size_t inUse = ActionPool::slotsInUse();
    const size_t blocks = ActionPool::blocksHeld();
    struct Taken {
        void* at;
        size_t size;
    };
    std::vector<Taken> taken;
    std::set<void*> seen;
    for (size_t size :
        { size_t(1), size_t(16), size_t(17), size_t(88), size_t(256), size_t(257), size_t(4096) }) {
        SCOPED_TRACE(size);
        // Several blocks' worth of the small sizes.
        for (int i = 0; i < 2000; ++i) {
            void* at = ActionPool::allocate(size);
            ASSERT_NE(at, nullptr);
            EXPECT_EQ(reinterpret_cast<uintptr_t>(at) % 16, 0u);
            std::memset(at, 0xA5, size);
            EXPECT_TRUE(seen.insert(at).second) << "handed out twice";
            taken.push_back({ at, size });
        }
    }
    const size_t pooled = size_t(std::count_if(
        taken.begin(), taken.end(), [](const Taken& t) { return t.size <= ActionPool::kLargestSlot; }));
    EXPECT_EQ(ActionPool::slotsInUse(), inUse + pooled);
    EXPECT_GT(ActionPool::blocksHeld(), blocks);

    // The last freed slot of a size is the next one served.
    ActionPool::deallocate(taken[10].at, taken[10].size);
    void* again = ActionPool::allocate(taken[10].size);
    EXPECT_EQ(again, taken[10].at);

    for (const Taken& t : taken)
        ActionPool::deallocate(t.at, t.size);
    EXPECT_EQ(ActionPool::slotsInUse(), inUse);
    // At most one empty block kept for each slot size: 1 and 16 share one, 17, 88 and 256
    // have one each.
    EXPECT_LE(ActionPool::blocksHeld(), blocks + 4);
}

// Actions come from the pool and go back with their last reference: a scene of animated
// nodes left returns every slot and all but the kept blocks.
TEST_F(ActionPoolTest, ASceneOfAnimatedNodesLeftGivesItsActionsBack)
{
    Scene* first = runScene();
    step();
    const size_t inUse = ActionPool::slotsInUse();
    const size_t blocks = ActionPool::blocksHeld();
    Layer* layer = Layer::create();
    first->addChild(layer);
    constexpr int kNodes = 3000;
    for (int i = 0; i < kNodes; ++i) {
        Node* node = Node::create();
        layer->addChild(node);
        node->runAction(RepeatForever::create(RotateBy::create(1, 360)));
    }
    EXPECT_EQ(ActionPool::slotsInUse(), inUse + 2 * kNodes);
    step(30);
    EXPECT_FLOAT_EQ(layer->getChildren().front()->getRotation(), 180);
    EXPECT_GT(ActionPool::blocksHeld(), blocks + 10);

    director->replaceScene(Scene::create());
    step();
    EXPECT_EQ(ActionPool::slotsInUse(), inUse);
    // At most one empty block kept for each of the two sizes.
    EXPECT_LE(ActionPool::blocksHeld(), blocks + 2);
}
