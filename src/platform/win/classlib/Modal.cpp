#include "Modal.h"

namespace win {

namespace {
ModalResponder* installedResponder = nullptr;
}

void InstallModalResponder(ModalResponder* responder) {
    installedResponder = responder;
}

ModalResponder* InstalledModalResponder() {
    return installedResponder;
}

}  // namespace win
