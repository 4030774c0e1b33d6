// A table of 16-bit handles to owned objects. Values are handed out in
// steps over [first, last] and reused only after the whole range went round,
// so a stale handle rarely names a new object.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

namespace vlp {

template <typename T>
class KernelHandles {
public:
    KernelHandles(std::uint16_t first, std::uint16_t last, std::uint16_t step)
        : first_(first), last_(last), step_(step), next_(first) {}

    // 0 when every value is taken.
    std::uint16_t Add(std::unique_ptr<T> object) {
        const std::size_t capacity = (std::size_t(last_) - first_) / step_ + 1;
        if (objects_.size() >= capacity) return 0;
        while (objects_.count(next_)) Advance();
        const std::uint16_t handle = next_;
        Advance();
        objects_.emplace(handle, std::move(object));
        return handle;
    }

    T* Find(std::uint16_t handle) const {
        const auto it = objects_.find(handle);
        return it == objects_.end() ? nullptr : it->second.get();
    }

    bool Remove(std::uint16_t handle) { return objects_.erase(handle) != 0; }

    template <typename F>
    void ForEach(F&& f) const {
        for (const auto& [handle, object] : objects_) f(handle, *object);
    }

    std::size_t Size() const { return objects_.size(); }

private:
    void Advance() {
        if (std::uint32_t(next_) + step_ > last_) next_ = first_;
        else next_ = std::uint16_t(next_ + step_);
    }

    std::uint16_t first_, last_, step_, next_;
    std::map<std::uint16_t, std::unique_ptr<T>> objects_;
};

}  // namespace vlp
