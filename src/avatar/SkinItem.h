#pragma once

#include "avatar/TerrierMenuItem.h"
#include "backend/SkinTypes.h"

#include <boost/describe.hpp>

#include <string>

namespace Quillane {

// One costume piece. Its kind gives its slot; each of its pictures (resource paths) dresses the
// skeleton slot named like the picture's file, replacing the attachment of that name. A picture is
// taken from the character's own folder when it has one there (<material>/<path>), else as it is.
struct SkinItem : TerrierMenuItem {
    ESkinItemTarget Target() const { return _target; }

    // Puts the piece on the current avatar and saves it on the profile (nothing without an avatar).
    void Apply() const;
    void ApplyToAvatar() const { Apply(); }

protected:
    explicit SkinItem(ESkinItemTarget target) : _target(target) {}

private:
    ESkinItemTarget _target;
};
BOOST_DESCRIBE_STRUCT(SkinItem, (TerrierMenuItem), ())

struct SkinItemHead : SkinItem {
    SkinItemHead() : SkinItem(ESkinItemTarget::Head) {}
    std::string hatFront;
    std::string hatBack;
    std::string hatBack2; // optional
};
BOOST_DESCRIBE_STRUCT(SkinItemHead, (SkinItem), (hatFront, hatBack, hatBack2))

struct SkinItemBody : SkinItem {
    SkinItemBody() : SkinItem(ESkinItemTarget::Body) {}
    std::string body;
    std::string plumpBody; // worn by plump characters
    std::string leftArm;
    std::string rightArm;
    std::string leftForeArm;
    std::string rightForeArm;
};
BOOST_DESCRIBE_STRUCT(SkinItemBody, (SkinItem),
                      (body, plumpBody, leftArm, rightArm, leftForeArm, rightForeArm))

struct SkinItemHands : SkinItem {
    SkinItemHands() : SkinItem(ESkinItemTarget::Hands) {}
    std::string leftHand;
    std::string leftHandObject;
    std::string rightHand;
    std::string rightHandObject;
};
BOOST_DESCRIBE_STRUCT(SkinItemHands, (SkinItem), (leftHand, leftHandObject, rightHand, rightHandObject))

struct SkinItemLegs : SkinItem {
    SkinItemLegs() : SkinItem(ESkinItemTarget::Legs) {}
    std::string leftThigh;
    std::string leftCalf;
    std::string leftFoot;
    std::string rightThigh;
    std::string rightCalf;
    std::string rightFoot;
};
BOOST_DESCRIBE_STRUCT(SkinItemLegs, (SkinItem),
                      (leftThigh, leftCalf, leftFoot, rightThigh, rightCalf, rightFoot))

struct SkinItemTail : SkinItem {
    SkinItemTail() : SkinItem(ESkinItemTarget::Tail) {}
    std::string tail;
    bool showDefaultTail = true;      // the character's own tail
    bool showAlternativeTail = false; // the character's short tail
};
BOOST_DESCRIBE_STRUCT(SkinItemTail, (SkinItem), (tail, showDefaultTail, showAlternativeTail))

} // namespace Quillane
