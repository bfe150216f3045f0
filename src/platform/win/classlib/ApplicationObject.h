#pragma once
// The application object of this run as its windows see it: the module they belong to when they
// name none, and who hears that a window's screen window is gone.

#include <functional>

class TApplication;
class TModule;
class TWindowsObject;

// The application object of this run, or nullptr.
TApplication* GetApplicationObject();

namespace win {

struct ApplicationObject {
    TApplication* application = nullptr;
    TModule* module = nullptr;  // the same object, as the module windows are made through
    std::function<void(const TWindowsObject& window)> windowDestroyed;
};

// Installed by the application object while it lives; an empty one once it has gone.
void SetApplicationObject(ApplicationObject object);
const ApplicationObject& CurrentApplicationObject();

}  // namespace win
