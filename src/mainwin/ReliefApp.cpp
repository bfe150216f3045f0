#include "ReliefApp.h"

#include "MainWindow.h"

TReliefApp::TReliefApp(const char* name, HINSTANCE instance, HINSTANCE prevInstance,
                       const char* commandLine, int cmdShow)
    : TApplication(name, instance, prevInstance, commandLine, cmdShow) {}

TReliefApp::~TReliefApp() = default;

void TReliefApp::InitMainWindow() {
    MainWindow = std::make_unique<TMainWindow>(nullptr, Name.c_str(), StartZoom);
}
