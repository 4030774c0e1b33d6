// The flat hash table under the host-name index and the attribute cache:
// against a std::map over long runs of puts and erases, with keys made to
// collide, since a slot pulled back wrongly loses an entry only later.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>

#include "dos/flat_table.h"

namespace {

struct Slot {
    std::uint32_t key = 0;
    std::uint32_t value = 0;
    bool used = false;
};

// Few distinct hashes: long runs of neighbours, which wrap around the end.
struct Crowded {
    using Slot = ::Slot;
    static bool Used(const Slot& s) { return s.used; }
    static std::uint64_t Hash(std::uint32_t key) { return vlp::dosfs::MixHash(key % 7); }
    static std::uint64_t Hash(const Slot& s) { return Hash(s.key); }
    static bool Holds(const Slot& s, std::uint32_t key) { return s.key == key; }
};

struct Spread : Crowded {
    static std::uint64_t Hash(std::uint32_t key) { return vlp::dosfs::MixHash(key); }
    static std::uint64_t Hash(const Slot& s) { return Hash(s.key); }
};

template <typename Traits>
void AgreesWithMap(std::uint32_t keys, int steps) {
    vlp::dosfs::FlatTable<Traits> table;
    std::map<std::uint32_t, std::uint32_t> model;
    std::mt19937 random(12345);
    for (int step = 0; step < steps; ++step) {
        const std::uint32_t key = random() % keys;
        if (random() % 3 == 0) {
            table.Erase(key);
            model.erase(key);
        } else {
            const std::uint32_t value = random();
            table.Put(key, Slot{key, value, true});
            model[key] = value;
        }
        if (step % 97 == 0 || step == steps - 1) {
            ASSERT_EQ(table.Size(), model.size()) << "step " << step;
            for (std::uint32_t k = 0; k < keys; ++k) {
                const Slot* s = table.Find(k);
                const auto it = model.find(k);
                ASSERT_EQ(s != nullptr, it != model.end()) << "key " << k << " step " << step;
                if (s) {
                    ASSERT_EQ(s->value, it->second) << "key " << k;
                }
            }
        }
    }
}

TEST(FlatTable, AgreesWithAMapThroughPutsAndErases) {
    AgreesWithMap<Crowded>(300, 20000);
    AgreesWithMap<Spread>(3000, 60000);
}

TEST(FlatTable, ReserveKeepsWhatIsHeldAndClearEmpties) {
    vlp::dosfs::FlatTable<Spread> table;
    for (std::uint32_t k = 0; k < 100; ++k) table.Put(k, Slot{k, k * 2, true});
    table.Reserve(100000);
    ASSERT_EQ(table.Size(), 100u);
    for (std::uint32_t k = 0; k < 100; ++k) {
        ASSERT_NE(table.Find(k), nullptr);
        EXPECT_EQ(table.Find(k)->value, k * 2);
    }
    EXPECT_EQ(table.Find(100u), nullptr);
    table.Clear();
    EXPECT_EQ(table.Size(), 0u);
    EXPECT_EQ(table.Find(5u), nullptr);
    table.Erase(5u);  // on an empty table: nothing
    table.Put(5u, Slot{5, 1, true});
    EXPECT_EQ(table.Find(5u)->value, 1u);
}

}  // namespace
