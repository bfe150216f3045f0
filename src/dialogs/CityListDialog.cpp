#include "CityListDialog.h"

#include <cstring>
#include <memory>

#include "DialogIds.h"
#include "terrain/CityTable.h"
#include "win/ListBox.h"

using win::OnChild;

const win::ResponseTable<TCityListDialog> TCityListDialog::Responses{
    OnChild(dlg::citylist::List, &TCityListDialog::ListNotified),
};

TCityListDialog::TCityListDialog(TWindowsObject* parent, int resourceId)
    : TDialog(parent, resourceId) {
    list_ = AdoptChild(std::make_unique<TListBox>(this, dlg::citylist::List));
    EnableKBHandler();
}

bool TCityListDialog::Respond(TMessage& msg) {
    return Responses.Dispatch(*this, msg) || TDialog::Respond(msg);
}

void TCityListDialog::SetupWindow() {
    TDialog::SetupWindow();
    for (int i = 0; i < cityCount; ++i) {
        const CityRecord& entry = CityTable[static_cast<std::size_t>(i)];
        char name[26] = {};
        std::memcpy(name, entry.name, sizeof entry.name);
        if (entry.IsCity()) list_->AddString(name);
    }
}

void TCityListDialog::ListNotified(TMessage&) {
    // The list tells of gaining and losing the focus; losing it to OK leaves the choice here.
    selectedCity = static_cast<std::int16_t>(list_->GetSelIndex());
}
