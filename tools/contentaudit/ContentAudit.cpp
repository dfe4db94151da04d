/*
 * Cross-checks the built game content and collects what is wrong as faults, so that one run
 * reports as many as it can. The phoneme groups are read first, then each activity's index, then
 * the level records those indexes list. What each step gathers serves the next: the groups give a
 * level its context, and the levels that parsed settle whether the guest levels exist. A last pass
 * looks through the JSON for clips and pictures that are not there. Just unreadable groups stop
 * the run early.
 */
#include "contentaudit/ContentAudit.h"

#include "contentaudit/LevelChecks.h"
#include "progression/LevelData.h"
#include "progression/TutorialData.h"
#include "json/JsonMapper.h"

#include <boost/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Quillane::Tools {

namespace fs = std::filesystem;

namespace {

// Tells a file that cannot be opened (nullopt) from an empty one (an empty string).
std::optional<std::string> ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Goes through unsigned char because tolower is undefined for negative values, which the bytes of
// accented letters can be where char is signed.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The groups a level trains, as the groups find their levels: one of its phonemes is one of theirs,
// case aside.
std::set<std::size_t> GroupsNamedBy(const std::vector<std::string>& phonemes,
                                    const PhonemesGroupsList& groups) {
    // A set, so a group matched by several phonemes counts once and the result compares directly
    // with the groups listing the level.
    std::set<std::size_t> named;
    for (std::size_t g = 0; g < groups.m_items.size(); ++g)
        for (const std::string& entry : groups.m_items[g].m_phonemes)
            for (const std::string& phoneme : phonemes)
                if (Lower(entry) == Lower(phoneme)) named.insert(g);
    return named;
}

// {0, 3} becomes "0, 3" and an empty set "none", for the messages.
std::string GroupNumbers(const std::set<std::size_t>& groups) {
    std::string text;
    for (std::size_t g : groups)
        text += (text.empty() ? "" : ", ") + std::to_string(g);
    return groups.empty() ? "none" : text;
}

std::string LevelName(ELevelType type, std::int32_t id) {
    return LevelData::GetLevelDataName(type, id);
}

// The roots under which a record's text names a clip, or a picture.
constexpr std::string_view CLIP_ROOTS[] = {"GameSounds/", "WorldWidePhonems/", "WorldWideSounds/",
                                           "CongratsSounds/", "WrongSounds/"};
constexpr std::string_view PICTURE_ROOTS[] = {"UI/",        "WorldWideImages/", "PictureChoice/", "Avatars/",
                                              "Inventory/", "Skins/",           "Mascot/"};

// Just the start of the text decides: "GameSounds/x" is taken as a clip, while a text with no
// known root is not a reference.
bool StartsWithAny(std::string_view text, const auto& roots) {
    return std::any_of(std::begin(roots), std::end(roots),
                       [&](std::string_view root) { return text.starts_with(root); });
}

} // namespace

// Resource paths carry no extension: "A/levelInfo" becomes A/levelInfo.json under the built tree.
std::string ContentAudit::BuiltFile(const std::string& resourcePath) const {
    return (_tree.Built() / (resourcePath + ".json")).string();
}

// The order matters. CheckLevels needs the groups, the graphemes and the indexes, and
// CheckGroupsAndGuests needs the readable levels that CheckLevels records. Without groups the
// later checks have nothing to compare with, so the run ends there with the faults found so far.
void ContentAudit::Run() {
    CheckFonts();
    if (!ReadGroups()) return;
    ReadIndexes();
    // Stories read aloud have no index of their own; CheckGroupsAndGuests looks them up in the
    // read-alone one.
    for (int t = 0; t < LEVEL_TYPE_COUNT; ++t)
        if (static_cast<ELevelType>(t) != ELevelType::ReadAloud) CheckLevels(static_cast<ELevelType>(t));
    CheckGroupsAndGuests();
    CheckReferences();
}

void ContentAudit::CheckReferences() {
    // The activities' folders and their scenes' layouts: what a level plays. Costumes and avatars name
    // folders and pictures that fall back to the animal's own, by their own rules.
    std::vector<fs::path> folders{_tree.Built() / "GameData/Layouts"};
    for (int t = 0; t < LEVEL_TYPE_COUNT; ++t)
        folders.push_back(_tree.Built() / LevelData::GetLevelDataFolder(static_cast<ELevelType>(t)));
    // Activities that share a folder would have its faults reported twice. unique drops just
    // neighbours, hence the sort first.
    std::sort(folders.begin(), folders.end());
    folders.erase(std::unique(folders.begin(), folders.end()), folders.end());
    for (const fs::path& folder : folders)
        if (fs::is_directory(folder)) CheckReferencesIn(folder);
}

