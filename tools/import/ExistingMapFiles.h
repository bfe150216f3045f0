#pragma once
// The map files already in a directory, as the lowest-priority input of an import that refines
// them: what no other input covers keeps its code.

#include <optional>
#include <string>
#include <vector>

#include "fileio/Result.h"
#include "import/ElevationSource.h"
#include "import/Lattice.h"

namespace orovia::import {

class ExistingMapFiles : public ElevationSource {
public:
    // The files of `grid` that `directory` holds; a file missing there gives no values. A file
    // that cannot be read or is not a whole map file fails, naming it, unless `replaceDamaged`:
    // then it gives no values either, as if it were missing.
    static fileio::Result<ExistingMapFiles> Read(const std::string& directory,
                                                 const SampleGrid& grid, bool replaceDamaged);

    // Land at the height its code stands for (the lake at its surface, a grey sample as the
    // viewer reads it), sea for SeaCode, no value for a marker or where no file was found.
    Sample SampleAt(double latitude, double longitudeWest) const override;
    const GeoBounds& Coverage() const override { return coverage_; }

    // The code of sample `i` of the grid, or nothing where no file was found.
    std::optional<ElevationCode> CodeAt(std::size_t i) const;

private:
    SampleGrid grid_;
    GeoBounds coverage_;
    std::vector<ElevationCode> codes_;
    std::vector<unsigned char> present_;
};

}  // namespace orovia::import
