// Work shared between the caller and waiting helpers: every helper asked for takes part once in
// each job, the call returns only when all have finished, and a job started while another runs
// (from within it, or from another thread) still gets its threads.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "gdi/internal/SharedWork.h"

namespace gdi::testing {
namespace {

using detail::ShareWork;

// The threads one job ran on, and whether each had finished when the call returned.
struct JobRecord {
    std::mutex lock;
    std::multiset<std::thread::id> threads;
    std::atomic<int> finished{0};
};

void RecordedWork(JobRecord& record) {
    {
        const std::lock_guard<std::mutex> hold(record.lock);
        record.threads.insert(std::this_thread::get_id());
    }
    // Long enough that a call returning before its helpers finish is caught.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ++record.finished;
}

struct HelperCase {
    const char* name;
    int helpers;
};

class SharedWorkHelpers : public ::testing::TestWithParam<HelperCase> {};

// Each helper count in turn, twice, so that helpers already waiting from a larger job are used
// again and only as many as asked take part.
TEST_P(SharedWorkHelpers, EachThreadRunsTheWorkOnceAndAllFinishBeforeTheCallReturns) {
    const int helpers = GetParam().helpers;
    for (int round = 0; round < 2; ++round) {
        JobRecord record;
        ShareWork(helpers, [&] { RecordedWork(record); });
        EXPECT_EQ(record.finished.load(), helpers + 1) << "round " << round;
        EXPECT_EQ(record.threads.size(), static_cast<std::size_t>(helpers + 1));
        EXPECT_EQ(record.threads.count(std::this_thread::get_id()), 1u) << "the caller takes part";
        const std::set<std::thread::id> distinct(record.threads.begin(), record.threads.end());
        EXPECT_EQ(distinct.size(), record.threads.size()) << "no thread runs the work twice";
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, SharedWorkHelpers,
                         ::testing::Values(HelperCase{"None", 0}, HelperCase{"One", 1},
                                           HelperCase{"Seven", 7}, HelperCase{"Three", 3}),
                         [](const ::testing::TestParamInfo<HelperCase>& row) {
                             return std::string(row.param.name);
                         });

TEST(SharedWork, AJobStartedFromWithinAJobGetsItsOwnThreads) {
    std::atomic<int> inner{0};
    std::atomic<int> outer{0};
    ShareWork(2, [&] {
        ++outer;
        ShareWork(1, [&] { ++inner; });
    });
    EXPECT_EQ(outer.load(), 3);
    EXPECT_EQ(inner.load(), 6);
}

TEST(SharedWork, JobsFromTwoThreadsAtOnceBothRunWhole) {
    JobRecord first;
    JobRecord second;
    std::thread other([&] { ShareWork(3, [&] { RecordedWork(second); }); });
    ShareWork(3, [&] { RecordedWork(first); });
    other.join();
    EXPECT_EQ(first.finished.load(), 4);
    EXPECT_EQ(second.finished.load(), 4);
}

}  // namespace
}  // namespace gdi::testing