// Searches each JSON file below the folder whatever its record type, so a reference is found in
// any field at any depth.
void ContentAudit::CheckReferencesIn(const fs::path& folder) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        boost::system::error_code error;
        // A file that cannot be read becomes an empty text, which does not parse and is skipped
        // like other bad JSON.
        const boost::json::value json = boost::json::parse(ReadText(entry.path()).value_or(""), error);
        if (error) continue; // its own check names it, or contentcopy refused it
        const std::string shown = _tree.Shown(entry.path());
        // A stack of values still to visit replaces recursion. The pointers lead into json, which
        // stays unchanged during the walk. The last value pushed is visited first, so faults don't
        // follow the order of the file.
        std::vector<const boost::json::value*> pending{&json};
        while (!pending.empty()) {
            const boost::json::value* value = pending.back();
            pending.pop_back();
            if (value->is_object()) {
                // Member names are not looked at, just their values.
                for (const auto& member : value->as_object())
                    pending.push_back(&member.value());
            } else if (value->is_array()) {
                for (const auto& item : value->as_array())
                    pending.push_back(&item);
            } else if (value->is_string()) {
                const std::string_view text = value->as_string();
                // Clips are tried first. A picture reference is satisfied by a picture or by a
                // folder of pictures.
                if (StartsWithAny(text, CLIP_ROOTS) && !_tree.HasClip(text))
                    _faults.push_back({shown, "clip " + std::string(text) + " is missing"});
                else if (StartsWithAny(text, PICTURE_ROOTS) && !_tree.HasPicture(text) &&
                         !_tree.HasPictureFolder(text))
                    _faults.push_back({shown, "picture " + std::string(text) + " is missing"});
            }
        }
    }
}

// Missing fonts are recorded one by one and don't stop the other checks.
void ContentAudit::CheckFonts() {
    for (const char* font : {"fonts/Andika-Regular.ttf", "fonts/Andika-Bold.ttf", "fonts/Ecolier-court.ttf",
                             "fonts/NotoColorEmoji.ttf"})
        if (!_tree.HasFile(font)) _faults.push_back({(_tree.Built() / font).string(), "font is missing"});
}

// Fills the group tables the other checks look levels up in. Returns false, with a fault recorded,
// when the file is missing or cannot be parsed.
bool ContentAudit::ReadGroups() {
    _groupsFile = _tree.Shown(BuiltFile(PhonemesGroupsList::Path));
    const auto text = ReadText(BuiltFile(PhonemesGroupsList::Path));
    if (!text) {
        _faults.push_back({_groupsFile, "the phoneme groups are missing"});
        return false;
    }
    try {
        // The same text is parsed twice: into the typed list for the groups, and as plain JSON for
        // the grapheme inventory.
        _groups = Parse<PhonemesGroupsList>(*text);
        _graphemes = GraphemeInventory::FromGroupsList(boost::json::parse(*text));
    } catch (const std::exception& error) {
        _faults.push_back({_groupsFile, error.what()});
        return false;
    }
    // Maps each phoneme, case aside, to the first group naming it. emplace leaves that entry
    // alone, so with groups 1, 4 and 6 naming one phoneme the faults pair 1 with 4 and 1 with 6.
    std::map<std::string, std::size_t> named;
    for (std::size_t g = 0; g < _groups.m_items.size(); ++g)
        for (const std::string& phoneme : _groups.m_items[g].m_phonemes)
            if (const auto [first, fresh] = named.emplace(Lower(phoneme), g); !fresh)
                _faults.push_back({_groupsFile, "groups " + std::to_string(first->second) + " and " +
                                                    std::to_string(g) + " both name the phoneme \"" +
                                                    phoneme + "\": a level naming it would train both"});
    // Groups enter the report in list order, the same index CheckGroupsAndGuests counts by.
    for (std::size_t g = 0; g < _groups.m_items.size(); ++g) {
        std::string names;
        for (const std::string& phoneme : _groups.m_items[g].m_phonemes)
            names += (names.empty() ? "" : ", ") + phoneme;
        _report.AddGroup(names);
        for (const PhonemesGroupLevel& level : _groups.m_items[g].m_levels) {
            const Level key{static_cast<ELevelType>(level.m_levelType), level.m_levelIndex};
            // When several groups list a level, _groupOf keeps the first for the level's own
            // checks, while _listedIn keeps them all for CheckMembership.
            _groupOf.emplace(key, g);
            _listedIn[key].insert(g);
        }
    }
    return true;
}

