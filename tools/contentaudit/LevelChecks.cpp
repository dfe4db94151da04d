/*
 * Checks one parsed level record per overload, reporting problems through the LevelContext, and
 * returns a text that stands for what the level plays. Levels with equal content give equal text,
 * so duplicates can be found by comparing strings. Where the order of words, steps or answers does
 * not matter, the parts go through Sorted first; a story keeps its order.
 */
#include "contentaudit/LevelChecks.h"

#include "platform/render/TextRuns.h"
#include "json/JsonMapper.h"

#include <algorithm>
#include <vector>

namespace Quillane::Tools {

namespace {

// A pea shows at most three letters at a size a child reads; longer ones shrink to nothing.
constexpr std::size_t LONGEST_PEA = 3;

// Counts code points, not bytes: "œu" is 2 although it takes three bytes, so accents and ligatures
// do not use up the pea limit.
std::size_t Characters(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++count)
        TextRuns::Next(text, at);
    return count;
}

void NeedReadablePeas(const std::string& at, const std::vector<HangmanPhoneme>& peas,
                      const LevelContext& context) {
    for (const HangmanPhoneme& pea : peas)
        if (Characters(pea.grapheme) > LONGEST_PEA)
            context.Fault(at + ": \"" + pea.grapheme + "\" is too long to read on a pea (at most " +
                          std::to_string(LONGEST_PEA) + " letters)");
}

// Works on its own copy, so the caller's order is untouched. The newline after each part keeps
// "ab", "c" apart from "a", "bc", and repeated parts stay in the result.
std::string Sorted(std::vector<std::string> parts) {
    std::sort(parts.begin(), parts.end());
    std::string joined;
    for (const std::string& part : parts)
        joined += part + "\n";
    return joined;
}

} // namespace

std::string LevelChecks::Check(const HangmanLevel& level, const LevelContext& context) {
    if (level.words.empty()) context.Fault("no words");
    std::vector<std::string> words;
    for (const HangmanWord& word : level.words) {
        const std::string at = "word \"" + word.completeWord + "\"";
        words.push_back(word.completeWord);
        context.NeedClip(at, word.completeSound);
        if (!context.tree.HasPicture(word.image))
            context.Fault(at + ": picture \"" + word.image + "\" is missing");
        std::string spelled;
        for (const HangmanPhoneme& phoneme : word.phonemes) {
            // Silent letters are added before the skip below, since they belong to the written
            // word even though they have no sound.
            spelled += phoneme.grapheme;
            if (phoneme.silent) {
                if (!phoneme.sound.empty())
                    context.Fault(at + ": silent \"" + phoneme.grapheme + "\" has a sound");
                continue;
            }
            context.NeedClip(at + " \"" + phoneme.grapheme + "\"", phoneme.sound);
            // Letters and sound are looked up as a pair: a grapheme taught with another sound
            // gives no group here.
            context.NeedTaught(at, phoneme.grapheme,
                               context.graphemes.GroupOf(phoneme.grapheme, phoneme.sound));
        }
        if (spelled != word.completeWord) context.Fault(at + ": its graphemes spell \"" + spelled + "\"");
        for (const HangmanPhoneme& decoy : word.trickAnswers) {
            context.NeedClip(at + " decoy \"" + decoy.grapheme + "\"", decoy.sound);
            context.NeedTaught(at + " decoy", decoy.grapheme,
                               context.graphemes.GroupOf(decoy.grapheme, decoy.sound));
            // A decoy clashes only when letters and sound both match; the same letters with a
            // different sound are accepted.
            for (const HangmanPhoneme& phoneme : word.phonemes)
                if (decoy.grapheme == phoneme.grapheme && decoy.sound == phoneme.sound)
                    context.Fault(at + ": decoy \"" + decoy.grapheme + "\" is one of the word's own peas");
        }
        if (word.TotalPeas() < 2) context.Fault(at + ": fewer than two peas");
        NeedReadablePeas(at, word.phonemes, context);
        NeedReadablePeas(at, word.trickAnswers, context);
    }
    // Only the words make up the result, so levels with the same words but other decoys or
    // pictures count as the same.
    return Sorted(words);
}

