#pragma once
// Where time comes from: GetTickCount and the timers read the installed clock. The system clock
// counts real milliseconds; a test installs a ManualClock and moves time itself (see TestSeam.h).

#include <cstdint>

namespace win {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since some start, wrapping at 2^32.
    virtual std::uint32_t Milliseconds() = 0;
    // True when timers fire from the message loop by real time; false when whoever moves the
    // clock fires them.
    virtual bool DrivesTimers() const = 0;
    // Lets `milliseconds` pass while the program is paused (see win::Pause): the system clock
    // waits in an event loop that shows what was drawn; a test's clock simply moves on.
    virtual void Wait(std::uint32_t milliseconds) = 0;
};

// Installs `clock` (nullptr: the system clock again). The clock must outlive its use.
void InstallClock(Clock* clock);

}  // namespace win
