#pragma once
// The colour editor: three bars for red, green and blue with their numbers, a large swatch showing
// the colour on offer, and 14 small swatches of ready-made colours. OK hands the large swatch's
// colour to the caller's variable; Cancel leaves it.

#include "gdi/GdiTypes.h"
#include "win/classlib/Dialog.h"

class TColorControl;
class TScrollBar;
class TStatic;

class TColorEditDialog : public TDialog {
public:
    TColorEditDialog(TWindowsObject* parent, COLORREF* color);

    // Moves the bars to the colour's red, green and blue and shows the three numbers; the large
    // swatch is not touched.
    virtual void SetColor(COLORREF color);

protected:
    void TransferData(WORD direction) override;
    void DefChildProc(TMessage& msg) override;
    void SetupWindow() override;

private:
    TColorControl* SwatchOf(int id);
    void ShowBarPositions();

    TStatic* readouts_[3];
    TScrollBar* bars_[3];
    TColorControl* largeSwatch_;
};
