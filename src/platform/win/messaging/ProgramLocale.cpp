#include "ProgramLocale.h"

#include <clocale>

namespace win {

void KeepProgramLocale() {
    std::setlocale(LC_NUMERIC, "C");
    std::setlocale(LC_MESSAGES, "C");
}

}  // namespace win
