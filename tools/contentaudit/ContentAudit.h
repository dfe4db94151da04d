#pragma once

#include "contentaudit/ContentReport.h"
#include "contentaudit/ContentTree.h"
#include "contentaudit/GraphemeInventory.h"
#include "contentaudit/LevelContext.h"
#include "progression/HangmanLevel.h"
#include "progression/PhonemesGroupsList.h"
#include "wire/ELevelType.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Quillane::Tools {

// Checks the whole built content as the game and the server will read it: every level of every index
// parses into its record and names only clips and pictures that exist, uses only graphemes of its
// phoneme group and the ones before, plays something no other level of its type plays; the groups
// list only shipped levels and every level is in one; the guest levels and the fonts exist; no
// picture stands for two words; every clip or picture a level or a layout names exists. It also counts the
// levels of each group and activity.
class ContentAudit {
public:
    explicit ContentAudit(const ContentTree& tree) : _tree(tree) {}

    void Run();
    const std::vector<ContentFault>& Faults() const { return _faults; }
    // What is not yet there but fails nothing (a guest level of an activity that has no levels yet).
    const std::vector<ContentFault>& Warnings() const { return _warnings; }
    const ContentReport& Report() const { return _report; }

private:
    using Level = std::pair<ELevelType, std::int32_t>;

    bool ReadGroups();
    void ReadIndexes();
    void CheckLevels(ELevelType type);
    template <class Record> void CheckLevel(ELevelType type, std::int32_t id, const std::string& file);
    void CheckMembership(ELevelType type, std::int32_t id, const std::vector<std::string>& phonemes,
                         const std::string& file);
    void CheckPictures(const std::string& file, const std::string& level, const HangmanLevel& record);
    void CheckGroupsAndGuests();
    void CheckFonts();
    // Any text of a level record or a scene layout under a clip or picture root names a file that exists.
    void CheckReferences();
    void CheckReferencesIn(const std::filesystem::path& folder);
    std::string BuiltFile(const std::string& resourcePath) const;

    const ContentTree& _tree;
    std::vector<ContentFault> _faults;
    std::vector<ContentFault> _warnings;
    ContentReport _report;
    std::optional<GraphemeInventory> _graphemes;
    PhonemesGroupsList _groups;
    std::string _groupsFile;
    std::map<Level, std::set<std::size_t>> _listedIn;                 // every group listing a level
    std::map<Level, std::size_t> _groupOf;                            // the first group listing a level
    std::map<ELevelType, std::vector<std::int32_t>> _indexes;         // the types that have an index
    std::set<Level> _readable;                                        // levels whose record parsed
    std::map<ELevelType, std::map<std::string, std::string>> _played; // what a level plays -> its name
    std::map<std::string, std::string> _pictureOf;                    // a picture -> the word it shows
};

} // namespace Quillane::Tools
