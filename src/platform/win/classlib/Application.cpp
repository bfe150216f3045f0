#include "Application.h"

#include <QApplication>
#include <algorithm>

#include "win/widgets/WindowScreen.h"

HINSTANCE ProgramInstance() {
    const TApplication* application = GetApplicationObject();
    return application ? application->hInstance : HINSTANCE{};
}

TModule::TModule(const char* name, HINSTANCE instance, const char* commandLine)
    : Name(name ? name : ""), hInstance(instance), CommandLine(commandLine ? commandLine : "") {}

TModule::~TModule() = default;

TWindowsObject* TModule::MakeWindow(std::unique_ptr<TWindowsObject> window) {
    if (!window || !window->Create()) return nullptr;
    TWindowsObject* made = window.get();
    if (made->Parent) {
        made->Parent->AdoptChild(std::move(window));
    } else {
        std::erase_if(ownedWindows_, [](const auto& w) { return !w->HWindow; });
        ownedWindows_.push_back(std::move(window));
    }
    return made;
}

int TModule::ExecDialog(std::unique_ptr<TDialog> dialog) {
    return dialog ? dialog->Execute() : -1;
}

TApplication::TApplication(const char* name, HINSTANCE instance, HINSTANCE prevInstance,
                           const char* commandLine, int cmdShow)
    : TModule(name, instance, commandLine), hPrevInstance(prevInstance), nCmdShow(cmdShow) {
    win::SetApplicationObject({this, this, [this](const TWindowsObject& window) {
                                   if (MainWindow.get() == &window) MainWindowDestroyed();
                               }});
}

TApplication::~TApplication() {
    MainWindow.reset();
    if (GetApplicationObject() == this) win::SetApplicationObject({});
}

void TApplication::InitInstance() {
    InitMainWindow();
}

void TApplication::InitMainWindow() {
    MainWindow = std::make_unique<TWindow>(nullptr, Name.c_str());
}

bool TApplication::Start() {
    InitApplication();
    InitInstance();
    if (!MainWindow || !MainWindow->Create()) {
        Status = -1;
        return false;
    }
    ShowWindow(MainWindow->HWindow, nCmdShow);
    return true;
}

void TApplication::Run() {
    if (Start()) {
        QGuiApplication::setQuitOnLastWindowClosed(false);
        loopRunning_ = true;
        Status = QApplication::exec();
        loopRunning_ = false;
    }
    MainWindow.reset();
}

void TApplication::MainWindowDestroyed() {
    if (loopRunning_) QApplication::exit(Status);
}
