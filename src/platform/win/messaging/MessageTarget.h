#pragma once
// What a window handle delivers its messages to. The window objects implement it; the screen side
// and the message queue below them see a window through it alone.

#include "Message.h"

namespace win {

class MessageTarget {
public:
    virtual ~MessageTarget() = default;
    // Runs the window's handler of `msg` and returns its result.
    virtual LRESULT HandleMessage(TMessage& msg) = 0;
};

}  // namespace win
