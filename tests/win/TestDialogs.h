#pragma once
// Dialog templates for the platform tests, a dialog that records the notifications of its
// controls, a control class of its own (a swatch that paints itself in one colour and reports
// clicks), and a fixture that installs the templates and answers modal questions from a script.
//
// Units of the system font: 12 pixels per four horizontal units, 20 per eight vertical ones.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "RecordingWindow.h"
#include "gdi/Gdi.h"
#include "win/classlib/Control.h"
#include "win/classlib/Dialog.h"
#include "win/classlib/Edit.h"
#include "win/classlib/ListBox.h"
#include "win/classlib/ScrollBar.h"
#include "win/messaging/Resources.h"
#include "win/messaging/WindowClasses.h"
#include "win/testseam/DialogSeam.h"
#include "win/widgets/WindowScreen.h"

namespace testdlg {

using namespace win;

constexpr DWORD Style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

// "CONTROLS": one control of each built-in class. Cancel comes first but has no tab stop, so the
// Name box takes the focus first; Tab then goes Name, Code, Bar, Apply, OK.
constexpr int Name = 201;
constexpr int Code = 202;
constexpr int Bar = 203;
constexpr int List = 204;
constexpr int Readout = 205;
constexpr int Apply = 206;
constexpr int Frame = 207;
constexpr int TopBar = 208;
constexpr int Centre = 209;
constexpr int NameLabel = 211;

inline const DialogTemplate& ControlsTemplate() {
    static const DialogTemplate t{Style,
                                  10,
                                  10,
                                  200,
                                  120,
                                  "Controls",
                                  "",
                                  0,
                                  {
                                      PushButton("Cancel", IDCANCEL, 150, 100, 40, 14),
                                      LText("Name:", NameLabel, 4, 6, 30, 8),
                                      EditText(Name, 40, 4, 60, 12, WS_BORDER | WS_TABSTOP),
                                      EditText(Code, 40, 20, 60, 12, WS_BORDER | WS_TABSTOP),
                                      ScrollBar(Bar, 4, 40, 120, 10, WS_TABSTOP),
                                      ListBox(List, 130, 4, 60, 60, WS_BORDER | WS_VSCROLL),
                                      RText("", Readout, 4, 56, 40, 8),
                                      CText("centre", Centre, 50, 56, 40, 8),
                                      GroupBox("", Frame, 2, 36, 126, 18),
                                      ScrollBar(TopBar, 4, 70, 120, 12, SBS_TOPALIGN),
                                      PushButton("&Apply", Apply, 4, 100, 40, 14, WS_TABSTOP),
                                      PushButton("OK", IDOK, 60, 100, 40, 14, WS_TABSTOP),
                                  }};
    return t;
}

// "NOTIFYLIST": a list box that reports selection changes and double clicks. No OK or Cancel
// button: Enter and Escape still end it.
constexpr int NotifyingList = 210;

inline const DialogTemplate& NotifyListTemplate() {
    static const DialogTemplate t{
        Style, 0,  0,
        100,   80, "Notify",
        "",    0,  {ListBox(NotifyingList, 4, 4, 90, 60, LBS_NOTIFY | WS_BORDER | WS_TABSTOP)}};
    return t;
}

// "LISTS": two list boxes of one height in the template, which is not a whole number of lines;
// the second keeps that height.
constexpr int WholeLines = 401;
constexpr int KeptHeight = 402;

inline const DialogTemplate& ListsTemplate() {
    static const DialogTemplate t{
        Style,
        0,
        0,
        130,
        70,
        "Lists",
        "",
        0,
        {ListBox(WholeLines, 4, 4, 60, 53, WS_BORDER | WS_VSCROLL | WS_TABSTOP),
         ListBox(KeptHeight, 66, 4, 60, 53,
                 LBS_NOINTEGRALHEIGHT | WS_BORDER | WS_VSCROLL | WS_TABSTOP)}};
    return t;
}

// "SWATCHES": controls of registered classes; 303 is of a class without double clicks.
constexpr int Swatch1 = 301;
constexpr int Swatch2 = 302;
constexpr int PlainSwatch = 303;
constexpr const char* SwatchClass = "TestSwatch";
constexpr const char* PlainSwatchClass = "TestPlainSwatch";

inline const DialogTemplate& SwatchesTemplate() {
    static const DialogTemplate t{Style,
                                  0,
                                  0,
                                  120,
                                  60,
                                  "Swatches",
                                  "",
                                  0,
                                  {
                                      Control("", Swatch1, SwatchClass, 0, 10, 8, 20, 16),
                                      Control("", Swatch2, "testswatch", 0, 40, 8, 20, 16),
                                      Control("", PlainSwatch, PlainSwatchClass, 0, 70, 8, 20, 16),
                                      PushButton("OK", IDOK, 40, 40, 40, 14, WS_TABSTOP),
                                  }};
    return t;
}

// "BADCLASS": names a class nobody registers.
inline const DialogTemplate& BadClassTemplate() {
    static const DialogTemplate t{
        Style, 0, 0, 60, 40, "Bad", "", 0, {Control("", 1, "NoSuchClass", 0, 4, 4, 20, 20)}};
    return t;
}

inline const ResourceSet& TestResources() {
    static const std::array<NamedDialog, 6> dialogs{{
        {"CONTROLS", 0, &ControlsTemplate()},
        {"LISTS", 0, &ListsTemplate()},
        {"NOTIFYLIST", 0, &NotifyListTemplate()},
        {"SWATCHES", 0, &SwatchesTemplate()},
        {"BADCLASS", 0, &BadClassTemplate()},
        {"", 500, &NotifyListTemplate()},
    }};
    static const ResourceSet resources{{}, dialogs};
    return resources;
}

}  // namespace testdlg

