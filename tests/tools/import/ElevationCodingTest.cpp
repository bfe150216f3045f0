// Heights to codes, the lake level test and the lattice's names and sample positions.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "import/ElevationCoding.h"
#include "import/GridComposer.h"
#include "import/Lattice.h"

namespace orovia::import {
namespace {

TEST(ElevationCoding, LandNeverReadsAsSeaLevelOrASpecialCode) {
    EXPECT_EQ(LandCodeFromMetres(std::nan("")), 1);
    EXPECT_EQ(LandCodeFromMetres(-500), 1);
    EXPECT_EQ(LandCodeFromMetres(15), 1);      // 49 ft
    EXPECT_EQ(LandCodeFromMetres(16), 1);      // 52 ft: rounds to 1 anyway
    EXPECT_EQ(LandCodeFromMetres(46), 2);      // 151 ft
    EXPECT_EQ(LandCodeFromMetres(7650), 251);  // 25,098 ft
    EXPECT_EQ(LandCodeFromMetres(7700), 251);  // past the top
}

TEST(ElevationCoding, LakeLevelIsWithinAHundredFeetOf4200) {
    struct Case {
        double feet;
        bool lake;
    };
    for (const Case c : {Case{4199, true}, Case{4049, false}, Case{4051, true}, Case{4349, true},
                         Case{4351, false}, Case{4489, false} /* Utah Lake */,
                         Case{3790, false} /* Pyramid Lake */})
        EXPECT_EQ(IsLakeCodeSurface(c.feet * 0.3048), c.lake) << c.feet << " ft";
}

TEST(Lattice, EightFilesNamedByTheirNorthWestCorner) {
    std::set<std::string> names;
    for (const LatticeFile& file : AllLatticeFiles())
        names.insert(file.FileName());
    EXPECT_EQ(names, (std::set<std::string>{"35115.dat", "35125.dat", "40115.dat", "40125.dat",
                                            "45115.dat", "45125.dat", "50115.dat", "50125.dat"}));
    const GeoBounds all = LatticeBounds();
    EXPECT_DOUBLE_EQ(all.north, 50);
    EXPECT_DOUBLE_EQ(all.west, 125);
    EXPECT_DOUBLE_EQ(all.south, 30 + 1.0 / 60);  // the last row of 35xxx
    EXPECT_DOUBLE_EQ(all.east, 105 + 1.0 / 60);
}

TEST(Lattice, SamplesStepOneArcMinuteSouthAndEastOfTheCorner) {
    const LatticeFile file{45, 115};
    EXPECT_DOUBLE_EQ(file.SampleLatitude(0), 45);
    // Row 299 lies 4 degrees 59 minutes south of 45 N: at 40 degrees 1 minute.
    EXPECT_NEAR(file.SampleLatitude(299), 40.0166666667, 1e-9);
    EXPECT_DOUBLE_EQ(file.SampleLongitudeWest(0), 115);
    // Column 599 lies 9 degrees 59 minutes east of 115 W: at 105 degrees 1 minute W.
    EXPECT_NEAR(file.SampleLongitudeWest(599), 105.0166666667, 1e-9);
}

}  // namespace
}  // namespace orovia::import
