/*
 * Converts between C++ values and Boost.JSON values by choosing a branch at compile time from the
 * type. ToJson() and FromJson() call themselves for optionals, vector items and record members, so
 * nested records need no code of their own; Serialize() and Parse() add the step to and from text.
 * Reading is strict about the kind of each value, and its errors gain a path on the way out
 * through the nested calls. A type that no branch takes stops the build at a static_assert.
 */
#pragma once

// Maps described records (BOOST_DESCRIBE_STRUCT) to JSON and back.
// Members are written in declaration order, base records first. Reading ignores unknown members
// and leaves missing (or null) members at their default. 64-bit integers never pass through a
// double. Enumerations travel as their integer value.

#include "json/JsonError.h"

#include <boost/describe.hpp>
#include <boost/json.hpp>
#include <boost/mp11.hpp>

#include <charconv>
#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Quillane {

namespace JsonDetail {

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
constexpr bool IsDescribed = boost::describe::has_describe_members<T>::value && !std::is_union_v<T>;

// Only public members are listed, inherited ones included, so a private member is neither written
// nor read.
template <class T>
using Members =
    boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

// A float is written with its shortest decimal form (0.7f gives 0.7, not 0.699999988079071).
inline double FloatForJson(float value) {
    char buffer[32];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double result = value;
    // Parsing the shortest float text as a double yields the double nearest to that decimal, which
    // then prints just as short.
    std::from_chars(buffer, written.ptr, result);
    return result;
}

// Compares the number with the limits of T before narrowing it, so nothing wraps: 300 read as
// uint8_t throws instead of becoming 44.
template <std::integral T> T ReadInteger(const boost::json::value& json) {
    if (json.is_int64()) {
        const std::int64_t v = json.get_int64();
        if constexpr (std::is_signed_v<T>) {
            if (v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max())
                return static_cast<T>(v);
        } else if (v >= 0 && static_cast<std::uint64_t>(v) <= std::numeric_limits<T>::max()) {
            // The test for v >= 0 has to come before the cast to unsigned: -1 would become
            // 18446744073709551615 and pass as a uint64_t.
            return static_cast<T>(v);
        }
        throw JsonError("integer out of range: " + std::to_string(v));
    }
    // The parser uses this kind for numbers above the int64_t maximum, but ToJson() also uses it
    // for small unsigned values, so a value that never went through text can hold 5 here.
    if (json.is_uint64()) {
        const std::uint64_t v = json.get_uint64();
        if (v <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return static_cast<T>(v);
        throw JsonError("integer out of range: " + std::to_string(v));
    }
    // A whole number written with a fraction or exponent (3.0, 1e3) is accepted when it is exact.
    if (json.is_double()) {
        const double d = json.get_double();
        constexpr double exact = 9007199254740992.0; // 2^53
        // 3.5 fails the trunc test, and 1e3 passes it but is still refused for an int8_t, whose
        // maximum is 127. Above 2^53 a double can no longer hold every integer, so the number may
        // already have been rounded.
        if (std::trunc(d) == d && std::fabs(d) <= exact) {
            // The int64_t maximum rounds up to 2^63 as a double, which does no harm because d is
            // already known to lie within 2^53.
            if (d >= static_cast<double>(std::numeric_limits<T>::min()) &&
                d <= static_cast<double>(std::numeric_limits<T>::max()))
                return static_cast<T>(d);
        }
        throw JsonError("expected an integer, got " + boost::json::serialize(json));
    }
    throw JsonError("expected an integer, got " + boost::json::serialize(json));
}

} // namespace JsonDetail

template <class T> boost::json::value ToJson(const T& value);
template <class T> T FromJson(const boost::json::value& json);

template <class T> boost::json::value ToJson(const T& value) {
    using namespace JsonDetail;
    // bool must be tested first: it is also an integral type and would otherwise be written as 1
    // or 0.
    if constexpr (std::is_same_v<T, bool>) {
        return boost::json::value(value);
    } else if constexpr (std::is_enum_v<T>) {
        return ToJson(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        return boost::json::value(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_integral_v<T>) {
        return boost::json::value(static_cast<std::uint64_t>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        return boost::json::value(FloatForJson(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        return boost::json::value(static_cast<double>(value));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        // Takes whatever converts to a string_view, such as std::string or a character pointer,
        // whereas FromJson() reads text only into std::string.
        return boost::json::value(boost::json::string(std::string_view(value)));
    } else if constexpr (IsOptional<T>::value) {
        // An absent text is an empty string on the wire; other absent values are null.
        if (value) return ToJson(*value);
        // Reading this back gives an optional that holds an empty string, so the difference
        // between absent and empty text is lost on a round trip.
        if constexpr (std::is_same_v<typename T::value_type, std::string>) return boost::json::string();
        return nullptr;
    } else if constexpr (IsVector<T>::value) {
        boost::json::array array;
        array.reserve(value.size());
        for (const auto& item : value)
            array.push_back(ToJson(item));
        return array;
    } else {
        static_assert(IsDescribed<T>, "ToJson needs a described record (BOOST_DESCRIBE_STRUCT)");
        boost::json::object object;
        // Each descriptor carries the member's name and pointer; the name becomes the JSON key, so
        // renaming a C++ member changes the format.
        boost::mp11::mp_for_each<Members<T>>(
            [&](auto member) { object.emplace(member.name, ToJson(value.*member.pointer)); });
        return object;
    }
}

template <class T> T FromJson(const boost::json::value& json) {
    using namespace JsonDetail;
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_bool()) throw JsonError("expected true or false, got " + boost::json::serialize(json));
        return json.get_bool();
    } else if constexpr (std::is_enum_v<T>) {
        // Only the range of the underlying type is checked; a number that matches no enumerator is
        // cast as it is.
        return static_cast<T>(ReadInteger<std::underlying_type_t<T>>(json));
    } else if constexpr (std::is_integral_v<T>) {
        return ReadInteger<T>(json);
    } else if constexpr (std::is_floating_point_v<T>) {
        // All three kinds are accepted because a whole number such as 1 is parsed as an integer
        // even when the field is a double.
        if (json.is_double()) return static_cast<T>(json.get_double());
        if (json.is_int64()) return static_cast<T>(json.get_int64());
        if (json.is_uint64()) return static_cast<T>(json.get_uint64());
        throw JsonError("expected a number, got " + boost::json::serialize(json));
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) throw JsonError("expected a string, got " + boost::json::serialize(json));
        return std::string(json.get_string());
    } else if constexpr (IsOptional<T>::value) {
        // Record members that are null never get here, as the record branch skips them; this
        // serves array items and a null at the top.
        if (json.is_null()) return std::nullopt;
        return FromJson<typename T::value_type>(json);
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) throw JsonError("expected an array, got " + boost::json::serialize(json));
        T result;
        result.reserve(json.get_array().size());
        std::size_t index = 0;
        for (const auto& item : json.get_array()) {
            try {
                result.push_back(FromJson<typename T::value_type>(item));
            } catch (const JsonError& error) {
                // Adds the 0-based position in front of the inner message, so a bad third item
                // reads "[2]: expected an integer, got true".
                throw JsonError("[" + std::to_string(index) + "]: " + error.what());
            }
            ++index;
        }
        return result;
    } else {
        static_assert(IsDescribed<T>, "FromJson needs a described record (BOOST_DESCRIBE_STRUCT)");
        if (!json.is_object()) throw JsonError("expected an object, got " + boost::json::serialize(json));
        const auto& object = json.get_object();
        // Value-initialised so that the record's own member initialisers supply the values of
        // members missing from the JSON.
        T result{};
        boost::mp11::mp_for_each<Members<T>>([&](auto member) {
            const auto* found = object.if_contains(member.name);
            // Null counts as missing, so it can't clear a member whose default is not empty.
            if (!found || found->is_null()) return;
            using Field = std::remove_cvref_t<decltype(result.*member.pointer)>;
            try {
                result.*member.pointer = FromJson<Field>(*found);
            } catch (const JsonError& error) {
                // Each level puts its name in front, so the path reads from the outside in, as in
                // "items: [1]: id: expected an integer, got true".
                throw JsonError(std::string(member.name) + ": " + error.what());
            }
        });
        return result;
    }
}

// The compact JSON text of a record.
template <class T> std::string Serialize(const T& value) {
    return boost::json::serialize(ToJson(value));
}

// Reads a record from JSON text; throws JsonError on invalid JSON or a value of the wrong shape.
template <class T> T Parse(std::string_view text) {
    boost::system::error_code error;
    // This overload reports bad syntax through the error code; the whole text must be one JSON
    // value, and anything but whitespace after it is an error.
    boost::json::value json = boost::json::parse(text, error);
    if (error) throw JsonError("invalid JSON: " + error.message());
    return FromJson<T>(json);
}

} // namespace Quillane
