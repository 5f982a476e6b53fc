#pragma once
// The open book in a character's hand. A character makes one when it puts a
// book into a hand: the open book shows the book's picture and takes the
// book's place, the book leaving the scene. A press on the open book, or a
// hand pushing it out, brings the closed book back in its place and the open
// book is gone: the child drags, or the floor places, the closed book.
#include <memory>

#include "game/ui/base/InteractiveObj.h"

namespace hospital::ui::base {

class BookInHand : public InteractiveObj {
public:
    static constexpr const char* CLASS_NAME = "ui.base.BookInHand";

    // An open book built from its artwork, in the place of `book` (an IBook).
    static std::shared_ptr<BookInHand> create(const std::shared_ptr<InteractiveObj>& book);

    const std::shared_ptr<InteractiveObj>& srcBook() const { return srcBook_; }

    void moveByAndRelease(rt::Point offset, IDropHandler* handler) override;
    void destroy() override;

protected:
    void onDown(rt::Event& event) override;

private:
    void open(const std::shared_ptr<InteractiveObj>& book);
    // The closed book back in the open book's place; the open book leaves.
    std::shared_ptr<InteractiveObj> putBookBack();

    std::shared_ptr<InteractiveObj> srcBook_;
};

}  // namespace hospital::ui::base
