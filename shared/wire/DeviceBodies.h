#pragma once

#include "wire/LoginBody.h"

#include <string>

namespace QuillaneAPI {

// Registers the device the account signs in from.
struct DeviceBody : LoginBody {
    std::string uuid;
    std::string model;
    std::string os;
    std::string type;
    std::string name;
    std::string systemFamily;
};
BOOST_DESCRIBE_STRUCT(DeviceBody, (LoginBody), (uuid, model, os, type, name, systemFamily))

// Links an already registered device to the account.
struct LinkDeviceBody : LoginBody {
    std::string uuid;
};
BOOST_DESCRIBE_STRUCT(LinkDeviceBody, (LoginBody), (uuid))

} // namespace QuillaneAPI
