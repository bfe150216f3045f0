#pragma once
// The City List: the cities of the city table (entries whose name has a comma), in table order,
// one per line. The line chosen when OK is pressed is left in selectedCity, which is the city's
// table index because the table lists its cities before its labels.

#include "win/Dialog.h"

class TListBox;

class TCityListDialog : public TDialog {
public:
    TCityListDialog(TWindowsObject* parent, int resourceId);

protected:
    void SetupWindow() override;
    bool Respond(TMessage& msg) override;

private:
    void ListNotified(TMessage& msg);

    TListBox* list_;

    static const win::ResponseTable<TCityListDialog> Responses;
};
