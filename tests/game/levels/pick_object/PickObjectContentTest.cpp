/*
 * Checks the pick-object words, pictures and level layout against the JSON data and against the
 * names the engine looks up. The word checks load objects.json into maps and compare them with the
 * engine's answer table, letter by letter, without a runtime. The content checks run on the
 * PickObjectTest fixture and read labels, placements and art straight from the symbol library,
 * without playing frames. The last check puts a level on the stage for one letter after another
 * and looks at the actor it finds there.
 */
#include "PickObjectTestSupport.hpp"

#include "game/actors/ActorBase.hpp"
#include "game/classes/enums/Character.hpp"

#include "rt/KeyValueStore.hpp"

#include <algorithm>
#include <cctype>

#include <fstream>
#include <map>
#include <set>

namespace game::test {
namespace {

using P = PickObjectGameMC;

// Parsing is told not to throw, so malformed text comes back as a value and shows only where a
// caller reads it.
rt::Value readJson(const std::string& file) {
    std::ifstream in(std::string(TOOLS_DATA_DIR) + "/" + file);
    return rt::Value::parse(in, nullptr, false);
}

/// The words of the objects by key, and the letter of each key's row, from the one source.
struct Objects {
    std::map<std::string, std::string> word;
    std::map<std::string, int> row;
    // A key listed twice overwrites its earlier entry, which leaves the map smaller than the list.
    // The size comparison with FULL_LIST in the first test would then fail.
    Objects() {
        const rt::Value source = readJson("objects.json");
        for (const auto& o : source["objects"]) {
            word[o["key"]] = o["arabic"];
            row[o["key"]] = o["letter"];
        }
    }
};

// Letters count from 1, so number must be at least 1 and no more than the entries in letters.json.
// The table is read once and kept in a static, which is why a reference into it can be returned.
const std::string& letterOf(int number) {
    static const rt::Value letters = readJson("letters.json")["letters"];
    return letters[std::size_t(number - 1)]["letter"].get_ref<const std::string&>();
}

/// The first letter of a word (its first code point, as UTF-8).
std::string firstLetter(const std::string& word) {
    if (word.empty()) return {};
    // Plain char may be signed. A lead byte such as 0xD8 would then be negative, compare below
    // 0x80 and be cut to one byte.
    const auto lead = static_cast<unsigned char>(word[0]);
    // The lead byte gives the length of the sequence. Alif, U+0627, is stored as D8 A7; 0xD8 lies
    // between 0x80 and 0xE0, so n is 2 and both bytes are kept.
    const std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return word.substr(0, n);
}

/// Whether a word begins with the letter of a row; alif also as the seat of a hamza or under a madda.
bool beginsWithLetter(const std::string& word, int letter) {
    const std::string first = firstLetter(word);
    // The four forms are separate code points: bare alif, hamza above, hamza below and madda.
    // Comparing with the one letter in letters.json would turn three of them away.
    if (letter == 1) return first == "\u0627" || first == "\u0623" || first == "\u0625" || first == "\u0622";
    return first == letterOf(letter);
}

TEST(PickObjectWords, WhicheverDistractorIsDrawnOnlyThePictureOfTheLetterBeginsWithIt) {
    const Objects objects;
    // Equal sizes show that neither side has spare entries; the lookups with at() below throw if a
    // key itself is missing.
    ASSERT_EQ(objects.word.size(), P::FULL_LIST.size());
    for (int letter = 1; letter <= P::LETTER_COUNT; ++letter) {
        std::set<std::string> row;
        // The whole row is gathered before any comparison, because a distractor must be kept apart
        // from all three answers of the letter, not just the current one.
        for (int k = 1; k <= P::EXERCISE_COUNT; ++k) row.insert(std::string(*P::answerFor(letter, k)));
        for (const std::string& right : row) {
            ASSERT_TRUE(objects.word.count(right)) << right;
            EXPECT_TRUE(beginsWithLetter(objects.word.at(right), letter))
                << right << " (" << objects.word.at(right) << ") does not begin with " << letterOf(letter);
            // The draw takes any key of the pool but the letter's own three.
            for (std::string_view candidate : P::FULL_LIST) {
                // The map is keyed by std::string and does not look up a string_view, hence the
                // copy.
                const std::string distractor(candidate);
                if (row.count(distractor)) continue;
                EXPECT_FALSE(beginsWithLetter(objects.word.at(distractor), letter))
                    << "letter " << letter << ": " << right << " against " << distractor << " ("
                    << objects.word.at(distractor) << ") has two answers";
            }
        }
    }
    // The question is the one these words answer.
    std::ifstream in(std::string(TOOLS_DATA_DIR) + "/../sounds/voices.json");
    const rt::Value voices = rt::Value::parse(in, nullptr, false);
    std::string question;
    // If no line has this file pattern, question stays empty, the search below finds nothing and
    // the test fails. The braces in the pattern are literal text of the JSON file.
    for (const auto& line : voices["lines"])
        if (line["file"] == "pick_object/po_1_instructions_{L}_{A}") question = line["text"];
    EXPECT_NE(question.find("begins with {name}"), std::string::npos) << question;
}

TEST(PickObjectWords, EachObjectBelongsToTheRowTheEngineAsksItFor) {
    const Objects objects;
    for (int letter = 1; letter <= P::LETTER_COUNT; ++letter)
        for (int k = 1; k <= P::EXERCISE_COUNT; ++k) {
            const std::string key(*P::answerFor(letter, k));
            ASSERT_TRUE(objects.row.count(key)) << key << " is not in objects.json";
            EXPECT_EQ(objects.row.at(key), letter) << key;
        }
}

class PickObjectContent : public PickObjectTest {};

/// The text a word clip shows on a frame.
std::string wordOn(const rt::Symbol& words, int frame) {
    // Art of other kinds gives a null pointer and is passed over. The first text covering the
    // frame wins, and a frame without text yields an empty string.
    for (const auto& art : words.art())
        if (const auto* t = std::get_if<rt::TextArt>(&art.shape); t && art.covers(frame)) return t->text;
    return {};
}

TEST_F(PickObjectContent, EveryKeyHasAPictureAndTheWordOfTheOneSource) {
    const Objects objects;
    const rt::Symbol* pictures = rt.library().find("POButton_AllObjects");
    const rt::Symbol* words = rt.library().find("POText_AllObjects");
    ASSERT_TRUE(pictures && words);
    EXPECT_EQ(pictures->className(), "PickObjectExerciseButton");
    for (std::string_view key : P::FULL_LIST) {
        const auto pictureFrame = pictures->labelFrame(key);
        const auto wordFrame = words->labelFrame(key);
        ASSERT_TRUE(pictureFrame && wordFrame) << key;
        int drawn = 0;
        // Only art that lives on exactly one frame counts as the picture of a key. Art that spans
        // several frames would be there for other keys too and proves nothing about this one.
        for (const auto& art : pictures->art()) drawn += art.covers(*pictureFrame) && art.lastFrame == art.firstFrame;
        EXPECT_GT(drawn, 0) << "no picture of " << key;
        EXPECT_EQ(wordOn(*words, *wordFrame), objects.word.at(std::string(key))) << key;
    }
    EXPECT_FALSE(pictures->labelFrame(P::SWAN)) << "the swan is never shown";
}

TEST_F(PickObjectContent, TheLevelCarriesWhatTheEngineAndItsExercisesReadByName) {
    const rt::Symbol* levelSymbol = rt.library().find("PickObjectGameMC_v2");
    ASSERT_TRUE(levelSymbol);
    EXPECT_GE(levelSymbol->frameCount(), 809);
    // Both bounds are inclusive. Equal bounds pin a label to one frame, as with done1 at 247,
    // while the others may move within their stretch.
    const std::map<std::string, std::pair<int, int>> labelBounds = {
        {"playGame", {13, 139}}, {"done1", {247, 247}}, {"done2", {439, 439}}, {"done3", {648, 648}}, {"exit", {690, 809}}};
    for (const auto& [label, bounds] : labelBounds) {
        const auto frame = levelSymbol->labelFrame(label);
        ASSERT_TRUE(frame) << label;
        EXPECT_GE(*frame, bounds.first) << label;
        EXPECT_LE(*frame, bounds.second) << label;
    }
    // Exercise k enters after the praise of k - 1 and is there before its first choice cue and at its stop.
    const std::map<std::string, std::pair<int, int>> exercises = {
        {"exercise1MC", {1, 143}}, {"exercise2MC", {248, 327}}, {"exercise3MC", {440, 518}}};
    // The frame just before the matching done label: 246 against done1 at 247. The clip has to
    // last at least that long, or the pictures would be gone while the level waits for an answer.
    const std::map<std::string, int> stops = {{"exercise1MC", 246}, {"exercise2MC", 438}, {"exercise3MC", 647}};
    std::set<std::string> names;
    for (const auto& p : levelSymbol->placements()) {
        names.insert(p.name);
        // A placement that is absent is not noticed here; the check of the collected names after
        // the loop catches that.
        if (auto it = exercises.find(p.name); it != exercises.end()) {
            EXPECT_EQ(p.symbolName, "POExercise");
            EXPECT_GE(p.firstFrame, it->second.first) << p.name;
            EXPECT_LE(p.firstFrame, it->second.second) << p.name;
            EXPECT_GE(p.lastFrame, stops.at(p.name)) << p.name;
        }
    }
    for (const char* name : {"backgroundMC", "foregroundMC", "velkaPO", "temborPO", "exercise1MC", "exercise2MC", "exercise3MC"})
        EXPECT_TRUE(names.count(name)) << name;
    const rt::Symbol* exerciseSymbol = rt.library().find("POExercise");
    ASSERT_TRUE(exerciseSymbol);
    EXPECT_EQ(exerciseSymbol->className(), "PickObjectExercise");
    std::set<std::string> parts;
    for (const auto& p : exerciseSymbol->placements()) parts.insert(p.name);
    // Compared as a whole set, so an additional name fails the test just as a missing one does.
    EXPECT_EQ(parts, (std::set<std::string>{"but1_PO", "but2_PO", "textMC1", "textMC2"}));
}

TEST_F(PickObjectContent, EachLettersBackgroundHoldsItsAnimalAsTheActor) {
    for (int letter = 1; letter <= P::LETTER_COUNT; ++letter) {
        storyModeAt(letter);
        auto made = rt.library().create<P>("PickObjectGameMC_v2");
        ASSERT_TRUE(made);
        made->stop();
        root->addChild(made);
        ASSERT_TRUE(made->characterActor()) << "letter " << letter;
        EXPECT_EQ(made->characterActor()->name(), "actor");
        // The class is named after the animal ("RacoonActor" for "raccoon", "CatActor" for "cat").
        std::string cls = made->characterActor()->toString();
        // The lambda takes unsigned char because std::tolower is undefined for negative char
        // values.
        std::transform(cls.begin(), cls.end(), cls.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        const std::string id(Character::getAnimalAtIndex(letter));
        // Three letters are enough where spellings part later: "raccoon" gives "rac", which
        // "racoonactor" starts with. A three-letter id such as "cat" is matched with its suffix,
        // as "catactor".
        const std::string expected = id.size() > 3 ? id.substr(0, 3) : id + "actor";
        // Searching backwards from position 0 can match only at the start, so this is a test for a
        // prefix.
        EXPECT_EQ(cls.rfind(expected, 0), 0u) << cls << " for letter " << letter;
        made->removeFromParent();
    }
}

} // namespace
} // namespace game::test
