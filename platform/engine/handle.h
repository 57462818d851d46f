#pragma once
// Weak handles to objects and components. A handle reads as empty once its
// target is destroyed, even while something else still keeps the memory alive.
#include <memory>
#include <stdexcept>
#include <string>

namespace gb {

// Thrown when code calls through an empty handle where that is not allowed.
struct EmptyHandleError : std::logic_error {
    using std::logic_error::logic_error;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const std::shared_ptr<T>& p) : ptr_(p) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : ptr_(other.weak()) {}

    // The target, or nullptr when it is gone or destroyed.
    T* get() const {
        T* p = ptr_.lock().get();
        return (p && !p->destroyed()) ? p : nullptr;
    }
    std::shared_ptr<T> lock() const {
        auto p = ptr_.lock();
        return (p && !p->destroyed()) ? p : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &checked(); }
    T& operator*() const { return checked(); }
    void reset() { ptr_.reset(); }

    const std::weak_ptr<T>& weak() const { return ptr_; }
    // True when both handles point at the same target (empty handles compare equal).
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    T& checked() const {
        T* p = get();
        if (!p) throw EmptyHandleError("call through an empty handle");
        return *p;
    }
    std::weak_ptr<T> ptr_;
};

}  // namespace gb
