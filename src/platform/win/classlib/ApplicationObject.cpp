#include "ApplicationObject.h"

#include <utility>

namespace {
win::ApplicationObject current;
}  // namespace

TApplication* GetApplicationObject() {
    return current.application;
}

namespace win {

void SetApplicationObject(ApplicationObject object) {
    current = std::move(object);
}

const ApplicationObject& CurrentApplicationObject() {
    return current;
}

}  // namespace win
