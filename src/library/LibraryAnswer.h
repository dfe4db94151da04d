#pragma once

#include "json/JsonMapper.h"

#include <boost/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Quillane {

// Reads a library answer by its shape (the answer of one object, or a bare array read as the list
// record's member `listMember`).
class LibraryAnswer {
public:
    // The service said no: an object with a non-empty `error`.
    struct Refused : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // Throws Refused, or JsonError / boost::system::system_error for an answer of another shape.
    template <class T> static T Read(std::string_view text, std::optional<std::string_view> listMember) {
        boost::json::value answer = boost::json::parse(text);
        if (const boost::json::object* object = answer.if_object()) {
            if (const boost::json::value* error = object->if_contains("error");
                error && error->is_string() && !error->as_string().empty())
                throw Refused(std::string(error->as_string()));
        }
        if (!listMember) {
            if (!answer.is_object()) throw JsonError("the answer is not an object");
            return FromJson<T>(answer);
        }
        if (!answer.is_array()) throw JsonError("the answer is not a list");
        boost::json::object wrapped;
        wrapped[*listMember] = std::move(answer);
        return FromJson<T>(wrapped);
    }
};

} // namespace Quillane