// Loads the level ids of each activity. One without an index file is no fault here: it stays out
// of _indexes, which later steps take as having no levels yet.
void ContentAudit::ReadIndexes() {
    for (int t = 0; t < LEVEL_TYPE_COUNT; ++t) {
        const auto type = static_cast<ELevelType>(t);
        if (type == ELevelType::ReadAloud) continue;
        const std::string index = BuiltFile(LevelData::GetLevelDataFolder(type) + "/levelInfo");
        if (!fs::exists(index)) continue;
        const auto info = LevelInfo::Read(index);
        // The index must also name the type its folder stands for, so an index copied from another
        // activity is refused.
        if (!info || info->Type != type) {
            _faults.push_back(
                {_tree.Shown(index), "unreadable, or not the index of " + LevelData::GetLevelTypeName(type)});
            continue;
        }
        _indexes[type] = info->LevelIndexes;
        // For the ids 4, 7, 4 the second 4 fails to insert and is reported. The stored list is not
        // thinned out.
        std::set<std::int32_t> seen;
        for (std::int32_t id : info->LevelIndexes)
            if (!seen.insert(id).second)
                _faults.push_back({_tree.Shown(index), "level " + std::to_string(id) + " is listed twice"});
    }
    // Asks with count first because operator[] would add an empty entry, and the activity would
    // then seem to have an index.
    if (_indexes.count(ELevelType::Paint)) _report.SetPaintLevels(_indexes[ELevelType::Paint].size());
}

// Turns the runtime type into the record struct its files are parsed as. A new activity needs a
// case here, or its levels pass through the default unchecked.
void ContentAudit::CheckLevels(ELevelType type) {
    const auto found = _indexes.find(type);
    if (found == _indexes.end()) return;
    for (std::int32_t id : found->second) {
        const std::string file = BuiltFile(LevelData::GetLevelDataPath(type, id));
        switch (type) {
        case ELevelType::AlphabeticPrinciple:
            CheckLevel<AlphabeticPrincipleData>(type, id, file);
            break;
        case ELevelType::Decodage:
            CheckLevel<DecodageData>(type, id, file);
            break;
        case ELevelType::Hangman:
            CheckLevel<HangmanLevel>(type, id, file);
            break;
        case ELevelType::Memory:
            CheckLevel<MemoryData>(type, id, file);
            break;
        case ELevelType::Paint:
            CheckLevel<PaintData>(type, id, file);
            break;
        case ELevelType::ReadAlone:
            CheckLevel<ReadAloneData>(type, id, file);
            break;
        case ELevelType::WritingLetters:
            CheckLevel<WritingLettersData>(type, id, file);
            break;
        default:
            break;
        }
    }
}

// Checks one listed level: its record must exist and parse before its content, its likeness to
// earlier levels and its groups are looked at. A failure in the first two ends the check, since
// there is no record to go on with.
template <class Record>
void ContentAudit::CheckLevel(ELevelType type, std::int32_t id, const std::string& file) {
    const std::string shown = _tree.Shown(file);
    const auto text = ReadText(file);
    if (!text) {
        // The fault is put on the index, as that is the file naming a level that isn't there.
        const std::string index = BuiltFile(LevelData::GetLevelDataFolder(type) + "/levelInfo");
        _faults.push_back({_tree.Shown(index), LevelName(type, id) + " is listed but has no record"});
        return;
    }
    // Declared outside the try so that the handler can still ask it for its type's name.
    Record record;
    try {
        record = Parse<Record>(*text);
    } catch (const std::exception& error) {
        _faults.push_back(
            {shown, std::string("not a ") + std::string(record.RecordTypeName()) + ": " + error.what()});
        return;
    }
    // Recorded as soon as the record parses, so a guest level with faults in its content still
    // counts as present.
    _readable.insert({type, id});
    const auto group = _groupOf.find({type, id});
    // A level in no group gets an empty group here; CheckMembership reports that case. The context
    // carries the fault list, so the level's checks add to the same one.
    const LevelContext context{
        _tree, *_graphemes,
        group == _groupOf.end() ? std::nullopt : std::optional<std::size_t>(group->second), shown, _faults};
    const std::string played = LevelChecks::Check(record, context);
    // Check returns a text standing for what the level plays, compared within one activity. The
    // first level with a given text stays in the map, so later copies all name that one.
    const auto [earlier, fresh] = _played[type].emplace(played, LevelName(type, id));
    if (!fresh) context.Fault("plays the same as " + earlier->second);
    // This is an ordinary if, so PaintData needs a Phonemes() too for the template to compile. The
    // picture check uses if constexpr because CheckPictures takes just a HangmanLevel.
    if (type != ELevelType::Paint) CheckMembership(type, id, record.Phonemes(), shown);
    if constexpr (std::is_same_v<Record, HangmanLevel>) CheckPictures(shown, LevelName(type, id), record);
}

