/*
 * Breaks rich or plain text into lines that fit a box and yields positioned pieces, each with one
 * style. Build flattens the parsed runs into characters that remember their run, SplitWords groups
 * them into words, and LineBuilder places the words one by one. Finish must come last, because
 * vertical alignment needs the total height of the lines. Widths and heights come from the
 * measurer passed in, so nothing here depends on how text is drawn.
 */
#include "platform/gui/TextLayout.h"

#include "platform/gui/Utf8.h"

#include <algorithm>

namespace Quillane {

namespace {

struct StyledRun {
    TextFace face;
    Color color;
    std::string linkId;
};

// One character of the flattened text and the run it belongs to.
struct Char {
    // One whole UTF-8 sequence, so that cutting between characters never splits one.
    std::string bytes;
    int run;
};

struct Segment {
    int run;
    std::string text;
};

enum class Separator { None, Space, Newline };

// The separator stands before the word, and the first word has None. Two spaces in a row make a
// word without segments between them, which keeps both spaces. spaceRun tells in which face the
// space is measured.
struct Word {
    Separator before = Separator::None;
    int spaceRun = 0;
    std::vector<Segment> segments;
};

// A no-break space is a different sequence, so it stays inside its word.
bool IsSpace(const std::string& c) {
    return c == " ";
}

// French puts a space before these and after '«': a line never breaks there.
bool ClingsToPrevious(const std::string& c) {
    return c == "!" || c == "?" || c == ";" || c == ":" || c == "\xc2\xbb"; // »
}
bool ClingsToNext(const std::string& c) {
    return c == "\xc2\xab";
} // «

// "Oui ! Non" gives two words, "Oui !" and "Non": the space before "!" is kept as part of the
// word, while the next one separates. The result has at least one word, so empty text still makes
// one line.
std::vector<Word> SplitWords(const std::vector<Char>& chars) {
    std::vector<Word> words(1);
    for (size_t i = 0; i < chars.size(); ++i) {
        auto& c = chars[i];
        bool breakable = IsSpace(c.bytes) &&
                         !(i + 1 < chars.size() && ClingsToPrevious(chars[i + 1].bytes)) &&
                         !(i > 0 && ClingsToNext(chars[i - 1].bytes));
        if (c.bytes == "\n" || breakable) {
            Word next;
            next.before = c.bytes == "\n" ? Separator::Newline : Separator::Space;
            next.spaceRun = c.run;
            words.push_back(std::move(next));
            continue;
        }
        // Dropped so that a "\r\n" pair counts as a single line break.
        if (c.bytes == "\r") continue;
        auto& segments = words.back().segments;
        // A style change inside a word starts a segment, not a word, so a half bold word still
        // wraps as a whole.
        if (segments.empty() || segments.back().run != c.run) segments.push_back({c.run, {}});
        segments.back().text += c.bytes;
    }
    return words;
}

class LineBuilder {
public:
    LineBuilder(const TextLayoutSettings& settings, const std::vector<StyledRun>& runs,
                ITextMeasurer& measurer)
        : _settings(settings), _runs(runs), _measurer(measurer) {
        // There is one line from the start, so _lines.back() is valid in Add and Place.
        _lines.emplace_back();
    }

    void Add(const Word& word) {
        if (word.before == Separator::Newline) _lines.emplace_back();
        float spaceWidth = 0;
        if (word.before == Separator::Space) spaceWidth = Measure(" ", word.spaceRun);
        float width = 0;
        for (auto& segment : word.segments)
            width += Measure(segment.text, segment.run);
        bool lineHasContent = !_lines.back().segments.empty();
        // With a box of 100, _x at 60, a space of 5 and a word of 40, the sum of 105 passes the
        // limit: the word opens a new line and the space is dropped. On an empty line _x may still
        // hold the previous line's end, which is why content is tested first. The 0.01 absorbs
        // rounding.
        if (Wraps() && lineHasContent && _x + spaceWidth + width > _settings.width + 0.01f) {
            _lines.emplace_back();
            spaceWidth = 0;
        } else if (word.before == Separator::Space) {
            Place({word.spaceRun, " "}, spaceWidth);
        }
        if (Wraps() && width > _settings.width) {
            PlaceCharByChar(word);
            return;
        }
        for (auto& segment : word.segments)
            Place(segment, Measure(segment.text, segment.run));
    }

