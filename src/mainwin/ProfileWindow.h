#pragma once
// The elevation profile of the main window's path in a window of its own, owned by the main
// window: the chart of the path's profile, the place under the pointer marked on the chart and on
// the map, and a menu that copies the picture and saves the profile as CSV.

#include <cstddef>
#include <functional>
#include <optional>

#include "render/ShownPath.h"
#include "win/classlib/Window.h"

class TProfileWindow : public TWindow {
public:
    // Only builds the object; the caller has the module create it. The chart shows `path`, which
    // the owner keeps; a point the pointer passes over (none when the window closes) is handed to
    // `markPoint`, for the owner to mark it on its views.
    using MarkPoint = std::function<void(std::optional<std::size_t>)>;
    TProfileWindow(TWindow* owner, const ShownPath& path, MarkPoint markPoint);

    void Paint(HDC dc, PAINTSTRUCT& ps) override;
    // Draws the chart again at once, as the path or its mark now are.
    void RedrawChart();

    void PointerMoved(TMessage& msg);
    void CmCopyToClipboard(TMessage& msg);
    void CmSaveProfile(TMessage& msg);
    void CmCloseWindow(TMessage& msg);

    // Open to reading, so that the menu and its handlers can be checked against each other.
    static const win::ResponseTable<TProfileWindow> Responses;

protected:
    bool Respond(TMessage& msg) override;

private:
    const ShownPath& path_;
    MarkPoint markPoint_;
};

// The open profile window of `owner`, if one is.
TProfileWindow* OpenProfileWindow(const TWindow& owner);
