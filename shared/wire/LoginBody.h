/*
 * Holds the credentials that request bodies inherit; derived descriptions name this base instead
 * of repeating its members.
 */
#pragma once

#include <boost/describe.hpp>

#include <optional>
#include <string>

namespace QuillaneAPI {

// The credentials; base of most request bodies.
struct LoginBody {
    std::string login;
    std::string password;
    std::string connectionKey;
    std::string qrData;

    // Declaring the constructor below suppresses the implicit default one, which derived bodies
    // need.
    LoginBody() = default;
    LoginBody(std::string login, std::string password, std::string connectionKey,
              std::optional<std::string> qrData);
};
BOOST_DESCRIBE_STRUCT(LoginBody, (), (login, password, connectionKey, qrData))

} // namespace QuillaneAPI
