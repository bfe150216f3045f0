#pragma once
// Whether a message is being handled, and what waits for the handling to end.

class QObject;

namespace win {

// True while a message is being handled (a window closed then goes when the loop next runs).
bool IsHandlingMessage();
// Deletes `object` from the message loop once no message is being handled any more.
void DeleteWhenHandled(QObject* object);

}  // namespace win
