#include "ColorEditDialog.h"

#include <cstdio>
#include <iterator>
#include <memory>

#include "ColorControl.h"
#include "DialogIds.h"
#include "win/classlib/ScrollBar.h"
#include "win/classlib/Static.h"
#include "win/messaging/DialogConstants.h"

namespace {

constexpr int ReadoutLength = 7;

// The small swatches' colours, left to right: the high-contrast colours, but for a lighter grey.
constexpr COLORREF SmallSwatchColors[] = {
    0x00008000, 0x0000FF00, 0x00808000, 0x00FFFF00, 0x00008080, 0x0000FFFF, 0x00000080,
    0x000000FF, 0x00800080, 0x00FF00FF, 0x00FF0000, 0x00808080, 0x00BFBFBF, 0x00FFFFFF,
};
static_assert(std::size(SmallSwatchColors) == dlg::color::SmallSwatches.size());

// Index i is also the colour's byte, red in bits 0 to 7, green in 8 to 15 and blue in 16 to 23, so
// the order must stay.
constexpr int BarIds[] = {dlg::color::RedBar, dlg::color::GreenBar, dlg::color::BlueBar};
constexpr int ReadoutIds[] = {dlg::color::RedReadout, dlg::color::GreenReadout,
                              dlg::color::BlueReadout};

}  // namespace

TColorEditDialog::TColorEditDialog(TWindowsObject* parent, COLORREF* color)
    : TDialog(parent, dlg::color::Resource) {
    for (std::size_t i = 0; i < dlg::color::SmallSwatches.size(); ++i) {
        AdoptChild(std::make_unique<TColorControl>(this, dlg::color::SmallSwatches[i],
                                                   SmallSwatchColors[i]));
    }
    for (int i = 0; i < 3; ++i)
        bars_[i] = AdoptChild(std::make_unique<TScrollBar>(this, BarIds[i]));
    for (int i = 0; i < 3; ++i)
        readouts_[i] = AdoptChild(std::make_unique<TStatic>(this, ReadoutIds[i], ReadoutLength));
    for (const auto& child : Children())
        child->DisableTransfer();
    largeSwatch_ =
        AdoptChild(std::make_unique<TColorControl>(this, dlg::color::LargeSwatch, *color));
    // TransferBuffer points at a single COLORREF, so a second child with transfer enabled would
    // move bytes beyond it.
    largeSwatch_->EnableTransfer();
    // The template names the control's class: it must be known before the dialog is made.
    largeSwatch_->Register();
    TransferBuffer = color;
}

void TColorEditDialog::SetupWindow() {
    TDialog::SetupWindow();
    // Ranges come first, so that the positions set next are not limited by an earlier range.
    for (TScrollBar* bar : bars_)
        bar->SetRange(0, 255);
    SetColor(largeSwatch_->Color);
}

void TColorEditDialog::TransferData(WORD direction) {
    TDialog::TransferData(direction);
    // The transfer changed only the swatch's Color; the bars and numbers have to follow.
    if (direction == TF_SETDATA) SetColor(largeSwatch_->Color);
}

// For example, 0x00808000 sets the bars to 0, 128 and 128.
void TColorEditDialog::SetColor(COLORREF color) {
    for (int i = 0; i < 3; ++i)
        bars_[i]->SetPosition(static_cast<int>((color >> (8 * i)) & 0xFF));
    ShowBarPositions();
}

void TColorEditDialog::ShowBarPositions() {
    for (int i = 0; i < 3; ++i) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", bars_[i]->GetPosition());
        readouts_[i]->SetText(text);
    }
}

// Searches the large swatch too. Children of other types fail the cast and are passed over; an
// unknown id gives null.
TColorControl* TColorEditDialog::SwatchOf(int id) {
    for (const auto& child : Children()) {
        auto* swatch = dynamic_cast<TColorControl*>(child.get());
        if (swatch != nullptr && swatch->GetId() == id) return swatch;
    }
    return nullptr;
}

void TColorEditDialog::DefChildProc(TMessage& msg) {
    const int id = LOWORD(msg.WParam);
    if (id <= dlg::color::BlueBar) {
        // A scroll action of a bar has ended: the large swatch takes the three positions.
        COLORREF color = 0;
        for (int i = 0; i < 3; ++i)
            color |= static_cast<COLORREF>(bars_[i]->GetPosition() & 0xFF) << (8 * i);
        largeSwatch_->SetColor(color);
        ShowBarPositions();
        return;
    }
    TColorControl* swatch = SwatchOf(id);
    if (swatch == nullptr) return;
    const COLORREF color = swatch->Color;
    largeSwatch_->SetColor(color);
    SetColor(color);
    // Closing comes last, so the double-clicked colour is already in the large swatch when OK
    // transfers it.
    if (HIWORD(static_cast<DWORD>(msg.LParam)) == 1) CloseWindow(IDOK);
}
