#pragma once
// A window of its own showing one 1 x 1 degree cell of the loaded grid, owned by the main window:
// coloured squares or profiles, optionally with markings, copied to the clipboard or written out
// as text on command. Any number may be open; each is independent of the others.

#include <cstdint>

#include "CloseUpState.h"
#include "win/classlib/Window.h"

// Program-wide state of the windows, named like the class library's fields.
// NOLINTBEGIN(readability-identifier-naming)
// Program-wide: the left edge given to the last close-up window made, in screen pixels. Each new
// window moves it 50 to the right, back to 100 past 300.
extern std::int16_t NextCloseUpX;
// NOLINTEND(readability-identifier-naming)

// Back to 50, as at program start (tests).
void ResetCloseUpCascade();

class TCloseUpWindow : public TWindow, public CloseUpState {
public:
    // Only builds the object; the caller has the module create it. Arguments are not checked:
    // samples outside the grid read as 0.
    TCloseUpWindow(TWindowsObject* parent, int latitude, int longitude, int rowEnd, int columnEnd);

    void Paint(HDC dc, PAINTSTRUCT& ps) override;

    // Command handlers, by menu command.
    void CmElevationColors(TMessage& msg);
    void CmContourLines(TMessage& msg);
    void CmLatLongMarkings(TMessage& msg);
    void CmCopyToClipboard(TMessage& msg);
    void CmWriteDataToFile(TMessage& msg);
    void CmCloseWindow(TMessage& msg);

    // Open to reading, so that the menu and its handlers can be checked against each other.
    static const win::ResponseTable<TCloseUpWindow> Responses;

protected:
    bool Respond(TMessage& msg) override;

private:
    // Draws on the window's own surface at once.
    void RedrawPicture(bool markingsOnly);
};
