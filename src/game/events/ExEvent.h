#pragma once
// A game event carrying a free payload up the display tree: a record whose
// fields each event defines (the number 1 or -1 for "PersonPanelMove").
#include "runtime/display/event.h"

namespace hospital::events {

class ExEvent : public rt::DataEvent {
public:
    ExEvent(std::string type, rt::Value data, bool bubbles = false, bool cancelable = false)
        : rt::DataEvent(std::move(type), std::move(data), bubbles, cancelable) {}

    std::unique_ptr<rt::Event> clone() const override {
        return std::make_unique<ExEvent>(type(), data(), bubbles(), cancelable());
    }
    std::string toString() const override { return describe("ExEvent"); }
};

}  // namespace hospital::events
