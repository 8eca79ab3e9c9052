/*
 * Holds three sources to one another: the words and gaps in sentences.json, the answer rows from
 * MissingLetterGameMC::gameAnswers, and the letter drawings in each level's content. Words are
 * decoded to code points, stripped of their marks and read by shapeAt, which gives the shape a gap
 * needs from the letters around it. The first two tests walk each sentence's gaps: one compares
 * that shape with the answer row, the other rebuilds the exact text the right tile should draw.
 * The third looks at the tiles of each exercise side by side, and the last pins the shape rule on
 * known words. No level is played; the tests read data and share no state.
 */
#include "game/classes/MissingLetterGameMC.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace game {
namespace {

using Json = nlohmann::json;

// A file that cannot be opened is recorded as a failure but does not end the test. Parsing runs
// with exceptions off, so malformed text comes back as a discarded value instead of throwing.
Json readJson(const std::string& relative) {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/" + relative);
    EXPECT_TRUE(in) << relative;
    return Json::parse(in, nullptr, false);
}

// The lead byte gives the sequence length and each following byte adds six bits: D8 A8 gives 0x18,
// then 0x18 << 6 | 0x28 = U+0628. The input must be well-formed UTF-8, as continuation bytes are
// taken unchecked.
std::u32string decode(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = n == 1 ? c : n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
        for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + std::size_t(k)]) & 0x3F);
        out.push_back(cp);
        i += std::size_t(n);
    }
    return out;
}

// Marks are separate code points after their letter, so they must be left out wherever a place in
// a word is counted.
bool isMark(char32_t c) { return (c >= 0x064B && c <= 0x065F) || c == 0x0670; }
/// Letters that join the letter before them only (alif and its hamza forms, dal, dhal, ra, zay, waw, ta marbuta).
bool joinsBeforeOnly(char32_t c) {
    static const std::u32string right = U"\u0627\u0623\u0625\u0622\u062F\u0630\u0631\u0632\u0648\u0624\u0629";
    return right.find(c) != std::u32string::npos;
}
// Hamza on the line breaks the join on both sides, so shapeAt asks about it for the previous and
// for the next letter.
bool joinsNeither(char32_t c) { return c == 0x0621; }

