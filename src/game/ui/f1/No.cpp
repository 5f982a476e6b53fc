/*
 * Hands out queue numbers from one shared queue and keeps each ticket's text in step with its
 * number. getNo() takes from the front and reborn() appends at the back, so a returned number
 * waits behind those still queued.
 */
#include "game/ui/f1/No.h"

#include <cstdio>

#include "game/Linkage.h"
#include "game/ui/f1/OrderMachine.h"
#include "runtime/display/text_field.h"

namespace hospital::ui::f1 {

No::No(std::string number) : number_(std::move(number)) {
    setMouseChildren(false);
}

std::shared_ptr<No> No::create(const std::string& number) {
    std::shared_ptr<No> ticket = makeLinked<No>(CLASS_NAME);
    if (ticket) ticket->setNumber(number);
    return ticket;
}

void No::onConstructed() {
    DisposableItem::onConstructed();
    setNumber(number_);
}

void No::setNumber(const std::string& number) {
    number_ = number;
    if (auto text = getChildByNameAs<rt::TextField>("no_txt")) text->setText(number_);
}

// Built on first use; "%02d" pads 1 to "01" and leaves 20 as "20".
std::deque<std::string>& No::pool() {
    static std::deque<std::string> numbers = [] {
        std::deque<std::string> all;
        char text[8];
        for (int i = 1; i <= POOL_SIZE; ++i) {
            std::snprintf(text, sizeof text, "%02d", i);
            all.emplace_back(text);
        }
        return all;
    }();
    return numbers;
}

std::string No::getNo() {
    if (pool().empty()) return {};
    std::string first = pool().front();
    pool().pop_front();
    return first;
}

bool No::hasNo() {
    return !pool().empty();
}

// The hasVanished() check keeps a number from being queued twice. The push comes before
// onRecycle(), which reads the pool to decide on the sign.
void No::reborn() {
    if (hasVanished()) return;
    if (!number_.empty()) pool().push_back(number_);
    if (OrderMachine* machine = OrderMachine::getInstance()) machine->onRecycle();
    vanish();
}

}  // namespace hospital::ui::f1
