#pragma once
// The inventory checksum that the client and the game server both compute over an owned
// inventory, so a login can tell whether the device's cached copy is still the server's. The
// constants are shared configuration: the stand-in server includes this header, and a server
// that uses other values answers every check with a mismatch (the inventory is then downloaded,
// never wrongly taken from the cache).
//
// Each record adds one term; the sum is reduced modulo N after every record, so it stays below N
// and the products (at most 65535^3, formed in 64 bits) never overflow. The result does not
// depend on the order of the records, and an empty inventory gives 0. Only the low 16 bits of a
// field count, so the checksum collides easily: it says "probably the same", never more.
//
// Header-only and free of the game, on purpose.

#include <cstdint>
#include <string_view>

namespace InventoryChecksum {

inline constexpr std::uint16_t M = 0x5A3C;     // the XOR mask
inline constexpr std::uint16_t F_yes = 0x0007;  // the multiplier of a favourite wear
inline constexpr std::uint16_t F_no = 0x0003;   // the multiplier of any other wear
inline constexpr std::int64_t N = 2147483629;   // the modulus, a prime below 2^31

// The low 16 bits of x taken as an unsigned number; a negative count keeps its two's-complement
// bits, as the server's does.
constexpr std::int64_t Lo(std::int64_t x) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(x) & 0xFFFFu);
}
constexpr std::int64_t Masked(std::int64_t x) {
    return Lo(x) ^ M;
}

// Exactly "Y" counts as a favourite; "y" does not.
constexpr std::int64_t WearTerm(std::int64_t wear_id, std::int64_t cnt,
                                std::string_view favorite_yn) {
    const std::int64_t f = favorite_yn == "Y" ? F_yes : F_no;
    return f * Masked(wear_id) * Masked(cnt);
}
constexpr std::int64_t ItemTerm(std::int64_t item_id, std::int64_t cnt) {
    return Masked(cnt) * Masked(item_id);
}
// The card's unique id, not its table id, and its level.
constexpr std::int64_t SkillCardTerm(std::uint64_t id, std::int64_t level) {
    return Masked(static_cast<std::int64_t>(id & 0xFFFFu)) * Masked(level);
}

constexpr std::int64_t Add(std::int64_t sum, std::int64_t term) {
    return (sum + term) % N;
}

}  // namespace InventoryChecksum
