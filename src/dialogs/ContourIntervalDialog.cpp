#include "ContourIntervalDialog.h"

#include <iterator>
#include <memory>

#include "DialogIds.h"
#include "win/classlib/ListBox.h"

namespace {

const char* const LineTexts[] = {"Off", "200 feet", "500 feet", "1,000 feet", "2,000 feet"};
static_assert(std::size(LineTexts) == std::size(ContourIntervalLines));

}  // namespace

TContourIntervalDialog::TContourIntervalDialog(TWindowsObject* parent, int* feet)
    : TDialog(parent, dlg::contours::Resource), feet_(feet) {
    list_ = AdoptChild(std::make_unique<TListBox>(this, dlg::contours::List));
}

void TContourIntervalDialog::SetupWindow() {
    TDialog::SetupWindow();
    int current = 0;
    for (int line = 0; line < static_cast<int>(std::size(LineTexts)); ++line) {
        list_->AddString(LineTexts[line]);
        if (ContourIntervalLines[line] == *feet_) current = line;
    }
    list_->SetSelIndex(current);
}

void TContourIntervalDialog::Ok(TMessage& msg) {
    const int line = list_->GetSelIndex();
    if (line >= 0 && line < static_cast<int>(std::size(ContourIntervalLines)))
        *feet_ = ContourIntervalLines[line];
    TDialog::Ok(msg);
}
