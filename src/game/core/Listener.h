#pragma once
// A publish/subscribe bus of named messages. Each message has ten priority
// bands, 1 (called first) to 10; within a band subscribers are called in the
// order they subscribed. A (callback, owner) pair stands once per message.
// Removal only marks an entry; marked entries are swept after the next
// broadcast of that message, so a callback may unsubscribe itself or others
// while a broadcast runs.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/base/value.h"
#include "runtime/display/callback.h"

namespace hospital::core {

class Listener {
public:
    // Its owner is the receiver; a callback without an owner is never called.
    using Callback = rt::Callback<void(const rt::RecordPtr&)>;
    static constexpr int DEFAULT_BAND = 5;
    static constexpr int BANDS = 10;

    // Appends the pair to the band unless it already stands on any band of the
    // message; a band outside 1..10 is refused with a trace line.
    void addListener(const std::string& message, Callback callback, int band = DEFAULT_BAND);
    // Marks the pair removed; it is dropped after the next broadcast of the message.
    void removeListener(const std::string& message, const Callback& callback);
    // The live subscription of the pair, or null.
    const Callback* findListener(const std::string& message, const Callback& callback) const;

    // Calls every live subscriber with the payload, or with a record of its own
    // when none is given; `message` is written into the record first.
    void broadcast(const std::string& message, const rt::RecordPtr& payload = nullptr);

private:
    struct Entry {
        Callback callback;
        bool removed = false;
    };
    using EntryPtr = std::shared_ptr<Entry>;
    struct Channel {
        std::array<std::vector<EntryPtr>, BANDS> bands;
        int broadcasting = 0;  // nesting depth of broadcasts of this message
    };

    Entry* find(const std::string& message, const Callback& callback) const;
    static void sweep(Channel& channel);

    std::map<std::string, Channel, std::less<>> channels_;
};

}  // namespace hospital::core
