#pragma once
// Remembers the instance of T made last, for the class-level calls that act
// on "the machine made last"; forgotten when that instance goes.
namespace hospital::ui {

template <class T>
class LastMade {
public:
    // The instance made last that still lives, or null.
    static T* last() { return static_cast<T*>(last_); }

protected:
    LastMade() { last_ = this; }
    ~LastMade() {
        if (last_ == this) last_ = nullptr;
    }
    LastMade(const LastMade&) = delete;
    LastMade& operator=(const LastMade&) = delete;

private:
    static inline LastMade* last_ = nullptr;
};

}  // namespace hospital::ui