// Compares the groups a level's phonemes point to with the groups that list it. They must be
// equal, so both a missing and a surplus listing are faults.
void ContentAudit::CheckMembership(ELevelType type, std::int32_t id, const std::vector<std::string>& phonemes,
                                   const std::string& file) {
    auto listed = _listedIn.find({type, id});
    // A reading text serves two activities: listed to be read alone or to be told as a story, it is offered.
    if (listed == _listedIn.end() && type == ELevelType::ReadAlone)
        listed = _listedIn.find({ELevelType::ReadAloud, id});
    if (listed == _listedIn.end()) {
        _faults.push_back({file, "no phoneme group lists it, so the server never offers it"});
        return;
    }
    // The groups must list it where its phonemes put it (what build/tools/phonemegroups writes).
    const std::set<std::size_t> named = GroupsNamedBy(phonemes, _groups);
    // With phonemes naming groups 1 and 4 but group 1 alone listing the level, the message reads
    // "1, 4" against "1".
    if (named != listed->second)
        _faults.push_back({file, "its m_phonemes name group(s) " + GroupNumbers(named) + " but group(s) " +
                                     GroupNumbers(listed->second) + " list it"});
}

// Keeps one picture from standing for two different words. _pictureOf lasts for the whole run, so
// the rule holds across levels as well as within one.
void ContentAudit::CheckPictures(const std::string& file, const std::string& level,
                                 const HangmanLevel& record) {
    for (const HangmanWord& word : record.words) {
        // Words without a picture are skipped, or they would all seem to share the empty one.
        if (word.image.empty()) continue;
        const auto [owner, fresh] = _pictureOf.emplace(word.image, word.completeWord);
        // The same word may reuse its picture; the spelling must match exactly, case included.
        if (!fresh && owner->second != word.completeWord)
            _faults.push_back({file, level + " word \"" + word.completeWord + "\": its picture " +
                                         word.image + " already shows \"" + owner->second + "\""});
    }
}

// Looks from the groups towards the indexes, the opposite way to CheckMembership, so an entry for
// a level no index offers is found too. Then makes sure the guest levels exist.
void ContentAudit::CheckGroupsAndGuests() {
    for (std::size_t g = 0; g < _groups.m_items.size(); ++g) {
        for (const PhonemesGroupLevel& entry : _groups.m_items[g].m_levels) {
            const auto type = static_cast<ELevelType>(entry.m_levelType);
            // Stories read aloud share the read-alone index.
            const auto indexType = type == ELevelType::ReadAloud ? ELevelType::ReadAlone : type;
            const auto index = _indexes.find(indexType);
            // Needs both an index for the activity and the id in it. Entries that pass are counted
            // under their own type, so stories read aloud are counted apart from texts read alone.
            const bool shipped =
                index != _indexes.end() &&
                std::count(index->second.begin(), index->second.end(), entry.m_levelIndex) > 0;
            if (!shipped)
                _faults.push_back({_groupsFile, "group " + std::to_string(g) + " lists " +
                                                    LevelName(type, entry.m_levelIndex) +
                                                    ", which no index offers"});
            else
                _report.Count(g, type);
        }
    }
    for (const LevelData& guest : TutorialData::Levels()) {
        // Being listed is not enough: the guest's record must have parsed in CheckLevel.
        if (_readable.count({guest.Type, guest.Id})) continue;
        ContentFault missing{_tree.Shown(BuiltFile(LevelData::GetLevelDataPath(guest.Type, guest.Id))),
                             "the guest level " + LevelName(guest.Type, guest.Id) + " is missing"};
        // An activity whose content is still to come (no index at all) is told, not failed.
        if (_indexes.count(guest.Type))
            _faults.push_back(std::move(missing));
        else
            _warnings.push_back({missing.file, missing.reason + ": its activity has no levels yet"});
    }
}

} // namespace Quillane::Tools
