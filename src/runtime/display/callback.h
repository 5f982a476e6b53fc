#pragma once
// Callback: a function with an identity, so that a registration can be found
// again and removed. Two callbacks are equal when they have the same owner and
// the same key:
//   rt::bind(obj, &Cls::method)   owner obj (its most-derived address), key the member function;
//   rt::Callback(owner, key, fn)  an explicit owner and key (any address);
//   rt::Callback(fn)              a key of its own: equal only to its copies.
// Event listeners and the game's message bus both register callbacks.
#include <array>
#include <atomic>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

namespace rt {

// What tells one callback of an owner from another: a member function
// pointer, an address, or a serial number, kept as raw bytes.
class CallbackKey {
public:
    CallbackKey() = default;

    template <class M>
        requires std::is_member_function_pointer_v<M>
    static CallbackKey member(M m) {
        static_assert(sizeof(M) <= kMaxBytes, "member function pointer too large");
        CallbackKey k(Kind::Member);
        std::memcpy(k.bytes_.data(), &m, sizeof(M));
        return k;
    }
    static CallbackKey address(const void* p) {
        CallbackKey k(Kind::Address);
        std::memcpy(k.bytes_.data(), &p, sizeof(p));
        return k;
    }
    static CallbackKey unique() {
        static std::atomic<std::uint64_t> next{1};
        std::uint64_t n = next++;
        CallbackKey k(Kind::Serial);
        std::memcpy(k.bytes_.data(), &n, sizeof(n));
        return k;
    }

    friend bool operator==(const CallbackKey&, const CallbackKey&) = default;

private:
    enum class Kind : std::uint8_t { None, Member, Address, Serial };
    static constexpr std::size_t kMaxBytes = 2 * sizeof(void*);
    explicit CallbackKey(Kind kind) : kind_(kind) {}

    Kind kind_ = Kind::None;
    std::array<unsigned char, kMaxBytes> bytes_{};
};

// The address that stands for an object whatever base pointer it is seen through.
template <class T>
const void* identityOf(const T* obj) {
    if constexpr (std::is_polymorphic_v<T>) {
        return obj ? dynamic_cast<const void*>(obj) : nullptr;
    } else {
        return obj;
    }
}

template <class Sig>
class Callback;

template <class R, class... A>
class Callback<R(A...)> {
public:
    using Function = std::function<R(A...)>;

    Callback() = default;
    // A function with a key of its own.
    template <class F>
        requires(!std::same_as<std::decay_t<F>, Callback> && std::is_invocable_r_v<R, F&, A...>)
    Callback(F&& fn) : key_(CallbackKey::unique()), fn_(std::forward<F>(fn)) {}
    // A function under an explicit identity.
    Callback(const void* owner, CallbackKey key, Function fn) : owner_(owner), key_(key), fn_(std::move(fn)) {}

    R operator()(A... args) const { return fn_(std::forward<A>(args)...); }
    explicit operator bool() const { return static_cast<bool>(fn_); }

    const void* owner() const { return owner_; }
    const CallbackKey& key() const { return key_; }

    friend bool operator==(const Callback& a, const Callback& b) { return a.owner_ == b.owner_ && a.key_ == b.key_; }

private:
    const void* owner_ = nullptr;
    CallbackKey key_;
    Function fn_;
};

// obj->method(args...) as a callback owned by obj.
template <class O, class C, class R, class... A>
    requires std::derived_from<O, C>
Callback<R(A...)> bind(O* obj, R (C::*method)(A...)) {
    return {identityOf(obj), CallbackKey::member(method),
            [obj, method](A... args) -> R { return (obj->*method)(std::forward<A>(args)...); }};
}

template <class O, class C, class R, class... A>
    requires std::derived_from<O, C>
Callback<R(A...)> bind(const O* obj, R (C::*method)(A...) const) {
    return {identityOf(obj), CallbackKey::member(method),
            [obj, method](A... args) -> R { return (obj->*method)(std::forward<A>(args)...); }};
}

}  // namespace rt
