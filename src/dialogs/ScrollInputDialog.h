#pragma once
// A whole number within a range, with a scroll bar and an edit box that follow each other, the
// range's ends beside the bar and a prompt above it. It edits the caller's variable in place: the
// variable always holds the last value taken from the bar or typed; OK leaves it for the caller
// to clamp, Cancel restores the opening value when the variable was left outside the range.

#include <cstdint>

#include "win/classlib/Dialog.h"

class TEdit;
class TScrollBar;
class TStatic;

class TScrollInputDialog : public TDialog {
public:
    TScrollInputDialog(TWindowsObject* parent, const char* title, const char* prompt,
                       std::int16_t rangeMin, std::int16_t rangeMax, std::int16_t* value);

    // The window's shared state, named like the class library's fields.
    // NOLINTBEGIN(readability-identifier-naming)
    std::int16_t RangeMin;
    std::int16_t RangeMax;
    std::int16_t* ValuePtr;
    char PromptText[40] = {};
    char CaptionText[20] = {};
    // NOLINTEND(readability-identifier-naming)

    void Cancel(TMessage& msg) override;

protected:
    void SetupWindow() override;
    bool Respond(TMessage& msg) override;

private:
    void ScrollBarNotified(TMessage& msg);
    void EditNotified(TMessage& msg);
    void ShowValue(std::int16_t value);

    TScrollBar* bar_;
    TEdit* edit_;
    TStatic* minimumLabel_;
    TStatic* maximumLabel_;
    TStatic* promptLabel_;
    std::int16_t openedWith_;

    static const win::ResponseTable<TScrollInputDialog> Responses;
};

// The edit box's text as a number: leading blanks skipped, an optional sign, the digits up to the
// first non-digit (none: 0), kept modulo 65536 as a signed 16-bit value.
std::int16_t ParseWholeNumber(const char* text);
