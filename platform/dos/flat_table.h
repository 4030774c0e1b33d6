// A hash table of small slots in one array, for the tables that hold an
// entry per name of a big directory: no node, no heap block and no stored
// hash per entry. Open addressing with linear probing; a slot that goes
// pulls the ones after it back, so that no search stops short. It is at most
// three quarters full and grows by half (or to a size asked for), so that
// once grown it stays at least half full.
//
// Traits give the slot type, whether a slot is used (a value-made Slot is
// free), the hash of a slot and of a key, and whether a slot holds a key.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace vlp::dosfs {

template <typename Traits>
class FlatTable {
public:
    using Slot = typename Traits::Slot;

    std::size_t Size() const { return size_; }

    void Clear() {
        slots_.clear();
        slots_.shrink_to_fit();
        size_ = 0;
    }

    // Room for `count` more slots without growing: by half at least, and
    // for a known number (a listing's) just that.
    void Reserve(std::size_t count) {
        const std::size_t needed = size_ + count;
        if (needed * 4 <= slots_.size() * 3) return;
        Rehash(std::max<std::size_t>({16, slots_.size() + slots_.size() / 2, needed * 4 / 3 + 1}));
    }

    template <typename Key>
    const Slot* Find(const Key& key) const {
        if (slots_.empty()) return nullptr;
        const Slot& s = slots_[IndexOf(key)];
        return Traits::Used(s) ? &s : nullptr;
    }

    // Puts `slot` in, in place of the one with its key.
    template <typename Key>
    void Put(const Key& key, const Slot& slot) {
        Reserve(1);
        Slot& s = slots_[IndexOf(key)];
        if (!Traits::Used(s)) ++size_;
        s = slot;
    }

    template <typename Key>
    void Erase(const Key& key) {
        if (slots_.empty()) return;
        std::size_t gap = IndexOf(key);
        if (!Traits::Used(slots_[gap])) return;
        for (std::size_t next = Step(gap); Traits::Used(slots_[next]); next = Step(next)) {
            const std::size_t home = Home(Traits::Hash(slots_[next]));
            // An entry whose home lies cyclically in (gap, next] stays.
            const bool stays = gap <= next ? (home > gap && home <= next) : (home > gap || home <= next);
            if (!stays) {
                slots_[gap] = slots_[next];
                gap = next;
            }
        }
        slots_[gap] = Slot{};
        --size_;
    }

private:
    std::size_t Home(std::uint64_t hash) const {
        return std::size_t((static_cast<unsigned __int128>(hash) * slots_.size()) >> 64);
    }
    std::size_t Step(std::size_t i) const { return i + 1 == slots_.size() ? 0 : i + 1; }

    // Where `key` is, or the free slot it would take.
    template <typename Key>
    std::size_t IndexOf(const Key& key) const {
        std::size_t i = Home(Traits::Hash(key));
        while (Traits::Used(slots_[i]) && !Traits::Holds(slots_[i], key)) i = Step(i);
        return i;
    }

    void Rehash(std::size_t capacity) {
        std::vector<Slot> old(capacity);
        old.swap(slots_);
        for (const Slot& s : old) {
            if (!Traits::Used(s)) continue;
            std::size_t i = Home(Traits::Hash(s));
            while (Traits::Used(slots_[i])) i = Step(i);
            slots_[i] = s;
        }
    }

    std::vector<Slot> slots_;
    std::size_t size_ = 0;
};

// A 64-bit mix, so that the high bits Home uses depend on every input bit.
inline std::uint64_t MixHash(std::uint64_t x) {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdull;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ull;
    x ^= x >> 33;
    return x;
}

// The hash of a name for these tables: eight bytes at a time, then MixHash.
// Names are short, so this costs a fraction of a general string hash.
inline std::uint64_t HashName(std::string_view name) {
    std::uint64_t h = 0x9e3779b97f4a7c15ull * (name.size() + 1);
    const char* p = name.data();
    std::size_t n = name.size();
    for (; n >= 8; p += 8, n -= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        h = (h ^ word) * 0xff51afd7ed558ccdull;
        h ^= h >> 32;
    }
    std::uint64_t tail = 0;
    for (std::size_t i = 0; i < n; ++i) tail |= std::uint64_t(static_cast<unsigned char>(p[i])) << (8 * i);
    return MixHash(h ^ tail);
}

}  // namespace vlp::dosfs
