/*
 * Builds the credentials by moving the by-value arguments into place; an absent qrData is stored
 * as an empty string.
 */
#include "wire/LoginBody.h"

#include <utility>

namespace QuillaneAPI {

LoginBody::LoginBody(std::string login, std::string password, std::string connectionKey,
                     std::optional<std::string> qrData)
    : login(std::move(login)), password(std::move(password)), connectionKey(std::move(connectionKey)),
      qrData(std::move(qrData).value_or(std::string())) {
}

} // namespace QuillaneAPI
