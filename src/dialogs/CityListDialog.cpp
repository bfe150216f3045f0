#include "CityListDialog.h"

#include <cstring>
#include <memory>

#include "DialogIds.h"
#include "terrain/CityTable.h"
#include "win/classlib/ListBox.h"

using win::OnChild;

const win::ResponseTable<TCityListDialog> TCityListDialog::Responses{
    OnChild(dlg::citylist::List, &TCityListDialog::ListNotified),
};

TCityListDialog::TCityListDialog(TWindowsObject* parent, int resourceId)
    : TDialog(parent, resourceId) {
    list_ = AdoptChild(std::make_unique<TListBox>(this, dlg::citylist::List));
}

bool TCityListDialog::Respond(TMessage& msg) {
    return Responses.Dispatch(*this, msg) || TDialog::Respond(msg);
}

void TCityListDialog::SetupWindow() {
    TDialog::SetupWindow();
    cityOfLine_.clear();
    for (int i = 0; i < cityCount; ++i) {
        const CityRecord& entry = CityTable[static_cast<std::size_t>(i)];
        char name[26] = {};
        std::memcpy(name, entry.name, sizeof entry.name);
        if (!entry.IsCity()) continue;
        list_->AddString(name);
        cityOfLine_.push_back(static_cast<std::int16_t>(i));
    }
}

void TCityListDialog::ListNotified(TMessage&) {
    // The list tells of gaining and losing the focus; losing it to OK leaves the choice here.
    const int line = list_->GetSelIndex();
    const bool listed = line >= 0 && static_cast<std::size_t>(line) < cityOfLine_.size();
    selectedCity = listed ? cityOfLine_[static_cast<std::size_t>(line)] : std::int16_t{-1};
}
