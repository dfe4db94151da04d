#pragma once

#include "progression/EAnswerType.h"

#include <boost/describe.hpp>
#include <string>

namespace Quillane {

// One writing a memory card shows: a grapheme and how it is written.
struct AnswerData {
    std::string Text;
    EAnswerType Type = EAnswerType::LowerCase;
};
BOOST_DESCRIBE_STRUCT(AnswerData, (), (Text, Type))

} // namespace Quillane
