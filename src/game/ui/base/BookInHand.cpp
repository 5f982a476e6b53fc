/*
 * Swaps a closed book for its open picture and back. open() stores the closed book and takes over
 * its position and parent; putBookBack() reverses this at the open book's current position.
 * Presses and pushes both go through putBookBack() first, then act on the closed book.
 */
#include "game/ui/base/BookInHand.h"

#include "game/Linkage.h"
#include "game/MouseTouch.h"
#include "game/events/DragEvent.h"
#include "game/ui/base/DragHandOff.h"
#include "game/ui/base/IBook.h"

namespace hospital::ui::base {

std::shared_ptr<BookInHand> BookInHand::create(const std::shared_ptr<InteractiveObj>& book) {
    std::shared_ptr<BookInHand> open = makeLinked<BookInHand>(CLASS_NAME);
    if (open) open->open(book);
    return open;
}

void BookInHand::open(const std::shared_ptr<InteractiveObj>& book) {
    srcBook_ = book;
    auto* pages = dynamic_cast<IBook*>(book.get());
    // Anything that is not an IBook shows frame 1.
    gotoAndStop(pages ? pages->getBookId() : 1);
    if (!book) return;
    setPosition(book->x(), book->y());
    if (rt::DisplayObjectContainer* place = book->parent()) {
        place->addChild(self());
        book->removeFromParent();
    }
}

std::shared_ptr<InteractiveObj> BookInHand::putBookBack() {
    // Holds this object alive, since leaving the parent may drop its last owner.
    rt::NodePtr keep = self();
    // Copied first because destroy() clears srcBook_.
    std::shared_ptr<InteractiveObj> book = srcBook_;
    if (book) {
        book->setPosition(x(), y());
        if (rt::DisplayObjectContainer* place = parent()) place->addChild(book);
    }
    removeFromParent();
    destroy();
    return book;
}

void BookInHand::onDown(rt::Event& event) {
    // Keeps the press from further listeners; the closed book takes it over below.
    event.stopImmediatePropagation();
    rt::NodePtr keep = self();
    if (std::shared_ptr<InteractiveObj> book = putBookBack()) handItemIntoDrag(event, book);
}

void BookInHand::moveByAndRelease(rt::Point offset, IDropHandler* handler) {
    rt::NodePtr keep = self();
    if (std::shared_ptr<InteractiveObj> book = putBookBack()) book->moveByAndRelease(offset, handler);
}

void BookInHand::destroy() {
    InteractiveObj::destroy();
    srcBook_.reset();
}

}  // namespace hospital::ui::base
