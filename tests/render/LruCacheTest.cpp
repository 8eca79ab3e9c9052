/*
 * Follows a small cache through additions, look-ups and clearing, and checks both the cost it adds
 * up and the order in which values leave it. The drop callback appends each name to one list, so
 * an expectation holds the whole history of drops in a test.
 */
#include "LruCache.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rt::render {
namespace {

struct Picture {
    std::string name;
};

class LruCacheTest : public ::testing::Test {
protected:
    std::vector<std::string> dropped;
    // The list is declared before the cache, so it outlives it and the callback can still write
    // there.
    LruCache<Picture> cache{10, [this](Picture& p) { dropped.push_back(p.name); }};
};

TEST_F(LruCacheTest, PassingTheBudgetDropsThePicturesUsedLongestAgoUntilTheNewOneFits) {
    cache.add("a", {"a"}, 4);
    cache.add("b", {"b"}, 4);
    ASSERT_NE(cache.find("a"), nullptr);  // a is now more recent than b
    cache.add("c", {"c"}, 4);
    EXPECT_EQ(dropped, std::vector<std::string>{"b"});
    EXPECT_EQ(cache.find("b"), nullptr);
    EXPECT_EQ(cache.cost(), 8u);

    // Looking up b missed, so a is still older than c: 8 + 9 and then 4 + 9 both pass 10.
    cache.add("d", {"d"}, 9);  // room for 9 takes both
    EXPECT_EQ(dropped, (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.find("d")->name, "d");
}

TEST_F(LruCacheTest, AValueDearerThanTheBudgetStaysAloneUntilTheNextAndClearDropsEverything) {
    cache.add("a", {"a"}, 3);
    cache.add("big", {"big"}, 25);
    EXPECT_EQ(dropped, std::vector<std::string>{"a"});
    EXPECT_EQ(cache.find("big")->name, "big");
    cache.add("free", {"free"}, 0);  // the cache is over its budget: anything added drops it
    EXPECT_EQ(dropped, (std::vector<std::string>{"a", "big"}));
    EXPECT_EQ(cache.size(), 1u);
    cache.clear();
    EXPECT_EQ(dropped, (std::vector<std::string>{"a", "big", "free"}));
    EXPECT_EQ(cache.cost(), 0u);
    EXPECT_EQ(cache.find("free"), nullptr);
}

} // namespace
} // namespace rt::render
