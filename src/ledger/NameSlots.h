#pragma once
// Open addressing over names kept elsewhere, by a hash of their bytes. Each
// slot holds a number its owner gives a name (0 marks a free slot) beside
// the name's hash, so that a probe reads a name only when the hashes agree.
// At most half the slots are taken, so a probe soon meets a free one. For
// many names the table is far larger than the cache and each name costs a
// miss: filled with the hashes worked out first, the slot a few names ahead
// is fetched while this one is placed, so the misses overlap.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace ledger {

class NameSlots {
public:
    struct Slot {
        std::int32_t Value = 0;
        std::uint32_t Hash = 0;
    };
    // How far ahead a fill fetches slots.
    static constexpr std::size_t kAhead = 16;

    static std::uint32_t HashOf(std::string_view name) {
        return static_cast<std::uint32_t>(std::hash<std::string_view>{}(name));
    }

    // Every slot free, room made for that many names.
    void Reset(std::size_t names) {
        std::size_t count = 16;
        while (count < 2 * names) count *= 2;
        slots_.assign(count, Slot{});
    }
    bool HasRoomFor(std::size_t names) const { return 2 * names <= slots_.size(); }

    // The slot of the name, or the free one where it would go; `nameOf`
    // gives the name a taken slot's value stands for.
    template <class NameOf>
    Slot& Find(std::string_view name, std::uint32_t hash, NameOf nameOf) {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            Slot& at = slots_[slot];
            if (at.Value == 0 || (at.Hash == hash && nameOf(at.Value) == name)) return at;
        }
    }

    // The slot a probe for the hash starts at, read for a look ahead.
    const Slot& Start(std::uint32_t hash) const { return slots_[hash & (slots_.size() - 1)]; }
    // Fetches the slot of the name kAhead after the k-th of a fill.
    void FetchAhead(const std::vector<std::uint32_t>& hashes, std::size_t k) const {
        if (k + kAhead < hashes.size()) __builtin_prefetch(&Start(hashes[k + kAhead]));
    }

private:
    std::vector<Slot> slots_;
};

}  // namespace ledger
