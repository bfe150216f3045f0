#pragma once
// The City List: the cities of the city table (entries whose name has a comma), in table order,
// one per line. The table index of the city on the line chosen when OK is pressed is left in
// selectedCity, wherever the table puts its labels.

#include <cstdint>
#include <vector>

#include "win/classlib/Dialog.h"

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
    std::vector<std::int16_t> cityOfLine_;  // table index of the city on each line

    static const win::ResponseTable<TCityListDialog> Responses;
};