std::string LevelChecks::Check(const DecodageData& level, const LevelContext& context) {
    if (level.Steps.empty()) context.Fault("no steps");
    std::vector<std::string> steps;
    for (std::size_t i = 0; i < level.Steps.size(); ++i) {
        const DecodingStepData& step = level.Steps[i];
        const std::string at = "step " + std::to_string(i + 1);
        context.NeedClip(at, step.Sound);
        if (step.Answers.empty()) context.Fault(at + ": no answers");
        for (const std::string& answer : step.Answers)
            context.NeedTaughtWord(at, answer);
        // The first answer is kept apart from the rest. The size test keeps begin() + 1 from
        // stepping past the end of an empty list; with none or one answer the decoys are empty.
        std::vector<std::string> decoys(
            step.Answers.size() > 1 ? step.Answers.begin() + 1 : step.Answers.end(), step.Answers.end());
        // Answers A, B, C and A, C, B give the same text, while B, A, C gives another, because the
        // first answer keeps its place.
        steps.push_back(step.Sound + " " + (step.Answers.empty() ? "" : step.Answers.front()) + " " +
                        Sorted(decoys));
    }
    return Sorted(steps);
}

std::string LevelChecks::Check(const AlphabeticPrincipleData& level, const LevelContext& context) {
    if (level.Steps.empty()) context.Fault("no steps");
    std::vector<std::string> steps;
    for (const AlphabeticPrincipleData::StepData& step : level.Steps) {
        const std::string at = "step \"" + step.DisplayName + "\"";
        context.NeedClip(at, step.Sound);
        context.NeedTaught(at, step.DisplayName, context.graphemes.GroupOfText(step.DisplayName));
        std::vector<std::string> decoys;
        for (const AlphabeticPrincipleWordsListData& list : step.WordsLists)
            for (const std::string& decoy : list.Words) {
                // Decoys here are bare text without a sound, so the first group teaching those
                // letters decides.
                context.NeedTaught(at + " decoy", decoy, context.graphemes.GroupOfText(decoy));
                decoys.push_back(decoy);
            }
        // Decoys from all the step's lists are pooled, so how they are split between lists does
        // not change the result.
        steps.push_back(step.Sound + " " + step.DisplayName + " " + Sorted(decoys));
    }
    return Sorted(steps);
}

std::string LevelChecks::Check(const MemoryData& level, const LevelContext& context) {
    if (level.Answers.empty()) context.Fault("no answers");
    std::vector<std::string> answers;
    for (const AnswerData& answer : level.Answers) {
        context.NeedTaught("answer", answer.Text, context.graphemes.GroupOfText(answer.Text));
        // The type is part of the text, so the same letters shown as another type make a different
        // answer.
        answers.push_back(answer.Text + " " + std::to_string(static_cast<int>(answer.Type)));
    }
    return Sorted(answers);
}

std::string LevelChecks::Check(const PaintData& level, const LevelContext& context) {
    context.NeedClip("instruction", level.m_instructions);
    // The background is optional: an empty one is skipped, a named one must exist. It stays out of
    // the returned text, so levels differing only in background compare equal.
    if (!level._background.empty() && !context.tree.HasPicture(level._background))
        context.Fault("picture \"" + level._background + "\" is missing");
    return level.m_instructions + " " + level._event;
}

std::string LevelChecks::Check(const WritingLettersData& level, const LevelContext& context) {
    if (level.Paths.empty()) context.Fault("no strokes");
    context.NeedTaught("letter", level.DisplayName, context.graphemes.GroupOfText(level.DisplayName));
    // The name is returned as written, while the group lookup ignores case: "A" and "a" share a
    // group but remain different levels. The strokes play no part in the comparison.
    return level.DisplayName;
}

std::string LevelChecks::Check(const ReadAloneData& level, const LevelContext& context) {
    if (level.StoryName.empty()) context.Fault("no story name");
    if (level.Sentences.empty()) context.Fault("no sentences");
    // Signed to match the page bounds, which may be negative in a bad record; against an unsigned
    // size, -1 would turn into a huge number.
    const auto sentences = static_cast<std::int32_t>(level.Sentences.size());
    for (std::size_t p = 0; p < level.ReadAloudGroups.size(); ++p) {
        const ReadAloudGroup& page = level.ReadAloudGroups[p];
        const std::string at = "story page " + std::to_string(p + 1);
        if (!context.tree.HasPicture(page.Image))
            context.Fault(at + ": picture \"" + page.Image + "\" is missing");
        // A page told aloud is read to the child: no silent page.
        context.NeedClip(at, page.Audio);
        // Bounds are zero-based and inclusive: with 5 sentences, 0 to 4 is valid and 0 to 5 is a
        // fault. Equal bounds make a page of one line.
        if (page.StartSentence < 0 || page.EndSentence < page.StartSentence || page.EndSentence >= sentences)
            context.Fault(at + ": its lines " + std::to_string(page.StartSentence) + " to " +
                          std::to_string(page.EndSentence) + " are not in the text");
    }
    // Sentences are joined unsorted because their order is the story. The story name is left out,
    // so the same text under another title still compares equal.
    std::string text;
    for (const std::string& sentence : level.Sentences)
        text += sentence + "\n";
    return text;
}

} // namespace Quillane::Tools
