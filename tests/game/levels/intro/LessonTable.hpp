#pragma once

#include <string>
#include <vector>

namespace game::test {

/// One lesson's flow as the lesson tables give it: absolute frames of its own timeline; 0 where
/// a lesson has no such cue.
struct LessonRow {
    std::string cls;
    int letter;
    std::string animal;
    int stop1, hello, looks, wand, tap, stop2;
    int replayWand, pronounce, mouth, stop3, exitGesture, stop4;
};

inline const std::vector<LessonRow>& lessonTable() {
    static const std::vector<LessonRow> rows = {
        {"Intro_Level1", 1, "lion", 148, 164, 502, 531, 612, 758, 781, 797, 806, 826, 0, 883},
        {"Intro_Level2", 2, "cow", 141, 156, 427, 439, 511, 632, 654, 671, 675, 683, 690, 730},
        {"Intro_Level3", 3, "dragon", 135, 140, 429, 504, 539, 646, 666, 684, 686, 710, 713, 757},
        {"Intro_Level4", 4, "snake", 160, 166, 399, 421, 488, 603, 623, 645, 646, 760, 767, 807},
        {"Intro_Level5", 5, "grasshopper", 157, 163, 455, 505, 544, 644, 691, 706, 721, 726, 733, 773},
        {"Intro_Level6", 6, "pigeon", 151, 157, 414, 453, 498, 619, 656, 673, 680, 700, 707, 747},
        {"Intro_Level7", 7, "goat", 137, 138, 467, 489, 556, 656, 671, 696, 704, 738, 745, 785},
        {"Intro_Level8", 8, "bear", 137, 138, 364, 387, 453, 549, 564, 589, 597, 631, 638, 678},
        {"Intro_Level9", 9, "wolf", 137, 138, 385, 408, 474, 596, 611, 636, 644, 678, 685, 725},
        {"Intro_Level10", 10, "raccoon", 137, 138, 371, 394, 452, 563, 578, 603, 611, 645, 652, 692},
        {"Intro_Level11", 11, "giraffe", 137, 138, 402, 425, 491, 598, 613, 638, 646, 680, 687, 727},
        {"Intro_Level12", 12, "turtle", 137, 138, 349, 372, 438, 530, 545, 570, 578, 612, 619, 659},
        {"Intro_Level13", 13, "falcon", 168, 169, 425, 448, 514, 610, 625, 650, 658, 692, 699, 739},
        {"Intro_Level14", 14, "chick", 137, 138, 349, 372, 438, 538, 553, 578, 583, 620, 627, 667},
        {"Intro_Level15", 15, "frog", 137, 138, 487, 510, 576, 672, 687, 712, 720, 754, 761, 801},
        {"Intro_Level16", 16, "peacock", 137, 138, 372, 395, 444, 540, 555, 580, 588, 622, 629, 669},
        {"Intro_Level17", 17, "gazelle", 137, 138, 395, 418, 462, 556, 571, 596, 604, 638, 645, 685},
        {"Intro_Level18", 18, "spider", 137, 138, 358, 381, 430, 538, 553, 578, 581, 620, 627, 667},
        {"Intro_Level19", 19, "crow", 159, 160, 423, 446, 512, 608, 623, 648, 656, 690, 697, 737},
        {"Intro_Level20", 20, "elephant", 137, 138, 453, 476, 552, 668, 683, 708, 712, 746, 753, 793},
        {"Intro_Level21", 21, "shrimp", 137, 138, 390, 413, 479, 585, 600, 625, 631, 667, 674, 714},
        {"Intro_Level22", 22, "dog", 137, 138, 416, 439, 505, 607, 622, 647, 652, 689, 696, 736},
        {"Intro_Level23", 23, "stork", 137, 138, 400, 423, 489, 585, 600, 625, 0, 667, 674, 714},
        {"Intro_Level24", 24, "oryx", 137, 138, 453, 476, 542, 648, 663, 688, 696, 730, 737, 777},
        {"Intro_Level25", 25, "meerkat", 137, 138, 389, 412, 489, 606, 621, 646, 650, 688, 695, 735},
        {"Intro_Level26", 26, "cat", 137, 138, 389, 412, 460, 556, 571, 596, 604, 638, 645, 685},
        {"Intro_Level26_New", 26, "cat", 254, 255, 499, 522, 570, 666, 681, 706, 714, 748, 755, 795},
        {"Intro_Level27", 27, "bat", 137, 138, 496, 519, 591, 706, 721, 746, 750, 788, 795, 835},
        {"Intro_Level28", 28, "caterpillar", 153, 154, 469, 492, 558, 654, 669, 694, 700, 736, 743, 783},
    };
    return rows;
}

} // namespace game::test
