#include "LatLongDialog.h"

#include <memory>

#include "DialogIds.h"
#include "win/classlib/Edit.h"

namespace {
constexpr int TextLength = 7;  // six characters and the terminator
}  // namespace

TLatLongDialog::TLatLongDialog(TWindowsObject* parent, int resourceId, char* texts)
    : TDialog(parent, resourceId) {
    AdoptChild(std::make_unique<TEdit>(this, dlg::latlong::Latitude, TextLength));
    AdoptChild(std::make_unique<TEdit>(this, dlg::latlong::Longitude, TextLength));
    TransferBuffer = texts;
}