// Writes at most three bytes, enough up to U+FFFF. The tatweel U+0640, for one, becomes D9 80.
std::string encode(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

/// The word's letters without their marks.
std::u32string lettersOf(const std::string& word) {
    std::u32string out;
    for (char32_t c : decode(word))
        if (!isMark(c)) out.push_back(c);
    return out;
}

/// 1 initial, 2 medial, 3 isolated, 4 final: the shape of the letter at a place (from 1), read
/// off its neighbours: joined to the letter before it when that one joins onward, and followed
/// by a letter that can join back to it.
int shapeAt(const std::u32string& letters, int place) {
    // The place must lie between 1 and the number of letters, counted without marks.
    const std::size_t i = std::size_t(place - 1);
    const bool before = i > 0 && !joinsBeforeOnly(letters[i - 1]) && !joinsNeither(letters[i - 1]);
    // The letter's own joining is not asked: a dal that starts a word counts as initial, 1,
    // although it draws no stroke onward.
    const bool after = i + 1 < letters.size() && !joinsNeither(letters[i + 1]);
    return before ? (after ? 2 : 4) : (after ? 1 : 3);
}

// Slot 0 is a filler, so that shape numbers index the names directly.
const char* const SHAPE_NAMES[] = {"", "initial", "medial", "isolated", "final"};

TEST(MissingLetterWords, EveryGapIsTheLetterInTheShapeItsRightTileDraws) {
    const Json letters = readJson("tools/data/letters.json")["letters"];
    const Json sentences = readJson("tools/data/sentences.json")["sentences"];
    ASSERT_EQ(sentences.size(), 28u);
    for (const Json& s : sentences) {
        const int n = s["letter"].get<int>();
        SCOPED_TRACE("letter " + std::to_string(n));
        const std::u32string letter = decode(letters[std::size_t(n - 1)]["letter"].get<std::string>());
        // Alif is written with or without its hamza.
        const std::u32string family = n == 1 ? std::u32string(U"\u0627\u0623\u0625\u0622") : letter;
        ASSERT_EQ(s["words"].size(), 3u);
        for (const Json& w : s["words"])
            EXPECT_NE(lettersOf(w.get<std::string>()).find_first_of(family), std::u32string::npos)
                << w.get<std::string>() << " lacks the letter";

        // Gap g of the data and entry g of the answer row are read in step below, so their counts
        // must agree before the loop starts.
        const std::span<const int> row = MissingLetterGameMC::gameAnswers(n);
        ASSERT_EQ(s["gaps"].size(), row.size());
        std::vector<int> gapsPerWord(4, 0);
        for (std::size_t g = 0; g < row.size(); ++g) {
            const Json& gap = s["gaps"][g];
            const std::string word = s["words"][std::size_t(gap["word"].get<int>() - 1)].get<std::string>();
            const std::u32string ls = lettersOf(word);
            const int place = gap["place"].get<int>();
            SCOPED_TRACE(word + " gap " + std::to_string(g + 1));
            // These two stop the test, since the place is used as an index right after.
            ASSERT_GE(place, 1);
            ASSERT_LE(place, int(ls.size()));
            EXPECT_NE(family.find(ls[std::size_t(place - 1)]), std::u32string::npos) << "the gap is not the letter";
            EXPECT_EQ(gap["art"].get<int>(), row[g]) << "the gap asks for another tile than the answer table";
            // An answer's last two digits are the shape and the tile's number; 100 more picks a
            // second drawing of it, so 101 is still initial.
            const int shape = shapeAt(ls, place);
            EXPECT_EQ(row[g] % 100, shape) << "the right tile draws " << SHAPE_NAMES[row[g] % 100] << ", the word needs "
                                           << SHAPE_NAMES[shape];
            EXPECT_EQ(gap["shape"].get<std::string>(), SHAPE_NAMES[shape]);
            ++gapsPerWord[std::size_t(gap["word"].get<int>())];
        }
        // Letters 1 and 4 have two gaps in word 3, letter 14 in word 2. For the others 0 matches
        // no word, so each word must have one gap.
        const int twoGapWord = n == 1 || n == 4 ? 3 : n == 14 ? 2 : 0;
        for (int w = 1; w <= 3; ++w) EXPECT_EQ(gapsPerWord[std::size_t(w)], w == twoGapWord ? 2 : 1) << "word " << w;
    }
}

/// The letter at a place with the marks the word gives it.
std::u32string letterWithMarks(const std::string& word, int place) {
    // Marks leave the count unchanged, so they are kept with their letter until the next letter
    // raises it. Place 2 of dal, damma, ba, shadda gives ba and shadda.
    std::u32string out;
    int seen = 0;
    for (char32_t c : decode(word)) {
        if (!isMark(c)) ++seen;
        if (seen == place) out.push_back(c);
        if (seen > place) break;
    }
    return out;
}

TEST(MissingLetterWords, TheRightTileOfEachGapDrawsTheLetterAsItsWordWritesIt) {
    const Json sentences = readJson("tools/data/sentences.json")["sentences"];
    constexpr char32_t TATWEEL = 0x0640;
    for (const Json& s : sentences) {
        const int n = s["letter"].get<int>();
        SCOPED_TRACE("letter " + std::to_string(n));
        const Json content = readJson("content/levels/missing_letter/MLG_Level" + std::to_string(n) + ".json");
        const Json* letters = nullptr;
        for (const Json& sym : content["symbols"])
            if (sym["name"] == "MLG_" + std::to_string(n) + "_Letters") letters = &sym;
        ASSERT_TRUE(letters) << "no letter drawings";
        for (const Json& gap : s["gaps"]) {
            const int art = gap["art"].get<int>();
            const std::string word = s["words"][std::size_t(gap["word"].get<int>() - 1)].get<std::string>();
            const int shape = shapeAt(lettersOf(word), gap["place"].get<int>());
            std::u32string want = letterWithMarks(word, gap["place"].get<int>());
            // A tatweel stands for each joining stroke, the one onward coming after the marks. The
            // medial sad with fatha thus becomes tatweel, sad, fatha, tatweel.
            if (shape == 2 || shape == 4) want.insert(want.begin(), TATWEEL);
            // The letter itself is checked here because shapeAt does not do so: an initial dal
            // gets no stroke. The index steps over a leading tatweel to reach the letter.
            if ((shape == 1 || shape == 2) && !joinsBeforeOnly(want[want[0] == TATWEEL ? 1 : 0])) want.push_back(TATWEEL);
            std::string drawn;
            // Drawings are matched by their first frame. If none starts at the gap's art number,
            // the text stays empty and the comparison fails.
            for (const Json& item : (*letters)["art"])
                if (item.contains("frames") && item["frames"][0] == art) drawn = item["text"].get<std::string>();
            EXPECT_EQ(drawn, encode(want)) << word << ", art frame " << art;
        }
    }
}

TEST(MissingLetterWords, NoTwoTilesOfAGapLookAlike) {
    for (int n = 1; n <= 28; ++n) {
        SCOPED_TRACE("letter " + std::to_string(n));
        const Json content = readJson("content/levels/missing_letter/MLG_Level" + std::to_string(n) + ".json");
        const std::span<const int> row = MissingLetterGameMC::gameAnswers(n);
        std::map<int, std::string> drawings;
        for (const Json& sym : content["symbols"])
            if (sym["name"] == "MLG_" + std::to_string(n) + "_Letters")
                for (const Json& item : sym["art"]) drawings[item["frames"][0].get<int>()] = item["text"].get<std::string>();
        // What follows this prefix in an exercise symbol's name is its gap number from 1, turned
        // into an index into the answer row.
        const std::string exercise = "MLG_" + std::to_string(n) + "_Exercise";
        for (const Json& sym : content["symbols"]) {
            if (!sym.contains("class") || sym["class"] != "MissingLetterExercise") continue;
            // The right tile shows the gap's drawing, the others their own.
            const std::size_t gap = std::stoul(sym["name"].get<std::string>().substr(exercise.size())) - 1;
            ASSERT_LT(gap, row.size()) << sym["name"];
            std::set<std::string> seen;
            int tiles = 0;
            for (const Json& child : sym["children"]) {
                const std::string name = child["name"].get<std::string>();
                if (name.find("but") == std::string::npos) continue;
                ++tiles;
                // The digit right after "but" is the tile's number: but2_4 is tile 2.
                const int digit = name[3] - '0';
                // With an answer of 101, tile 1 is compared by drawing 101 and tile 2 by drawing
                // 2.
                const int shown = digit == row[gap] % 100 ? row[gap] : digit;
                EXPECT_TRUE(seen.insert(drawings[shown]).second) << sym["name"] << ": " << name;
            }
            EXPECT_GE(tiles, 3) << sym["name"];
        }
    }
}

// The cases reach all four shapes. Places count letters after the marks are removed, so place 2 of
// the fourth word is its first sad, although a kasra stands before it.
TEST(MissingLetterWords, TheShapeRuleReadsTheNeighbours) {
    struct Case {
        const char* word;
        int place, shape;
    };
    const Case cases[] = {
        {"\u0628\u0627\u0628", 1, 1},        // the first ba of a door: initial
        {"\u0628\u0627\u0628", 3, 3},        // its last, after the alif: isolated
        {"\u062F\u064F\u0628\u0651", 1, 1},  // dal at the start with a letter after it: initial
        {"\u0642\u0650\u0635\u064E\u0635", 2, 2},
        {"\u0642\u0650\u0635\u064E\u0635", 3, 4},
        {"\u0634\u064E\u064A\u0621", 2, 4},  // ya before a hamza, which joins neither side: final
    };
    for (const Case& c : cases) EXPECT_EQ(shapeAt(lettersOf(c.word), c.place), c.shape) << c.word << " " << c.place;
}

} // namespace
} // namespace game
