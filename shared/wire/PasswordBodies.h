#pragma once

#include <boost/describe.hpp>

#include <string>

namespace QuillaneAPI {

// Step 1 of a forgotten password: mail a short-lived code to the account.
struct ForgotPasswordBody {
    std::string login;
};
BOOST_DESCRIBE_STRUCT(ForgotPasswordBody, (), (login))

// Step 2: the code received by mail and the new password.
struct ResetPasswordBody {
    std::string login;
    std::string token;
    std::string password;
};
BOOST_DESCRIBE_STRUCT(ResetPasswordBody, (), (login, token, password))

} // namespace QuillaneAPI
