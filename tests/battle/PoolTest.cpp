/*
 * Checks that an object pool hands out the longest free object first, makes one more when none is
 * left, and refuses a wrong type without losing anything. The tests build a pool through MakePool
 * and take objects with GetItem. They judge the result by the pool's children, which include
 * objects in use, and by FreeCount, which leaves those out.
 */
#include "BattleTestSupport.h"

#include "battle/PoolContainer.h"
#include "battle/PoolObject.h"
#include "battle/TapParticle.h"

#include <stdexcept>
#include <vector>

using Engine::GameObject;
using VeskoLibrary::Pooling::PoolContainer;
using VeskoLibrary::Pooling::PoolObject;

// A pool of plain pooled objects cloned from a template outside the active hierarchy.
class Pooling : public BattleTest {
protected:
    PoolContainer& MakePool(int initial, bool returnToParent = true) {
        GameObject& templates = GameObject::Create("Templates");
        templates.SetActive(false);
        auto& original = GameObject::Create("Item", &templates.GetTransform()).AddComponent<PoolObject>();
        GameObject& holder = GameObject::Create("Pool");
        // Kept inactive until the fields are filled, so the pool comes alive with its template and
        // initial quantity already set.
        holder.SetActive(false);
        auto& pool = holder.AddComponent<PoolContainer>();
        pool.fields.templatePoolObject = &original;
        pool.fields.initialQuantityItems = initial;
        pool.fields.isReturnToParent = returnToParent;
        holder.SetActive(true);
        return pool;
    }
};

TEST_F(Pooling, EmptyPoolMakesItsFirstObjectWhenAsked) {
    PoolContainer& pool = MakePool(0);
    EXPECT_EQ(pool.GetTransform().ChildCount(), 0u);
    PoolObject& item = pool.GetItem<PoolObject>();
    EXPECT_EQ(pool.GetTransform().ChildCount(), 1u);
    EXPECT_FALSE(item.GetGameObject().ActiveSelf()); // the caller activates it
    EXPECT_EQ(item.PoolContainer(), &pool);
    EXPECT_EQ(item.GetTransform().Parent(), &pool.GetTransform());
}

TEST_F(Pooling, ReturnedObjectComesBackOnlyAfterTheOnesAlreadyFree) {
    PoolContainer& pool = MakePool(3);
    PoolObject& a = pool.GetItem<PoolObject>();
    PoolObject& b = pool.GetItem<PoolObject>();
    a.GetGameObject().SetActive(true);
    a.Return();
    a.Return(); // a second return does not queue it twice
    EXPECT_FALSE(a.GetGameObject().ActiveSelf());
    // The free queue is now the untouched third object, then a, so c is the third object and the
    // following request gets a.
    PoolObject& c = pool.GetItem<PoolObject>();
    EXPECT_NE(&c, &a);
    EXPECT_NE(&c, &b);
    EXPECT_EQ(&pool.GetItem<PoolObject>(), &a);
    // Had the second Return queued a again, one entry would still be free here.
    EXPECT_EQ(pool.FreeCount(), 0u);
    PoolObject& d = pool.GetItem<PoolObject>(); // empty again: grows by one
    EXPECT_EQ(pool.GetTransform().ChildCount(), 4u);
    EXPECT_NE(&d, &b);
}

TEST_F(Pooling, ReturnPutsTheObjectBackUnderItsParentOnlyWhenAsked) {
    for (const bool returnToParent : {true, false}) {
        PoolContainer& pool = MakePool(1, returnToParent);
        GameObject& elsewhere = GameObject::Create("Elsewhere");
        PoolObject& item = pool.GetItem<PoolObject>();
        // Moved away first, since an object still under the pool would end there with either
        // setting.
        item.GetTransform().SetParent(&elsewhere.GetTransform());
        item.Return();
        EXPECT_EQ(item.GetTransform().Parent(),
                  returnToParent ? &pool.GetTransform() : &elsewhere.GetTransform());
    }
}

TEST_F(Pooling, AskingForTheWrongKindIsRefusedAndLosesNothing) {
    PoolContainer& pool = MakePool(1);
    EXPECT_THROW((void)pool.GetItem<Idle::Game::TapParticle>(), std::logic_error);
    // The one prepared object is a plain PoolObject, and the failed request must leave it free.
    EXPECT_EQ(pool.FreeCount(), 1u);
}
