/*
 * Loads the lesson table and the letters table into one list of rows for the content tests. The
 * files are read on the first call to lessonTable(), and later calls return the same list.
 */
#pragma once

#include "rt/KeyValueStore.hpp"

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace game::test {

/// One lesson's flow as the lesson table (tools/data/intro_lessons.json) gives it: absolute frames
/// of its own timeline; 0 where a lesson has no such cue.
struct LessonRow {
    std::string cls;
    int letter;
    std::string animal;
    // lessonTable() fills the struct by position, so a field added or moved here must be matched
    // there.
    int stop1, hello, looks, wand, tap, stop2;
    int replayWand, pronounce, mouth, stop3, exitGesture, stop4;
};
// GoogleTest finds this through the row's namespace and prints the class name instead of raw
// bytes.
inline void PrintTo(const LessonRow& row, std::ostream* os) { *os << row.cls; }

inline const std::vector<LessonRow>& lessonTable() {
    static const std::vector<LessonRow> rows = [] {
        std::ifstream lessonsIn(INTRO_LESSONS_TABLE), lettersIn(LETTERS_TABLE);
        const rt::Value lessons = rt::Value::parse(lessonsIn)["lessons"];
        const rt::Value letters = rt::Value::parse(lettersIn)["letters"];
        // Turns a null cell into 0, the mark for a cue the lesson doesn't have.
        auto frame = [](const rt::Value& v) { return v.is_null() ? 0 : v.get<int>(); };
        std::vector<LessonRow> out;
        for (const auto& l : lessons) {
            const int letter = l["letter"];
            // Letters count from 1 and the array from 0, so letter 5 takes its animal from entry
            // 4.
            out.push_back({"Intro_Level" + l["lesson"].get<std::string>(), letter,
                           letters[std::size_t(letter - 1)]["animal"], l["stop1"], l["hello"], l["looks"], l["wand"],
                           l["tap"], l["stop2"], l["replayWand"], l["pronounce"],
                           l["mouth"].is_null() ? 0 : l["mouth"][0].get<int>(), l["stop3"], frame(l["exitGesture"]),
                           l["stop4"]});
        }
        return out;
    }();
    return rows;
}

} // namespace game::test
