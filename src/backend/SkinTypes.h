#pragma once

#include <compare>
#include <cstdint>

namespace Quillane {

// The avatar's body slots.
enum class ESkinItemTarget : std::int32_t { Head = 0, Body = 1, Hands = 2, Legs = 3, Tail = 4, COUNT = 5 };

// The costume sets.
enum class ESkinSetType : std::int32_t {
    Default = 0,
    PussInBoots = 1,
    BabaYaga = 2,
    Bear = 3,
    Aladdin = 4,
    Hansel = 5,
    Thumbelina = 6,
    Student = 7,
    Christmas = 8,
    Bear2 = 9,
    Aladdin2 = 10,
    Aladdin3 = 11,
    Thumbelina2 = 12,
    COUNT = 13
};

// One costume piece: a set worn on a slot. Two tuples name the same piece when both fields are equal.
struct SkinTuple {
    ESkinSetType skinSetType = ESkinSetType::Default;
    ESkinItemTarget skinItemTarget = ESkinItemTarget::Body;

    friend auto operator<=>(const SkinTuple&, const SkinTuple&) = default;
};

} // namespace Quillane
