#pragma once
// The food channel: "FOOD_MOVE" with {obj: the dragged food or drink, or null}.
// Every subscriber of one notice receives the same record, at once and in the
// order of subscription (the characters in the order they were set up); a
// (callback, owner) pair stands once.
#include "game/core/Listener.h"

namespace hospital::core {

class FoodListener {
public:
    static constexpr const char* FOOD_MOVE = "FOOD_MOVE";

    void addListener(Listener::Callback callback) { listener_.addListener(FOOD_MOVE, std::move(callback)); }
    void removeListener(const Listener::Callback& callback) { listener_.removeListener(FOOD_MOVE, callback); }
    void notify(const rt::RecordPtr& payload) { listener_.broadcast(FOOD_MOVE, payload); }

private:
    Listener listener_;
};

}  // namespace hospital::core
