#include "ScrollInputDialog.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "DialogIds.h"
#include "win/classlib/Edit.h"
#include "win/classlib/ScrollBar.h"
#include "win/classlib/Static.h"

using win::OnChild;

const win::ResponseTable<TScrollInputDialog> TScrollInputDialog::Responses{
    OnChild(dlg::input::Bar, &TScrollInputDialog::ScrollBarNotified),
    OnChild(dlg::input::Value, &TScrollInputDialog::EditNotified),
};

namespace {

constexpr int LabelLength = 7;
constexpr int EditLength = 7;  // six characters and the terminator

// Cuts text that does not fit and still terminates it; null becomes an empty text.
void CopyText(char* into, std::size_t room, const char* text) {
    std::snprintf(into, room, "%s", text ? text : "");
}

}  // namespace

// Skips leading spaces, takes one sign and stops at the first character that is not a digit, so
// "12a" gives 12, and an empty text or a lone sign gives 0. Larger numbers wrap: 40000 becomes
// 40000 - 65536 = -25536.
std::int16_t ParseWholeNumber(const char* text) {
    while (*text == ' ')
        ++text;
    bool negative = false;
    if (*text == '-' || *text == '+') negative = *text++ == '-';
    unsigned value = 0;  // modulo 2^32, then 2^16: the same as modulo 65536 all along
    for (; *text >= '0' && *text <= '9'; ++text)
        value = value * 10u + static_cast<unsigned>(*text - '0');
    if (negative) value = 0u - value;
    return static_cast<std::int16_t>(value & 0xFFFFu);
}

TScrollInputDialog::TScrollInputDialog(TWindowsObject* parent, const char* title,
                                       const char* prompt, std::int16_t rangeMin,
                                       std::int16_t rangeMax, std::int16_t* value)
    : TDialog(parent, dlg::input::Resource),
      RangeMin(rangeMin),
      RangeMax(rangeMax),
      ValuePtr(value),
      openedWith_(*value) {
    CopyText(CaptionText, sizeof CaptionText, title);
    CopyText(PromptText, sizeof PromptText, prompt);
    bar_ = AdoptChild(std::make_unique<TScrollBar>(this, dlg::input::Bar));
    edit_ = AdoptChild(std::make_unique<TEdit>(this, dlg::input::Value, EditLength));
    minimumLabel_ = AdoptChild(std::make_unique<TStatic>(this, dlg::input::MinLabel, LabelLength));
    maximumLabel_ = AdoptChild(std::make_unique<TStatic>(this, dlg::input::MaxLabel, LabelLength));
    promptLabel_ = AdoptChild(std::make_unique<TStatic>(this, dlg::input::Prompt, LabelLength));
}

bool TScrollInputDialog::Respond(TMessage& msg) {
    return Responses.Dispatch(*this, msg) || TDialog::Respond(msg);
}

void TScrollInputDialog::SetupWindow() {
    SetCaption(CaptionText);
    TDialog::SetupWindow();
    bar_->SetRange(RangeMin, RangeMax);
    bar_->SetPosition(*ValuePtr);
    ShowValue(*ValuePtr);
    char text[16];
    std::snprintf(text, sizeof text, "%d", RangeMin);
    minimumLabel_->SetText(text);
    std::snprintf(text, sizeof text, "%d", RangeMax);
    maximumLabel_->SetText(text);
    promptLabel_->SetText(PromptText);
}

void TScrollInputDialog::ShowValue(std::int16_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    edit_->SetText(text);
}

void TScrollInputDialog::ScrollBarNotified(TMessage&) {
    *ValuePtr = static_cast<std::int16_t>(bar_->GetPosition());
    // The value is stored before the text is set, so that a notification caused by the new text
    // finds nothing to change.
    ShowValue(*ValuePtr);
}

void TScrollInputDialog::EditNotified(TMessage&) {
    char text[EditLength] = {};
    edit_->GetText(text, EditLength);
    const std::int16_t value = ParseWholeNumber(text);
    if (value == *ValuePtr) return;
    *ValuePtr = value;
    // Only the bar is moved; the text stays as typed, so an unfinished number is not rewritten
    // under the user.
    bar_->SetPosition(value);
}

// With a range of 0 to 100 opened at 20, a typed 250 goes back to 20, but a typed 50 stays.
void TScrollInputDialog::Cancel(TMessage& msg) {
    // What was typed outside the range must not outlive a cancelled dialog; values the bar or
    // the edit box set within it stay, as the callers see them.
    if (*ValuePtr < RangeMin || *ValuePtr > RangeMax) *ValuePtr = openedWith_;
    TDialog::Cancel(msg);
}
