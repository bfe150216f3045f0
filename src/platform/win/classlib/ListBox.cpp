#include "ListBox.h"

#include <cstring>
#include <string>

#include "gdi/internal/ProgramText.h"
#include "win/messaging/internal/WindowRegistry.h"
#include "win/widgets/internal/ControlWidgets.h"
#include "win/widgets/internal/WindowHost.h"

namespace {

win::ListWidget* ListOf(HWND window) {
    win::WindowHost* host = win::FindWindowHost(window);
    return host ? dynamic_cast<win::ListWidget*>(host->Widget()) : nullptr;
}

}  // namespace

TListBox::TListBox(TWindowsObject* parent, int resourceId, TModule* module)
    : TControl(parent, resourceId, module) {}

int TListBox::AddString(const char* text) {
    win::ListWidget* list = ListOf(HWindow);
    if (!list) return -1;
    list->addItem(gdi::FromProgramText(text ? text : ""));
    return list->count() - 1;
}

int TListBox::GetCount() {
    win::ListWidget* list = ListOf(HWindow);
    return list ? list->count() : 0;
}

int TListBox::GetSelIndex() {
    win::ListWidget* list = ListOf(HWindow);
    return list ? list->SelectedRow() : -1;
}

int TListBox::SetSelIndex(int index) {
    win::ListWidget* list = ListOf(HWindow);
    if (!list || index < -1 || index >= list->count()) return -1;
    list->SelectRow(index);
    return index;
}

int TListBox::GetString(char* buffer, int index) {
    win::ListWidget* list = ListOf(HWindow);
    if (!buffer || !list || index < 0 || index >= list->count()) return -1;
    const std::string text = gdi::ToProgramText(list->item(index)->text());
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return static_cast<int>(text.size());
}

void TListBox::ClearList() {
    if (win::ListWidget* list = ListOf(HWindow)) list->clear();
}
