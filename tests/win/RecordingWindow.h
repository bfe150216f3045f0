#pragma once
// A plain window for the platform tests: it records the messages it handles and the areas it is
// asked to paint, and fills each paint area with `paintColor`.

#include <vector>

#include "gdi/Gdi.h"
#include "win/classlib/Application.h"
#include "win/classlib/Window.h"
#include "win/messaging/Messages.h"
#include "win/testseam/TestSeam.h"
#include "win/widgets/WindowScreen.h"

class RecordingWindow : public TWindow {
public:
    explicit RecordingWindow(UINT classStyle = 0, TWindowsObject* parent = nullptr)
        : TWindow(parent, "Recorder"), classStyle_(classStyle) {
        Attr.X = 20;
        Attr.Y = 30;
        Attr.W = 208;  // client 200 x 100 with the sizing frame, caption and no menu
        Attr.H = 127;
    }

    void GetWindowClass(WNDCLASS& windowClass) override {
        TWindow::GetWindowClass(windowClass);
        windowClass.style |= classStyle_;
    }

    void Paint(HDC dc, PAINTSTRUCT& ps) override {
        painted.push_back(ps.rcPaint);
        HBRUSH brush = CreateSolidBrush(paintColor);
        HGDIOBJ oldBrush = SelectObject(dc, brush);
        HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
        Rectangle(dc, 0, 0, 10000, 10000);  // the paint clip keeps it to the area
        SelectObject(dc, oldPen);
        SelectObject(dc, oldBrush);
        DeleteObject(brush);
    }

    struct Record {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    std::vector<Record> messages;
    std::vector<RECT> painted;
    COLORREF paintColor = RGB(255, 0, 0);
    bool allowClose = true;

    bool CanClose() override { return allowClose; }

    std::vector<UINT> MessagesOf(std::initializer_list<UINT> kinds) const {
        std::vector<UINT> out;
        for (const Record& r : messages) {
            for (UINT k : kinds) {
                if (r.message == k) out.push_back(r.message);
            }
        }
        return out;
    }

protected:
    bool Respond(TMessage& msg) override {
        messages.push_back({msg.Message, msg.WParam, msg.LParam});
        return TWindow::Respond(msg);
    }

private:
    UINT classStyle_;
};

// Makes and shows a RecordingWindow and runs its first paint.
inline std::unique_ptr<RecordingWindow> ShowRecordingWindow(UINT classStyle = 0) {
    auto window = std::make_unique<RecordingWindow>(classStyle);
    window->Create();
    ShowWindow(window->HWindow, SW_SHOWNORMAL);
    win::test::ProcessMessages();
    return window;
}
