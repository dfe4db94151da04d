// Rebuilds the levels each phoneme group lists from the level records of a content tree.

#include "platform/io/Resources.h"
#include "progression/PhonemesGroupsList.h"
#include "json/JsonMapper.h"

#include <boost/json.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

namespace {

// The layout of the content's JSON files: one member or element a line, one space per level.
void Pretty(std::ostream& out, const boost::json::value& value, int depth) {
    // The caller has already placed the cursor, so a value writes no indent before itself and no
    // newline after. At depth 0 members get one space and the closing bracket none; each nested
    // call adds one space to both.
    const std::string indent(static_cast<std::size_t>(depth) + 1, ' ');
    const std::string closing(static_cast<std::size_t>(depth), ' ');
    if (value.is_object() && !value.get_object().empty()) {
        out << "{\n";
        bool first = true;
        for (const auto& member : value.get_object()) {
            // Serialising the key as a JSON string adds its quotes and escapes. The comma goes
            // before each member but the first, so none trails.
            out << (first ? "" : ",\n") << indent << boost::json::serialize(boost::json::string(member.key()))
                << ": ";
            Pretty(out, member.value(), depth + 1);
            first = false;
        }
        out << "\n" << closing << "}";
    } else if (value.is_array() && !value.get_array().empty()) {
        out << "[\n";
        bool first = true;
        for (const auto& item : value.get_array()) {
            out << (first ? "" : ",\n") << indent;
            Pretty(out, item, depth + 1);
            first = false;
        }
        out << "\n" << closing << "]";
    } else {
        // Scalars, and also empty objects and arrays, which stay on one line as {} or [].
        out << boost::json::serialize(value);
    }
}

} // namespace

int main(int argc, char** argv) {
    using namespace Quillane;
    // Past this test, argc == 3 can only mean --tracing-only, which the loop below relies on.
    if (argc < 2 || argc > 3 || (argc == 3 && std::string(argv[2]) != "--tracing-only")) {
        std::cerr << "usage: phonemegroups CONTENT [--tracing-only]\n";
        return 2;
    }
    const std::filesystem::path root = argv[1];
    const std::filesystem::path file = root / (std::string(PhonemesGroupsList::Path) + ".json");
    // Edited in place: every other member of the file (the groups' graphemes, colours) stays as written.
    boost::json::value json;
    // A file that cannot be opened reads as empty text, which the parser rejects, so that case
    // ends in the catch as well.
    try {
        std::ifstream in(file);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        json = boost::json::parse(text);
    } catch (const std::exception& error) {
        std::cerr << "phonemegroups: " << file << " unreadable: " << error.what() << "\n";
        return 1;
    }
    auto* items = json.is_object() ? json.get_object().if_contains("m_items") : nullptr;
    if (!items || !items->is_array()) {
        std::cerr << "phonemegroups: " << file << " has no m_items list\n";
        return 1;
    }
    Resources::SetRoot(root);
    for (boost::json::value& item : items->get_array()) {
        // A typed working copy of the item. Only its m_levels goes back into the JSON, so changes
        // to other fields of the group are not saved.
        PhonemesGroup group = FromJson<PhonemesGroup>(item);
        if (argc == 3)
            group.RefreshWritingLetterLevels();
        else
            group.RefreshAllLevels();
        item.as_object()["m_levels"] = ToJson(group.m_levels);
        std::cout << "group " << group.m_index << ": " << group.m_levels.size() << " levels\n";
    }
    // Opening truncates the file, so it waits until the groups are refreshed: an exception in the
    // loop leaves the old content in place.
    std::ofstream out(file);
    Pretty(out, json, 0);
    out << "\n";
    return out ? 0 : 1;
}
