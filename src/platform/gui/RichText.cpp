/*
 * Splits label markup into runs of text that each carry one style. Parse scans for tags, hands the
 * text before each to the current style, then opens or closes an entry in a stack of open tags. A
 * tag that can't be read or applied is put back as plain text, so malformed markup stays visible
 * instead of raising an error. Strip joins the text of the same runs, which keeps the two in
 * agreement about what counts as a tag.
 */
#include "platform/gui/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace Quillane {

namespace {

struct NamedColor {
    std::string_view name;
    unsigned rgb;
};

// Names are lower case because ParseColor lowers its input before comparing. Values are red, green
// and blue from the high byte down.
constexpr std::array<NamedColor, 24> NamedColors{{
    {"aqua", 0x00ffff},    {"black", 0x000000},    {"blue", 0x0000ff},      {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff},   {"green", 0x008000},
    {"grey", 0x808080},    {"gray", 0x808080},     {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xffa500},  {"purple", 0x800080},   {"red", 0xff0000},       {"silver", 0xc0c0c0},
    {"teal", 0x008080},    {"white", 0xffffff},    {"yellow", 0xffff00},    {"pink", 0xffc0cb},
}};

// The whole text must be hexadecimal digits. Empty input, a trailing character or a value too
// large for unsigned gives nullopt.
std::optional<unsigned> ParseHex(std::string_view digits) {
    unsigned value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (ec != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::string_view Unquote(std::string_view value) {
    // The length check keeps a single quote mark from serving as both ends. Quotes that don't
    // match are left in the value.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

enum class TagKind { Color, Size, Bold, Italic, Link };

// The value is a view into the markup being parsed, so a tag must not outlive it.
struct Tag {
    TagKind kind;
    bool closing;
    std::string_view value;
};

std::optional<TagKind> KindOf(std::string_view name) {
    if (name == "color") return TagKind::Color;
    if (name == "size") return TagKind::Size;
    if (name == "b") return TagKind::Bold;
    if (name == "i") return TagKind::Italic;
    if (name == "link") return TagKind::Link;
    return std::nullopt;
}

// Reads the tag between '<' and '>' (exclusive); nullopt when it is not one we know.
std::optional<Tag> ReadTag(std::string_view body) {
    bool closing = !body.empty() && body.front() == '/';
    if (closing) body.remove_prefix(1);
    // Without '=' the position is npos, and the name is then the whole body.
    auto eq = body.find('=');
    std::string name(body.substr(0, eq));
    // Only the name is lowered, so <B> works while a link ID keeps its case.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    auto kind = KindOf(name);
    if (!kind) return std::nullopt;
    std::string_view value = eq == std::string_view::npos ? std::string_view{} : Unquote(body.substr(eq + 1));
    // A closing tag with a value, such as </color=red>, is refused.
    if (closing)
        return eq == std::string_view::npos ? std::optional<Tag>{Tag{*kind, true, {}}} : std::nullopt;
    bool needsValue = *kind == TagKind::Color || *kind == TagKind::Size || *kind == TagKind::Link;
    // A value must be there exactly when the kind needs one: both <color> and <b=1> are refused.
    if (needsValue != (eq != std::string_view::npos)) return std::nullopt;
    return Tag{*kind, false, value};
}

std::optional<float> ParseSize(std::string_view value) {
    float size = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The number must fill the whole value, so "12px" is refused, as are zero and negative sizes.
    if (ec != std::errc{} || end != value.data() + value.size() || size <= 0) return std::nullopt;
    return size;
}

// The open tags in order; closing tags may come in any order, each closes the innermost of its kind.
class StyleStack {
public:
    // Returns false without touching the stack when the colour or size can't be read; Parse then
    // keeps the tag as text.
    bool Open(const Tag& tag) {
        RichTextStyle own;
        if (tag.kind == TagKind::Color && !(own.color = RichText::ParseColor(tag.value))) return false;
        if (tag.kind == TagKind::Size && !(own.size = ParseSize(tag.value))) return false;
        if (tag.kind == TagKind::Link) own.linkId = std::string(tag.value);
        _open.push_back({tag.kind, std::move(own)});
        return true;
    }

    bool Close(TagKind kind) {
        auto it =
            std::find_if(_open.rbegin(), _open.rend(), [kind](const Entry& e) { return e.kind == kind; });
        if (it == _open.rend()) return false;
        // A reverse iterator's base is one element further on, hence the step before converting.
        // Erasing from the middle lets <b><i></b> end bold and leave italic open.
        _open.erase(std::next(it).base());
        return true;
    }

    // Rebuilt from the open tags each time, with later entries overriding earlier ones. After
    // <size=20><size=30> the size is 30, and one </size> brings back 20.
    RichTextStyle Current() const {
        RichTextStyle style;
        for (auto& entry : _open) {
            switch (entry.kind) {
            case TagKind::Color:
                style.color = entry.own.color;
                break;
            case TagKind::Size:
                style.size = entry.own.size;
                break;
            case TagKind::Bold:
                style.bold = true;
                break;
            case TagKind::Italic:
                style.italic = true;
                break;
            case TagKind::Link:
                style.linkId = entry.own.linkId;
                break;
            }
        }
        return style;
    }

private:
    struct Entry {
        TagKind kind;
        RichTextStyle own;
    };
    std::vector<Entry> _open;
};

bool SameColor(const std::optional<Color>& a, const std::optional<Color>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->r == b->r && a->g == b->g && a->b == b->b && a->a == b->a);
}

bool SameStyle(const RichTextStyle& a, const RichTextStyle& b) {
    return SameColor(a.color, b.color) && a.size == b.size && a.bold == b.bold && a.italic == b.italic &&
           a.linkId == b.linkId;
}

} // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
    value = Unquote(value);
    if (!value.empty() && value.front() == '#') {
        auto digits = value.substr(1);
        auto hex = ParseHex(digits);
        if (!hex) return std::nullopt;
        // Scales a channel to 0..1 by its own maximum, so short and long forms agree: f is 15 / 15
        // and ff is 255 / 255, both 1.
        auto channel = [&](int shift, int bits) {
            unsigned max = (1u << bits) - 1;
            return float((*hex >> shift) & max) / float(max);
        };
        // The digit count decides the layout, since the number alone has lost its leading zeros.
        // Other lengths are refused.
        switch (digits.size()) {
        case 3:
            return Color{channel(8, 4), channel(4, 4), channel(0, 4), 1.f};
        case 6:
            return Color{channel(16, 8), channel(8, 8), channel(0, 8), 1.f};
        case 8:
            return Color{channel(24, 8), channel(16, 8), channel(8, 8), channel(0, 8)};
        default:
            return std::nullopt;
        }
    }
    std::string name(value);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    for (auto& named : NamedColors)
        if (named.name == name)
            return Color{float((named.rgb >> 16) & 0xff) / 255.f, float((named.rgb >> 8) & 0xff) / 255.f,
                         float(named.rgb & 0xff) / 255.f, 1.f};
    return std::nullopt;
}

std::vector<RichTextRun> RichText::Parse(std::string_view markup) {
    std::vector<RichTextRun> runs;
    StyleStack stack;
    // Text joins the previous run when the style is equal, so a tag kept as text doesn't split its
    // surroundings. Empty pieces are dropped, and so no run is empty.
    auto append = [&](std::string_view text) {
        if (text.empty()) return;
        RichTextStyle style = stack.Current();
        if (!runs.empty() && SameStyle(runs.back().style, style)) {
            runs.back().text.append(text);
            return;
        }
        runs.push_back({std::string(text), std::move(style)});
    };
    size_t pos = 0;
    while (pos < markup.size()) {
        auto open = markup.find('<', pos);
        if (open == std::string_view::npos) break;
        auto close = markup.find('>', open + 1);
        if (close == std::string_view::npos) break;
        // A '<' inside the candidate restarts the search there ("a < b <b>c").
        auto inner = markup.find('<', open + 1);
        // With no further '<' the position is npos, which is larger than any close. In the example
        // above, "a < b " is appended first and the scan resumes at <b>.
        if (inner < close) {
            append(markup.substr(pos, inner - pos));
            pos = inner;
            continue;
        }
        // The text before the tag must be appended before the tag takes effect, or it would get
        // the new style.
        append(markup.substr(pos, open - pos));
        auto tag = ReadTag(markup.substr(open + 1, close - open - 1));
        bool applied = tag && (tag->closing ? stack.Close(tag->kind) : stack.Open(*tag));
        if (!applied) append(markup.substr(open, close - open + 1));
        pos = close + 1;
    }
    // Takes what is left after the last complete tag, including a '<' that has no '>' after it.
    append(markup.substr(pos));
    return runs;
}

std::string RichText::Strip(std::string_view markup) {
    std::string text;
    for (auto& run : Parse(markup))
        text += run.text;
    return text;
}

} // namespace Quillane