    // Merges and stacks the lines first, then shifts the pieces for alignment. contentWidth is
    // only raised from the value passed in, so it has to start at zero.
    void Finish(std::vector<TextPiece>& pieces, int& lineCount, float& contentWidth, float& contentHeight) {
        TextFace defaultFace{_settings.font, _settings.fontSize, _settings.bold};
        float top = 0;
        std::vector<std::pair<size_t, size_t>> lineRanges;
        std::vector<float> lineWidths;
        for (auto& line : _lines) {
            float height = 0, ascent = 0;
            // A blank line has no face of its own and takes the default one's height, so that it
            // still takes up room.
            if (line.segments.empty()) {
                height = _measurer.LineHeight(defaultFace);
                ascent = _measurer.Ascent(defaultFace);
            }
            for (auto& placed : line.segments) {
                height = std::max(height, _measurer.LineHeight(_runs[placed.segment.run].face));
                ascent = std::max(ascent, _measurer.Ascent(_runs[placed.segment.run].face));
            }
            size_t first = pieces.size();
            int previousRun = -1;
            for (auto& placed : line.segments) {
                // Neighbours of one run are drawn as one piece.
                if (placed.segment.run == previousRun) {
                    // The merged piece keeps the first one's x and adds up the widths. previousRun
                    // starts anew on each line, so a run that wraps gets a separate piece per
                    // line.
                    pieces.back().text += placed.segment.text;
                    pieces.back().width += placed.width;
                    continue;
                }
                previousRun = placed.segment.run;
                auto& run = _runs[placed.segment.run];
                float pieceAscent = _measurer.Ascent(run.face);
                // Puts faces of different sizes on one baseline: with ascents of 20 and 12 on a
                // line at top 0, the pieces start at y 0 and 8, and both baselines lie at 20.
                pieces.push_back({placed.segment.text, run.face, run.color, run.linkId, placed.x,
                                  top + ascent - pieceAscent, placed.width, _measurer.LineHeight(run.face),
                                  pieceAscent});
            }
            lineRanges.emplace_back(first, pieces.size());
            lineWidths.push_back(line.width);
            contentWidth = std::max(contentWidth, line.width);
            // Spacing scales the last line as well: two lines of height 20 at spacing 1.5 give a
            // content height of 60.
            top += height * _settings.lineSpacing;
        }
        contentHeight = top;
        lineCount = int(_lines.size());
        // A box of 100 with content of 40 gives 30 when centred. Content taller than the box gives
        // a negative shift, so centred text sticks out equally at both ends.
        float dy = (_settings.height - contentHeight) * AnchorRow(_settings.alignment);
        for (size_t l = 0; l < lineRanges.size(); ++l) {
            // Taken from each line's own width, so lines of different lengths are centred or
            // right-aligned one by one.
            float dx = (_settings.width - lineWidths[l]) * AnchorColumn(_settings.alignment);
            for (size_t p = lineRanges[l].first; p < lineRanges[l].second; ++p) {
                pieces[p].x += dx;
                pieces[p].y += dy;
            }
        }
    }

private:
    struct Placed {
        Segment segment;
        float x;
        float width;
    };
    struct Line {
        std::vector<Placed> segments;
        float width = 0;
    };

    // A width of zero means no limit, which lets a caller measure the natural width.
    bool Wraps() const { return _settings.wordWrap && _settings.width > 0; }

    float Measure(const std::string& text, int run) { return _measurer.Width(text, _runs[run].face); }

    void Place(const Segment& segment, float width) {
        auto& line = _lines.back();
        // _x is reset here rather than where lines are added, so a new line needs nothing more
        // than an entry in _lines.
        if (line.segments.empty()) _x = 0;
        line.segments.push_back({segment, _x, width});
        _x += width;
        line.width = _x;
    }

    // A word wider than the box is cut between characters, at least one character a line.
    void PlaceCharByChar(const Word& word) {
        for (auto& segment : word.segments) {
            for (size_t pos = 0; pos < segment.text.size();) {
                size_t length = Utf8::SequenceLength(segment.text, pos);
                Segment one{segment.run, segment.text.substr(pos, length)};
                float width = Measure(one.text, one.run);
                // The test for an empty line guarantees progress: in a box narrower than one
                // character, each still gets placed, one to a line.
                if (!_lines.back().segments.empty() && _x + width > _settings.width + 0.01f)
                    _lines.emplace_back();
                Place(one, width);
                pos += length;
            }
        }
    }

    // Held by reference: settings, runs and measurer must outlive the builder, and the run indices
    // in segments rely on runs staying unchanged.
    const TextLayoutSettings& _settings;
    const std::vector<StyledRun>& _runs;
    ITextMeasurer& _measurer;
    std::vector<Line> _lines;
    float _x = 0;
};

} // namespace

TextLayout TextLayout::Build(std::string_view text, const TextLayoutSettings& settings,
                             ITextMeasurer& measurer) {
    // Without rich text the whole string is one unstyled run, and tags show up as ordinary
    // characters.
    std::vector<RichTextRun> parsed =
        settings.richText ? RichText::Parse(text) : std::vector<RichTextRun>{{std::string(text), {}}};
    std::vector<StyledRun> runs;
    std::vector<Char> chars;
    for (auto& run : parsed) {
        int index = int(runs.size());
        // A run's size and colour replace the settings' values, but bold is combined: a run can
        // add it, not take it away when the label is bold.
        runs.push_back({{settings.font, run.style.size.value_or(settings.fontSize),
                         run.style.bold || settings.bold, run.style.italic},
                        run.style.color.value_or(settings.color),
                        run.style.linkId});
        for (size_t pos = 0; pos < run.text.size();) {
            size_t length = Utf8::SequenceLength(run.text, pos);
            chars.push_back({run.text.substr(pos, length), index});
            pos += length;
        }
    }
    if (runs.empty()) runs.push_back({{settings.font, settings.fontSize, settings.bold}, settings.color, {}});
    LineBuilder builder(settings, runs, measurer);
    for (auto& word : SplitWords(chars))
        builder.Add(word);
    TextLayout layout;
    builder.Finish(layout._pieces, layout._lineCount, layout._contentWidth, layout._contentHeight);
    return layout;
}

// The point is in layout coordinates, y down from the box's top. Edges count as inside, so on an
// edge shared by two links the earlier piece wins.
std::string TextLayout::LinkAt(Vector2 point) const {
    for (auto& piece : _pieces)
        if (!piece.linkId.empty() && point.x >= piece.x && point.x <= piece.x + piece.width &&
            point.y >= piece.y && point.y <= piece.y + piece.height)
            return piece.linkId;
    return {};
}

} // namespace Quillane
