#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"

#include <gtest/gtest.h>

using engine::AutoreleasePool;
using engine::Ref;

namespace {

int g_destroyed = 0;

class Counted : public Ref {
public:
    ENGINE_CREATE_FUNC(Counted)
    bool init() { return initOk; }
    ~Counted() override { ++g_destroyed; }
    static bool initOk;
};
bool Counted::initOk = true;

class RefTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AutoreleasePool::getInstance()->clear();
        g_destroyed = 0;
        Counted::initOk = true;
    }
    void TearDown() override { AutoreleasePool::getInstance()->clear(); }
};

} // namespace

TEST_F(RefTest, AnAutoreleasedObjectLivesUntilThePoolDrains)
{
    Counted* kept = Counted::create();
    Counted* dropped = Counted::create();
    ASSERT_TRUE(kept && dropped);
    kept->retain();
    EXPECT_EQ(kept->getReferenceCount(), 2u);
    EXPECT_TRUE(AutoreleasePool::getInstance()->contains(dropped));

    AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(g_destroyed, 1); // the one nobody retained
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
    EXPECT_EQ(g_destroyed, 2);
}

TEST_F(RefTest, CreateGivesNullWhenInitFails)
{
    Counted::initOk = false;
    EXPECT_EQ(Counted::create(), nullptr);
    EXPECT_EQ(g_destroyed, 1); // deleted at once, not left in the pool
    EXPECT_EQ(AutoreleasePool::getInstance()->size(), 0u);
}

TEST_F(RefTest, ClassNameIsTheRunTimeTypeWithoutNamespaces)
{
    Counted* object = Counted::create();
    EXPECT_EQ(object->getClassName(), "Counted");
    Ref* asBase = object;
    EXPECT_EQ(asBase->getClassName(), "Counted");
}
