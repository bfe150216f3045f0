#pragma once
// Counters for tests: how many drawing objects live, and how often a call was misused.

namespace gdi {

// Objects made by the program and not yet deleted; stock objects are not counted.
struct LiveObjects {
    int pens = 0;
    int brushes = 0;
    int fonts = 0;
    int bitmaps = 0;
    int deviceContexts = 0;

    int Total() const { return pens + brushes + fonts + bitmaps + deviceContexts; }
    bool operator==(const LiveObjects&) const = default;
};

LiveObjects CountLiveObjects();

// Calls refused because of a bad, deleted or wrong handle or the deletion of a selected object.
// Debug builds stop at the first one with an assertion instead.
int MisuseCount();

}  // namespace gdi
