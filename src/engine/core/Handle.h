// A reference that knows when its object is gone. Parents own their children; everything else that
// remembers a node (a cell, a queue, a slot, a callback) keeps a Handle.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace hexwick {

/// Base of everything a Handle can point at.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    /// True once the object has been removed, though its memory may last to the end of the step.
    bool isGone() const { return !*alive; }

protected:
    Tracked() = default;
    ~Tracked() { markGone(); }

    void markGone() { *alive = false; }

private:
    template <class T>
    friend class Handle;

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

[[noreturn]] void throwEmptyHandle();

/// Reads as a `T*` that turns null by itself.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : object(&target), alive(static_cast<const Tracked&>(target).alive) {}
    Handle(T* target) : Handle(target ? Handle(*target) : Handle()) {}

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
        Handle(const Handle<Derived>& other)
        : Handle(static_cast<T*>(other.get())) {}

    T* get() const { return alive && *alive ? object : nullptr; }
    operator T*() const { return get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!get()) throwEmptyHandle();
        return object;
    }

private:
    T* object = nullptr;
    std::shared_ptr<const bool> alive;
};

}  // namespace hexwick
