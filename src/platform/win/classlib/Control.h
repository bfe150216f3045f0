#pragma once
// The common base of dialog controls. A control object stands for one control of its parent
// dialog's template, found by its id: the program makes the object (and hands it to the dialog
// with AdoptChild) before the dialog is created, and the dialog's creation gives it its window.
// Controls the program makes no object for are made plain by the dialog itself.

#include "Window.h"

class TControl : public TWindow {
public:
    TControl(TWindowsObject* parent, int resourceId, TModule* module = nullptr);

    int GetId() const { return Attr.Id; }

protected:
    // Sends the parent WM_COMMAND with this control's id in the word parameter and, in the long
    // parameter, its window handle in the low word and `code` in the high word.
    void NotifyParent(WORD code);

    // Takes the window of the parent dialog's control with this id (TWindowsObject::AttachControl).
    // False when the parent is no dialog being created, or its template has no free control of
    // this id.
    bool CreateScreenWindow() override;
};
