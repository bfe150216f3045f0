#pragma once
// Work shared between the caller's thread and helpers that wait for it between one job and the
// next. A helper started afresh for every picture can wait a millisecond and more for a
// processor on a busy machine before it starts, twice a picture (its bands, then its showing); a
// helper that only slept is woken at once.

#include <functional>

namespace gdi::detail {

// Runs `work` on the caller's thread and at once on `helpers` more, and returns when every one
// of them has returned. `work` shares its job out itself (a counter of bands, say). Called while
// another job is running, from another thread or from within `work`, it starts threads of its
// own for the job instead.
void ShareWork(int helpers, const std::function<void()>& work);

}  // namespace gdi::detail