// Records every notification of its controls in order, OK and Cancel among them.
class RecordingDialog : public TDialog {
public:
    using TDialog::TDialog;

    struct Notice {
        int id;
        WORD code;
        WORD handle;  // low word of the long parameter
        bool operator==(const Notice&) const = default;
    };
    std::vector<Notice> notices;

    std::vector<WORD> CodesOf(int id) const {
        std::vector<WORD> codes;
        for (const Notice& n : notices) {
            if (n.id == id) codes.push_back(n.code);
        }
        return codes;
    }

    void Ok(TMessage& msg) override {
        Record(msg);
        TDialog::Ok(msg);
    }
    void Cancel(TMessage& msg) override {
        Record(msg);
        TDialog::Cancel(msg);
    }

protected:
    void DefChildProc(TMessage& msg) override { Record(msg); }

    void Record(const TMessage& msg) {
        const auto lParam = static_cast<DWORD>(msg.LParam);
        notices.push_back({LOWORD(msg.WParam), HIWORD(lParam), LOWORD(lParam)});
    }
};

// A control that paints itself in `color` with a black frame and tells its dialog of clicks
// (code 0) and double clicks (code 1).
class TestSwatch : public TControl {
public:
    TestSwatch(TWindowsObject* parent, int id, COLORREF c, bool doubleClicks = true)
        : TControl(parent, id), color(c), doubleClicks_(doubleClicks) {}

    COLORREF color;
    std::vector<RECT> painted;

    void GetWindowClass(WNDCLASS& windowClass) override {
        TControl::GetWindowClass(windowClass);
        if (doubleClicks_) windowClass.style |= CS_DBLCLKS;
    }
    std::string GetClassName() override {
        return doubleClicks_ ? testdlg::SwatchClass : testdlg::PlainSwatchClass;
    }
    void Paint(HDC dc, PAINTSTRUCT& ps) override {
        painted.push_back(ps.rcPaint);
        HBRUSH brush = CreateSolidBrush(color);
        HGDIOBJ old = SelectObject(dc, brush);
        Rectangle(dc, ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right, ps.rcPaint.bottom);
        SelectObject(dc, old);
        DeleteObject(brush);
    }
    WORD Transfer(void* buffer, WORD direction) override {
        auto* bytes = static_cast<COLORREF*>(buffer);
        if (direction == TF_GETDATA) *bytes = color;
        if (direction == TF_SETDATA) color = *bytes;
        return sizeof(COLORREF);
    }
    void SetColor(COLORREF c) {
        color = c;
        InvalidateRect(HWindow, nullptr, true);
    }

protected:
    bool Respond(TMessage& msg) override {
        return Responses.Dispatch(*this, msg) || TControl::Respond(msg);
    }

private:
    void Pressed(TMessage&) { NotifyParent(0); }
    void DoubleClicked(TMessage&) { NotifyParent(1); }

    static inline const win::ResponseTable<TestSwatch> Responses{
        win::OnMessage(WM_LBUTTONDOWN, &TestSwatch::Pressed),
        win::OnMessage(WM_LBUTTONDBLCLK, &TestSwatch::DoubleClicked),
    };
    bool doubleClicks_;
};

// Installs the test templates; modal questions go to `answers`.
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override { win::InstallResources(testdlg::TestResources()); }
    void TearDown() override {
        win::InstallResources({});
        win::test::ProcessMessages();
    }

    // Answers the next dialog question with `script`, which acts on the dialog through the seam.
    void Script(std::function<int(HWND dialog)> script) {
        answers.Push(
            [script = std::move(script)](win::ModalQuestion& q) { return script(q.dialog); });
    }

    win::test::ScriptedAnswers answers;
};
