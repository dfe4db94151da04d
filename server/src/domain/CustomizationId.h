#pragma once

#include <cstdint>
#include <optional>

namespace Quillane::Server {

// A costume piece: which costume set, on which body slot.
struct SkinPiece {
    int32_t set = 0;
    int32_t slot = 0;

    auto operator<=>(const SkinPiece&) const = default;
};

// The single number that names a costume piece on the wire: 1000000 + set x 100 + slot.
class CustomizationId {
public:
    static constexpr uint32_t BASE = 1000000;
    static constexpr int32_t SET_COUNT = 13;
    static constexpr int32_t SLOT_COUNT = 5;
    // Default, PussInBoots and Christmas: every profile owns them from the start.
    static constexpr int32_t DEFAULT_SETS[] = {0, 1, 8};

    static bool IsValid(SkinPiece piece) {
        return piece.set >= 0 && piece.set < SET_COUNT && piece.slot >= 0 && piece.slot < SLOT_COUNT;
    }
    static bool IsDefault(SkinPiece piece) {
        for (int32_t set : DEFAULT_SETS)
            if (piece.set == set) return true;
        return false;
    }
    static uint32_t Encode(SkinPiece piece) {
        return BASE + static_cast<uint32_t>(piece.set) * 100 + static_cast<uint32_t>(piece.slot);
    }
    static std::optional<SkinPiece> Decode(uint32_t id) {
        if (id < BASE) return std::nullopt;
        SkinPiece piece{static_cast<int32_t>((id - BASE) / 100), static_cast<int32_t>((id - BASE) % 100)};
        if (!IsValid(piece)) return std::nullopt;
        return piece;
    }
};

} // namespace Quillane::Server
