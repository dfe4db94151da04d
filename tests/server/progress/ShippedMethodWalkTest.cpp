// A child who masters every level the server offers, on the real server with the shipped content: the
// server walks the phoneme groups in their order, offers in each group a level of every activity the
// group has, and runs out only when the whole method is mastered.
#include "ProgressServerTest.h"

#include "common/AtomicFile.h"

#include <boost/json.hpp>

#include <map>
#include <set>

using namespace Quillane::Testing;

namespace {

// The group that lists each level first, and the activities each group has.
struct ShippedGroups {
    std::map<std::pair<int32_t, int32_t>, size_t> groupOf;
    std::vector<std::set<int32_t>> types;
};

ShippedGroups ReadShippedGroups() {
    const auto text = Quillane::Tools::AtomicFile::Read(std::string(QUILLANE_TEST_CONTENT_DIR) +
                                                        "/GameData/PhonemesGroupsList.json");
    const boost::json::value list = boost::json::parse(text);
    ShippedGroups groups;
    for (const auto& item : list.at("m_items").as_array()) {
        groups.types.emplace_back();
        for (const auto& level : item.at("m_levels").as_array()) {
            const auto type = static_cast<int32_t>(level.at("m_levelType").as_int64());
            const auto id = static_cast<int32_t>(level.at("m_levelIndex").as_int64());
            groups.groupOf.emplace(std::pair{type, id}, groups.types.size() - 1);
            groups.types.back().insert(type);
        }
    }
    return groups;
}

TEST(ShippedMethodWalk, AChildMasteringEveryLevelGoesThroughEveryGroupInOrderAndEveryActivityOfEach) {
    ServerProcess::Options options;
    options.dev = true;
    options.extraArguments = {"--content", QUILLANE_TEST_CONTENT_DIR};
    ServerProcess server(options);
    ApiClient api(server.Port());
    const ShippedGroups groups = ReadShippedGroups();
    ASSERT_EQ(groups.types.size(), 12u);

    const Family family = NewFamily(api);
    std::vector<std::set<int32_t>> offered(groups.types.size());
    size_t lastGroup = 0;
    bool first = true;
    // Each level is mastered at once; a school year's method is far fewer plays than this bound.
    for (int play = 0; play < 1000; ++play) {
        const auto next = NextLevel(api, family, first);
        first = false;
        if (next.type == -1) break;
        ASSERT_NE(next.index, -1) << "type " << next.type << " has no level left in the current group";
        const auto group = groups.groupOf.find({next.type, next.index});
        ASSERT_NE(group, groups.groupOf.end()) << next.type << ":" << next.index << " is in no group";
        EXPECT_GE(group->second, lastGroup)
            << "went back to an earlier group with " << next.type << ":" << next.index;
        lastGroup = group->second;
        offered[group->second].insert(next.type);
        const auto ended =
            EndLevel(api, family, StartLevel(api, family, next.type, next.index), {.duration = 20});
        ASSERT_EQ(ended.status, 200) << ended.result.error;
    }
    EXPECT_EQ(NextLevel(api, family, false).type, -1) << "the method is mastered: nothing left to choose";

    // Paint and stories are never chosen: they do not count for mastery.
    const std::set<int32_t> chosen = {0, 1, 2, 3, 5, 7};
    for (size_t g = 0; g < groups.types.size(); ++g) {
        std::set<int32_t> expected;
        for (int32_t type : groups.types[g])
            if (chosen.count(type)) expected.insert(type);
        EXPECT_EQ(offered[g], expected) << "group " << g;
        // Every group trains its letters, shapes and syllables; from the first consonants on, words too.
        for (int32_t type : {0, 1, 3})
            EXPECT_TRUE(offered[g].count(type)) << "group " << g << " offers no level of type " << type;
        if (g > 0) {
            EXPECT_TRUE(offered[g].count(2)) << "group " << g << " offers no dictation";
        }
    }
}

} // namespace
