#pragma once

// A reference to a COM object, owned by one value and given back (Release) once as it goes,
// whatever ends its scope. A copy takes a reference of its own (AddRef); a move hands the
// reference over and leaves the source empty.

#include <unknwn.h>

#include <utility>

namespace vrel::win32 {

template <typename Interface>
class ComPointer {
  public:
    ComPointer() noexcept = default;
    ComPointer(const ComPointer& other) noexcept : object_(other.object_) {
        if (object_ != nullptr)
            object_->AddRef();
    }
    ComPointer(ComPointer&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    // By value: a copy or a move made first, so that assigning a pointer to itself keeps its
    // reference.
    ComPointer& operator=(ComPointer other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~ComPointer() { reset(); }

    // Takes over a reference that the caller holds, such as a new object's own: no AddRef.
    static ComPointer adopt(Interface* object) noexcept {
        ComPointer owner;
        owner.object_ = object;
        return owner;
    }

    Interface* get() const noexcept { return object_; }
    Interface* operator->() const noexcept { return object_; }
    explicit operator bool() const noexcept { return object_ != nullptr; }

    // Gives the reference back now; empty after.
    void reset() noexcept {
        if (Interface* object = std::exchange(object_, nullptr))
            object->Release();
    }
    // Hands the reference to the caller, who must give it back; empty after.
    [[nodiscard]] Interface* detach() noexcept { return std::exchange(object_, nullptr); }

    // For an out-parameter that receives a new reference: the one held is given back first.
    Interface** put() noexcept {
        reset();
        return &object_;
    }
    // The same, for the functions that take any interface as void** with the interface's id.
    void** putVoid() noexcept { return reinterpret_cast<void**>(put()); }

  private:
    Interface* object_ = nullptr;
};

}  // namespace vrel::win32
