#pragma once
// A thumbnail of the strip was tapped: `thumbId` is its episode (from 1).
#include <memory>
#include <string>

#include "runtime/display/event.h"

namespace hospital::ui::movie {

class ThumbEvent : public rt::Event {
public:
    static constexpr const char* THUMB_CLICKED = "thumb clicked";

    ThumbEvent(std::string type, int thumbId, bool bubbles = false, bool cancelable = false)
        : rt::Event(std::move(type), bubbles, cancelable), thumbId(thumbId) {}

    std::unique_ptr<rt::Event> clone() const override {
        return std::make_unique<ThumbEvent>(type(), thumbId, bubbles(), cancelable());
    }
    std::string toString() const override { return describe("ThumbEvent"); }

    int thumbId;
};

}  // namespace hospital::ui::movie
