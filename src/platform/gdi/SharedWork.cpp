#include "gdi/internal/SharedWork.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace gdi::detail {
namespace {

// Helpers that wait for jobs, started as jobs first need them, stopped when the program ends.
class Helpers {
public:
    ~Helpers() {
        {
            const std::lock_guard<std::mutex> hold(lock_);
            stopping_ = true;
        }
        wake_.notify_all();
        threads_.clear();  // each joins
    }

    // False, running nothing, while another job holds the helpers.
    bool Run(int helpers, const std::function<void()>& work) {
        if (busy_.exchange(true)) return false;
        {
            std::unique_lock<std::mutex> hold(lock_);
            while (static_cast<int>(threads_.size()) < helpers) {
                const int index = static_cast<int>(threads_.size());
                threads_.emplace_back([this, index] { Serve(index); });
            }
            work_ = &work;
            wanted_ = helpers;
            running_ = helpers;
            ++generation_;
        }
        wake_.notify_all();
        work();
        std::unique_lock<std::mutex> hold(lock_);
        done_.wait(hold, [this] { return running_ == 0; });
        work_ = nullptr;
        busy_ = false;
        return true;
    }

private:
    void Serve(int index) {
        std::unique_lock<std::mutex> hold(lock_);
        // A helper started for the job now running takes part in it.
        std::uint64_t seen = work_ != nullptr && index < wanted_ ? generation_ - 1 : generation_;
        for (;;) {
            wake_.wait(hold, [&] { return stopping_ || generation_ != seen; });
            if (stopping_) return;
            seen = generation_;
            if (index >= wanted_) continue;
            const std::function<void()>* work = work_;
            hold.unlock();
            (*work)();
            hold.lock();
            if (--running_ == 0) done_.notify_one();
        }
    }

    std::atomic<bool> busy_{false};  // set by the caller of the job running
    std::mutex lock_;                // guards what follows
    std::condition_variable wake_;
    std::condition_variable done_;
    const std::function<void()>* work_ = nullptr;
    int wanted_ = 0;
    int running_ = 0;
    std::uint64_t generation_ = 0;
    bool stopping_ = false;
    std::vector<std::jthread> threads_;
};

Helpers& TheHelpers() {
    static Helpers helpers;
    return helpers;
}

}  // namespace

void ShareWork(int helpers, const std::function<void()>& work) {
    if (helpers <= 0) {
        work();
        return;
    }
    if (TheHelpers().Run(helpers, work)) return;
    std::vector<std::jthread> threads;
    for (int i = 0; i < helpers; ++i)
        threads.emplace_back(work);
    work();
}

}  // namespace gdi::detail
