// Finding places by part of their name: what matches, in which order, and how the city table's
// entries join the gazetteer's places.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "CaseName.h"
#include "terrain/PlaceSearch.h"

namespace {

CityRecord Entry(const char* name, std::int16_t latitude, std::int16_t longitude) {
    CityRecord record;
    std::strncpy(record.name, name, sizeof record.name - 1);
    record.latitude = latitude;
    record.longitude = longitude;
    return record;
}

// A small gazetteer with every reason for an order.
Gazetteer Sample() {
    return ParseGazetteer(
        "Whittier, CA\ttown\t33.97\t118.02\t86182\t0\n"
        "South Whittier, CA\ttown\t33.93\t118.03\t59657\t0\n"
        "White Mountains\trange\t37.5\t118.2\t0\t0\n"
        "Whitney Portal\tplace\t36.5873\t118.24\t0\t8374\n"
        "White Mountain Peak\tpeak\t37.6342\t118.2551\t0\t14252\n"
        "Mount Whitney\tpeak\t36.5785\t118.2923\t0\t14505\n"
        "Bend, OR\ttown\t44.07\t121.31\t68945\t0\n"
        "Horseshoe Bend\tplace\t36.8791\t111.5104\t0\t0\n"
        "Lake Tahoe\tlake\t39.0968\t120.0324\t0\t6225\n");
}

std::vector<std::string> Names(const std::vector<FindablePlace>& places,
                               const std::vector<std::size_t>& found) {
    std::vector<std::string> names;
    for (const std::size_t i : found)
        names.push_back(places[i].place.name);
    return names;
}

struct SearchCase {
    const char* name;
    const char* typed;
    std::vector<std::string> expected;
};

class PlaceSearchOrder : public ::testing::TestWithParam<SearchCase> {};

// The orders worked out from the rules: word starts first, then peaks, towns, lakes, parks,
// ranges, deserts, other places, then population, height and name.
TEST_P(PlaceSearchOrder, ListsTheBestFirst) {
    const std::vector<FindablePlace> places = FindablePlaces(Sample(), {});
    EXPECT_EQ(Names(places, MatchPlaces(places, GetParam().typed, 20)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PlaceSearchOrder,
    ::testing::Values(SearchCase{"Whit",
                                 "whit",
                                 {"Mount Whitney", "White Mountain Peak", "Whittier, CA",
                                  "South Whittier, CA", "White Mountains", "Whitney Portal"}},
                      SearchCase{"Whitney", "WHITNEY", {"Mount Whitney", "Whitney Portal"}},
                      SearchCase{"BendCommaState", "bend, or", {"Bend, OR"}},
                      SearchCase{"BendWithoutComma", "Bend  OR", {"Bend, OR"}},
                      SearchCase{"Bend", "bend", {"Bend, OR", "Horseshoe Bend"}},
                      // Inside a word only after every word start.
                      SearchCase{"InsideWords",
                                 "hit",
                                 {"Mount Whitney", "White Mountain Peak", "Whittier, CA",
                                  "South Whittier, CA", "White Mountains", "Whitney Portal"}},
                      SearchCase{"WordStartBeforeInside",
                                 "ta",
                                 {"Lake Tahoe", "White Mountain Peak", "White Mountains",
                                  "Whitney Portal"}},
                      SearchCase{"Nothing", "zzz", {}}, SearchCase{"OnlyPunctuation", " ,. ", {}}),
    [](const auto& row) { return CaseName(row.param.name); });

TEST(PlaceSearch, StopsAtTheLimit) {
    const std::vector<FindablePlace> places = FindablePlaces(Sample(), {});
    EXPECT_EQ(Names(places, MatchPlaces(places, "whit", 2)),
              (std::vector<std::string>{"Mount Whitney", "White Mountain Peak"}));
}

// A city table entry of the same name close by is the gazetteer's place, going where Select City
// goes; one the gazetteer lacks is added, a city as a town and a label as a place.
TEST(PlaceSearch, JoinsTheCityTableToTheGazetteer) {
    const std::vector<CityRecord> table{
        Entry("Bend, OR", 4407, 12131), Entry("Whittier, CA", 3500, 11802),  // a degree off
        Entry("Lone Pine, CA", 3661, 11806), Entry("Mount Whitney", 3658, 11829)};
    const std::vector<FindablePlace> places = FindablePlaces(Sample(), table);
    ASSERT_EQ(places.size(), 9u + 2u);
    const auto found = [&](const char* name) {
        std::vector<const FindablePlace*> all;
        for (const FindablePlace& p : places)
            if (p.place.name == name) all.push_back(&p);
        return all;
    };
    ASSERT_EQ(found("Bend, OR").size(), 1u);
    EXPECT_EQ(found("Bend, OR")[0]->cityIndex, 0);
    EXPECT_EQ(found("Bend, OR")[0]->place.population, 68945) << "the gazetteer's ranking kept";
    ASSERT_EQ(found("Whittier, CA").size(), 2u);
    EXPECT_EQ(found("Whittier, CA")[0]->cityIndex, -1);
    EXPECT_EQ(found("Whittier, CA")[1]->cityIndex, 1);
    ASSERT_EQ(found("Lone Pine, CA").size(), 1u);
    EXPECT_EQ(found("Lone Pine, CA")[0]->place.kind, PlaceKind::Town);
    EXPECT_DOUBLE_EQ(found("Lone Pine, CA")[0]->place.latitude, 36.61);
    EXPECT_EQ(found("Mount Whitney")[0]->cityIndex, 3);
}

TEST(PlaceSearch, FoldsNames) {
    EXPECT_EQ(FoldName("  Bend,  OR "), "bend or");
    EXPECT_EQ(FoldName("Lake Coeur d'Alene"), "lake coeur d alene");
    EXPECT_EQ(FoldName("Mount St. Helens"), "mount st helens");
    EXPECT_EQ(FoldName(""), "");
}

}  // namespace
