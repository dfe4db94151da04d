#pragma once

#include <boost/describe.hpp>

#include <string>

// These two records live outside QuillaneAPI on the wire protocol's own terms.

// Trades the current connection key for a new one.
struct RefreshConnectionKeyBody {
    std::string login;
    std::string connectionKey;
};
BOOST_DESCRIBE_STRUCT(RefreshConnectionKeyBody, (), (login, connectionKey))

struct RefreshConnectionKeyResultBody {
    std::string connectionKey;
};
BOOST_DESCRIBE_STRUCT(RefreshConnectionKeyResultBody, (), (connectionKey))
