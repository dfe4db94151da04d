#pragma once

#include "backend/SkinCustomizations.h"

#include <cstdint>

namespace Quillane {

// A profile's avatar: the picture index of the profile picker (Skin), the set worn on each body slot,
// and the character the hub and the burrow draw.
struct AvatarInfo {
    std::int32_t Skin = 0;
    SkinCustomizations Customizations{{ESkinItemTarget::Body, ESkinSetType::Default},
                                      {ESkinItemTarget::Head, ESkinSetType::Default},
                                      {ESkinItemTarget::Legs, ESkinSetType::Default},
                                      {ESkinItemTarget::Hands, ESkinSetType::Default},
                                      {ESkinItemTarget::Tail, ESkinSetType::Default}};
    std::uint32_t CharacterIndex = 0;
};

} // namespace Quillane
