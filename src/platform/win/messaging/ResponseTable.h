#pragma once
// A per-class table that routes messages to handler methods by number. Three kinds of number:
// a window message (WM_SIZE, WM_TIMER, ...), a menu command (WM_COMMAND from a menu, keyed by the
// command id) and a child notification (WM_COMMAND from a control, keyed by the control's id).
//
//   const ResponseTable<TMainWindow> TMainWindow::Responses{
//       OnMessage(WM_SIZE, &TMainWindow::SizeChanged),
//       OnCommand(103, &TMainWindow::CmExit),
//   };
//   bool TMainWindow::Respond(TMessage& msg) {
//       return Responses.Dispatch(*this, msg) || TWindow::Respond(msg);
//   }

#include <algorithm>
#include <cassert>
#include <initializer_list>
#include <vector>

#include "Message.h"
#include "WinTypes.h"

namespace win {

enum class ResponseKind { Message, Command, Child };

struct ResponseKey {
    ResponseKind kind = ResponseKind::Message;
    UINT number = 0;
    auto operator<=>(const ResponseKey&) const = default;
};

// What a message asks for, as a table key: WM_COMMAND is a menu command when its long parameter
// names no control, otherwise a notification of the control whose id is the word parameter.
inline ResponseKey KeyOf(const TMessage& msg) {
    if (msg.Message != WM_COMMAND) return {ResponseKind::Message, msg.Message};
    const bool fromControl = LOWORD(static_cast<DWORD>(msg.LParam)) != 0;
    return {fromControl ? ResponseKind::Child : ResponseKind::Command, LOWORD(msg.WParam)};
}

template <class T>
struct ResponseEntry {
    ResponseKey key;
    void (T::*handler)(TMessage&);
};

template <class T>
class ResponseTable {
public:
    ResponseTable(std::initializer_list<ResponseEntry<T>> entries) : entries_(entries) {
        std::sort(entries_.begin(), entries_.end(),
                  [](const auto& a, const auto& b) { return a.key < b.key; });
        assert(std::adjacent_find(entries_.begin(), entries_.end(),
                                  [](const auto& a, const auto& b) { return a.key == b.key; }) ==
                   entries_.end() &&
               "one handler per number");
    }

    // Calls the handler for `msg`, if the table has one. True when a handler ran.
    bool Dispatch(T& target, TMessage& msg) const {
        const ResponseKey key = KeyOf(msg);
        auto it = std::lower_bound(entries_.begin(), entries_.end(), key,
                                   [](const auto& e, const ResponseKey& k) { return e.key < k; });
        if (it == entries_.end() || !(it->key == key)) return false;
        (target.*(it->handler))(msg);
        return true;
    }

    // The menu command numbers the table answers, ascending: what a menu's items may send.
    std::vector<UINT> Commands() const {
        std::vector<UINT> numbers;
        for (const auto& entry : entries_)
            if (entry.key.kind == ResponseKind::Command) numbers.push_back(entry.key.number);
        return numbers;
    }

private:
    std::vector<ResponseEntry<T>> entries_;
};

template <class T>
ResponseEntry<T> OnMessage(UINT message, void (T::*handler)(TMessage&)) {
    return {{ResponseKind::Message, message}, handler};
}
template <class T>
ResponseEntry<T> OnCommand(UINT command, void (T::*handler)(TMessage&)) {
    return {{ResponseKind::Command, command}, handler};
}
template <class T>
ResponseEntry<T> OnChild(UINT controlId, void (T::*handler)(TMessage&)) {
    return {{ResponseKind::Child, controlId}, handler};
}

}  // namespace win
