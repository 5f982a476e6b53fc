/*
 * Keeps subscriptions as shared entries, grouped by message and band, and calls them band by band.
 * A callback may subscribe, unsubscribe or broadcast again while broadcast() runs, so removal only
 * sets a flag, and sweep() erases flagged entries once the outermost broadcast of the message is
 * done.
 */
#include "game/core/Listener.h"

#include "game/Log.h"

namespace hospital::core {

void Listener::addListener(const std::string& message, Callback callback, int band) {
    if (band < 1 || band > BANDS) {
        log(this, "band out of range:", band, "for", message);
        return;
    }
    // A pair already standing keeps the band it first got. One that is flagged but not yet swept
    // does not count, so it can subscribe again at once.
    if (find(message, callback)) return;
    channels_[message].bands[band - 1].push_back(std::make_shared<Entry>(Entry{std::move(callback)}));
}

void Listener::removeListener(const std::string& message, const Callback& callback) {
    if (Entry* entry = find(message, callback)) entry->removed = true;
}

const Listener::Callback* Listener::findListener(const std::string& message, const Callback& callback) const {
    Entry* entry = find(message, callback);
    return entry ? &entry->callback : nullptr;
}

Listener::Entry* Listener::find(const std::string& message, const Callback& callback) const {
    auto it = channels_.find(message);
    if (it == channels_.end()) return nullptr;
    for (const auto& band : it->second.bands)
        for (const EntryPtr& entry : band)
            if (!entry->removed && entry->callback == callback) return entry.get();
    return nullptr;
}

void Listener::broadcast(const std::string& message, const rt::RecordPtr& payload) {
    auto it = channels_.find(message);
    if (it == channels_.end()) return;
    // The reference holds while callbacks subscribe to new messages, as std::map does not move its
    // elements.
    Channel& channel = it->second;
    ++channel.broadcasting;
    for (auto& band : channel.bands) {
        // The length is read at every step: entries added meanwhile are reached too.
        for (std::size_t i = 0; i < band.size(); ++i) {
            // A copy of the pointer, since a callback that subscribes may make the vector
            // reallocate.
            EntryPtr entry = band[i];
            if (entry->removed || !entry->callback || !entry->callback.owner()) continue;
            rt::RecordPtr record = payload ? payload : rt::Record::make();
            record->set("message", message);
            entry->callback(record);
        }
    }
    // A nested broadcast of the same message leaves the sweep to the outermost one.
    if (--channel.broadcasting == 0) sweep(channel);
}

void Listener::sweep(Channel& channel) {
    for (auto& band : channel.bands)
        std::erase_if(band, [](const EntryPtr& entry) { return entry->removed; });
}

}  // namespace hospital::core
