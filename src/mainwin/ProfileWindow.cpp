#include "ProfileWindow.h"

#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "CommandIds.h"
#include "fileio/AtomicFile.h"
#include "paths/ProfileCsv.h"
#include "render/ClipboardCopy.h"
#include "render/ProfileChart.h"
#include "win/classlib/Application.h"
#include "win/classlib/FileDialog.h"
#include "win/classlib/MessageBox.h"
#include "win/messaging/FrameMetrics.h"
#include "win/messaging/Messages.h"
#include "win/widgets/DeviceContext.h"

using win::OnCommand;
using win::OnMessage;

const win::ResponseTable<TProfileWindow> TProfileWindow::Responses{
    OnMessage(WM_MOUSEMOVE, &TProfileWindow::PointerMoved),
    OnCommand(cmd::CopyToClipboard, &TProfileWindow::CmCopyToClipboard),
    OnCommand(cmd::SaveProfile, &TProfileWindow::CmSaveProfile),
    OnCommand(cmd::CloseWindow, &TProfileWindow::CmCloseWindow),
};

bool TProfileWindow::Respond(TMessage& msg) {
    return Responses.Dispatch(*this, msg) || TWindow::Respond(msg);
}

TProfileWindow::TProfileWindow(TWindow* owner, const ShownPath& path, MarkPoint markPoint)
    : TWindow(owner, "Elevation Profile"), path_(path), markPoint_(std::move(markPoint)) {
    DisableAutoCreate();
    // Owned by the main window (above it, closing with it), beside it on the screen.
    Attr.Style |= WS_POPUP | WS_CAPTION | WS_SYSMENU;
    AssignMenu("Profilemnu");
    const win::ClientSize outer =
        win::OuterSizeFor(Attr.Style, true, ProfileChartWidth, ProfileChartHeight);
    Attr.X = 620;
    Attr.Y = 50;
    Attr.W = outer.width;
    Attr.H = outer.height;
}

void TProfileWindow::Paint(HDC dc, PAINTSTRUCT&) {
    DrawProfileChart(dc, path_.profile, ProfileChartWidth, ProfileChartHeight, path_.marked);
}

void TProfileWindow::RedrawChart() {
    const HDC dc = GetDC(HWindow);
    DrawProfileChart(dc, path_.profile, ProfileChartWidth, ProfileChartHeight, path_.marked);
    ReleaseDC(HWindow, dc);
}

void TProfileWindow::PointerMoved(TMessage& msg) {
    const int x = static_cast<std::int16_t>(msg.LParamLo());
    const Profile& profile = path_.profile;
    const auto index = ScaleOf(profile, ProfileChartWidth, ProfileChartHeight).PointAt(profile, x);
    if (index == path_.marked) return;
    markPoint_(index);
    RedrawChart();
}

void TProfileWindow::CmCopyToClipboard(TMessage&) {
    CopyClientBlockToClipboard(HWindow, 0, ProfileChartWidth, ProfileChartHeight);
}

void TProfileWindow::CmSaveProfile(TMessage&) {
    char path[MAXPATH];
    std::snprintf(path, sizeof path, "*.csv");
    auto dialog = std::make_unique<TFileDialog>(this, SD_FILESAVE, path);
    if (GetModule()->ExecDialog(std::move(dialog)) != IDOK) return;
    const std::string text = ProfileCsv(path_.profile);
    const auto written = fileio::WriteFileAtomically(
        path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    if (written.Ok()) return;
    const std::string message =
        "Unable to write the profile file " + std::string(path) + ":\n" + written.Error();
    MessageBox(HWindow, message.c_str(), "Error", MB_OK);
}

void TProfileWindow::CmCloseWindow(TMessage&) {
    markPoint_(std::nullopt);
    CloseWindow();
}

TProfileWindow* OpenProfileWindow(const TWindow& owner) {
    for (const auto& child : owner.Children()) {
        auto* window = dynamic_cast<TProfileWindow*>(child.get());
        if (window && window->HWindow) return window;
    }
    return nullptr;
}
