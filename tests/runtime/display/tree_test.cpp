/*
 * These tests build small display trees and check how children are ordered, how nodes move between
 * parents and which notices that sends, when references are dropped, and how a change raises
 * revision numbers up the tree. Nodes come from the shared helper and are told apart by name, so
 * an order is compared as a list of names, bottom first. Refused requests are checked twice: by
 * their result and by the lines a TraceCapture collects, so the capture must exist before the
 * first bad call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/base/trace.h"
#include "runtime/display/stage.h"
#include "runtime/display/tree_helpers.h"

namespace {

using displaytest::childNames;
using displaytest::named;
using rt::Event;
using rt::Sprite;

// Records the tree notices of a node (and, through bubbling, of its descendants).
struct Notices {
    std::vector<std::string> log;
    // The handler keeps the addresses of this object and of the node, so neither may move or die
    // while notices can still arrive. The target test drops events that reach the node from a
    // descendant; without it, watching both a parent and its child could log one notice twice.
    void watch(rt::DisplayObject& node) {
        for (const char* type : {Event::ADDED, Event::ADDED_TO_STAGE, Event::REMOVED, Event::REMOVED_FROM_STAGE})
            node.addEventListener(type, [this, &node](Event& e) {
                if (e.target() == &node) log.push_back(node.name() + ":" + e.type());
            });
    }
};

TEST(Tree, ChildrenByIndexNameAndOrder) {
    auto root = named("root");
    auto a = root->addChild(named("a"));
    auto c = root->addChild(named("c"));
    // Index 1 lies between the two existing children, so c moves up from 1 to 2.
    auto b = root->addChildAt(named("b"), 1);
    EXPECT_EQ(childNames(*root), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(root->getChildAt(2), c);
    EXPECT_EQ(root->getChildByName("b"), b);
    EXPECT_EQ(root->getChildByName("zzz"), nullptr);
    EXPECT_EQ(root->getChildIndex(c.get()), 2);

    root->swapChildren(a.get(), c.get());
    EXPECT_EQ(childNames(*root), (std::vector<std::string>{"c", "b", "a"}));
    root->swapChildrenAt(0, 1);
    EXPECT_EQ(childNames(*root), (std::vector<std::string>{"b", "c", "a"}));
    root->addChild(b);  // already a child: to the top
    EXPECT_EQ(childNames(*root), (std::vector<std::string>{"c", "a", "b"}));

    // The order is c, a, b by now, so index 0 gives back c, and the caller's pointer keeps it
    // alive for the checks that follow.
    EXPECT_EQ(root->removeChildAt(0), c);
    EXPECT_EQ(c->parent(), nullptr);
    EXPECT_TRUE(root->contains(a.get()));
    EXPECT_TRUE(root->contains(root.get()));
    EXPECT_FALSE(root->contains(c.get()));
    root->removeChildren();
    EXPECT_EQ(root->numChildren(), 0);
}

TEST(Tree, BadRequestsAreRefusedWithATraceLine) {
    rt::TraceCapture traces;
    auto root = named("root");
    auto child = root->addChild(named("child"));
    auto stranger = named("stranger");
    EXPECT_EQ(child->addChild(root), nullptr);  // would make a cycle
    EXPECT_EQ(root->addChild(root), nullptr);
    // An index may not lie past the end: root has one child, so 5 is refused and not clamped to
    // the top.
    EXPECT_EQ(root->addChildAt(named("x"), 5), nullptr);
    EXPECT_EQ(root->addChild(std::shared_ptr<Sprite>()), nullptr);
    EXPECT_EQ(root->removeChild(stranger.get()), nullptr);
    EXPECT_EQ(root->getChildAt(3), nullptr);
    root->setChildIndex(child.get(), 4);
    EXPECT_EQ(childNames(*root), (std::vector<std::string>{"child"}));
    EXPECT_EQ(child->parent(), root.get());
    // Each of the seven calls from the cycle attempt to setChildIndex leaves exactly one line, and
    // the tree stays as it was.
    EXPECT_EQ(traces.lines().size(), 7u);
}

TEST(Tree, NoticesOnAddRemoveAndReparentButNotOnReorder) {
    auto stage = std::make_shared<rt::Stage>(10, 10);
    auto offStage = named("offStage");
    auto holder = stage->addChild(named("holder"));
    auto item = named("item");
    // The part joins the item before anything is watched, so its own added notice is not in the
    // log.
    auto part = item->addChild(named("part"));
    Notices n;
    n.watch(*item);
    n.watch(*part);

    offStage->addChild(item);
    EXPECT_EQ(n.log, (std::vector<std::string>{"item:added"}));

    n.log.clear();
    holder->addChild(item);  // leaves offStage first
    EXPECT_EQ(offStage->numChildren(), 0);
    // The part never changes parent, so it reports only that it reached the stage. The item
    // reports its removal from offStage first, and no removedFromStage, because that parent was
    // not on a stage.
    EXPECT_EQ(n.log, (std::vector<std::string>{"item:removed", "item:added", "item:addedToStage", "part:addedToStage"}));

    n.log.clear();
    holder->addChild(named("other"));
    // The item sits at 0 below "other"; this lifts it to 1 and the swap puts it back at 0. Both
    // moves stay within one parent, so the log must stay empty.
    holder->setChildIndex(item.get(), 1);
    holder->swapChildrenAt(0, 1);
    EXPECT_TRUE(n.log.empty());

    holder->removeChild(item.get());
    EXPECT_EQ(n.log, (std::vector<std::string>{"item:removed", "item:removedFromStage", "part:removedFromStage"}));
    EXPECT_EQ(item->stage(), nullptr);
}

TEST(Tree, RemovedFromStageListenersStillSeeTheTree) {
    auto stage = std::make_shared<rt::Stage>(10, 10);
    auto item = stage->addChild(named("item"));
    bool onStageDuringNotice = false;
    // The flag is set inside the listener because the stage link is gone once removeChild returns.
    item->addEventListener(Event::REMOVED_FROM_STAGE, [&](Event&) { onStageDuringNotice = item->stage() != nullptr; });
    stage->removeChild(item.get());
    EXPECT_TRUE(onStageDuringNotice);
}

TEST(Tree, ParentsDoNotKeepRemovedChildrenAliveAndDyingParentsLetGo) {
    auto root = named("root");
    std::weak_ptr<Sprite> weakChild;
    {
        auto child = root->addChild(named("child"));
        weakChild = child;
    }
    // The local pointer has ended with its block, so the parent's reference alone keeps the child
    // alive.
    EXPECT_FALSE(weakChild.expired());
    root->removeChildAt(0);
    EXPECT_TRUE(weakChild.expired());

    auto survivor = named("survivor");
    {
        auto parent = named("parent");
        parent->addChild(survivor);
    }
    // The parent died with its block while the child lived on, so its back pointer must have been
    // cleared, not left dangling.
    EXPECT_EQ(survivor->parent(), nullptr);
}

TEST(Tree, ANodeTakesItselfOutOfItsParent) {
    auto root = named("root");
    auto a = root->addChild(named("a"));
    root->addChild(named("b"));
    a->removeFromParent();
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(childNames(*root), std::vector<std::string>{"b"});
    a->removeFromParent();  // no parent: nothing happens
    EXPECT_EQ(a->parent(), nullptr);
}

TEST(Tree, MasksAndHitAreasCannotPointUpTheTree) {
    rt::TraceCapture traces;
    auto root = named("root");
    auto child = root->addChild(named("child"));
    child->setMask(root);
    child->setHitArea(root);
    EXPECT_EQ(child->mask(), nullptr);
    EXPECT_EQ(child->hitArea(), nullptr);
    EXPECT_EQ(traces.lines().size(), 2u);

    auto mask = root->addChild(named("mask"));
    child->setMask(mask);
    EXPECT_TRUE(mask->isMask());
    // Giving the mask to root takes it away from child, so two nodes never share one.
    root->setMask(mask);  // a mask serves one node
    EXPECT_EQ(child->mask(), nullptr);
    EXPECT_EQ(root->mask(), mask);
}

TEST(Tree, InvalidateMarksTheNodeAndItsAncestors) {
    auto root = named("root");
    auto mid = root->addChild(named("mid"));
    auto leaf = mid->addChild(named("leaf"));
    auto sibling = root->addChild(named("sibling"));
    auto rootRev = root->subtreeRevision(), midOwn = mid->renderRevision(), siblingRev = sibling->subtreeRevision();
    leaf->setX(5);
    EXPECT_GT(root->subtreeRevision(), rootRev);
    // A change hands its new revision to the ancestors' subtree numbers, so mid's equals the
    // leaf's own. Mid's render revision stays, as its own look did not change, and the sibling is
    // off the path.
    EXPECT_EQ(mid->subtreeRevision(), leaf->renderRevision());
    EXPECT_EQ(mid->renderRevision(), midOwn);
    EXPECT_EQ(sibling->subtreeRevision(), siblingRev);

    auto before = leaf->renderRevision();
    leaf->setX(5);  // no change
    EXPECT_EQ(leaf->renderRevision(), before);
    leaf->graphics().drawRect(0, 0, 1, 1);
    EXPECT_GT(leaf->renderRevision(), before);
}

}  // namespace
