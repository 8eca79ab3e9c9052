// The contract between the code and the drawn content: all of content/ loads with every cue
// sheet checked against the operation tables the game registers.
#include "game/Registration.hpp"

#include "rt/ContentLoader.hpp"
#include "rt/Library.hpp"

#include <gtest/gtest.h>

namespace {

TEST(ContentContract, AllContentLoadsWithEveryCueChecked) {
    rt::Library library;
    game::registerClasses(library.classes());
    const auto error = rt::loadContentFolder(GAME_CONTENT_DIR, library);
    ASSERT_FALSE(error) << error->text();
    const rt::Symbol* main = library.find("MainMC");
    ASSERT_TRUE(main);
    EXPECT_TRUE(main->cueSheet()) << "the main timeline's choreography is a cue sheet";
}

} // namespace
