// The 16-bit handle table of the window system: every USER and GDI object the
// program can name (windows, menus, DCs, brushes, fonts, accelerators, icons,
// cursors, tasks) gets a nonzero 16-bit value here. Values are handed out in
// order and reused only after the table has wrapped, so a stale handle rarely
// names a new object.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "vlplatform/windows.h"

namespace vlp {

// Foreign: a handle held for a window of another window system (foreign.h).
enum class ObjectKind : std::uint8_t { Window, Menu, Dc, Brush, Font, Accel, Icon, Cursor, Task, Foreign };

struct UserObject {
    virtual ~UserObject() = default;
    ObjectKind kind;
    WORD handle = 0;
    explicit UserObject(ObjectKind k) : kind(k) {}
};

class HandleTable {
public:
    // Takes ownership; returns 0 only when all 16-bit values are in use.
    WORD Add(std::unique_ptr<UserObject> object) {
        for (int tries = 0; tries < 0x8000; ++tries) {
            next_ = WORD(next_ + 2);
            if (next_ < kFirst) next_ = kFirst;
            if (!objects_.count(next_)) {
                object->handle = next_;
                objects_.emplace(next_, std::move(object));
                return next_;
            }
        }
        return 0;
    }
    template <class T>
    T* Get(WORD handle, ObjectKind kind) const {
        auto it = objects_.find(handle);
        if (it == objects_.end() || it->second->kind != kind) return nullptr;
        return static_cast<T*>(it->second.get());
    }
    UserObject* Any(WORD handle) const {
        auto it = objects_.find(handle);
        return it == objects_.end() ? nullptr : it->second.get();
    }
    void Remove(WORD handle) { objects_.erase(handle); }
    // Frees the handle but hands the object back, for callers that may still
    // hold a pointer to it on the stack.
    std::unique_ptr<UserObject> Detach(WORD handle) {
        auto it = objects_.find(handle);
        if (it == objects_.end()) return nullptr;
        auto object = std::move(it->second);
        objects_.erase(it);
        return object;
    }

private:
    static constexpr WORD kFirst = 0x0400;
    WORD next_ = kFirst - 2;
    std::unordered_map<WORD, std::unique_ptr<UserObject>> objects_;
};

}  // namespace vlp
