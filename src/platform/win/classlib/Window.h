#pragma once
// Window objects of the class library the program is written against: TWindowsObject (parent,
// title, creation, closing, message dispatch) and TWindow (attributes, menu, window class,
// set-up, paint, base size handling). A derived window overrides the virtual operations and
// routes messages and commands to its handlers through a ResponseTable.

#include <memory>
#include <string>
#include <vector>

#include "gdi/GdiTypes.h"
#include "gdi/Handles.h"
#include "win/messaging/Message.h"
#include "win/messaging/MessageTarget.h"
#include "win/messaging/ResponseTable.h"
#include "win/messaging/WinTypes.h"
#include "win/messaging/WindowAttributes.h"

class TModule;
class TApplication;
class TControl;

namespace win {
class WindowHost;
}

// The area a paint message asks to be drawn; the paint surface is clipped to it.
struct PAINTSTRUCT {
    HDC hdc;
    bool fErase = false;
    RECT rcPaint;
};

class TWindowsObject : public win::MessageTarget {
public:
    TWindowsObject(TWindowsObject* parent, TModule* module = nullptr);
    TWindowsObject(const TWindowsObject&) = delete;
    TWindowsObject& operator=(const TWindowsObject&) = delete;
    virtual ~TWindowsObject();

    // The class library's public fields: the windows' shared state, in their own capitals.
    // NOLINTBEGIN(readability-identifier-naming)
    HWND HWindow;  // null until created and after destruction
    TWindowsObject* Parent = nullptr;
    std::string Title;
    // NOLINTEND(readability-identifier-naming)

    TModule* GetModule() const;
    TApplication* GetApplication() const;

    // Makes the screen window, runs the set-up and creates the children marked for automatic
    // creation. False when the window could not be made.
    virtual bool Create();
    // Called once the screen window exists.
    virtual void SetupWindow();

    // The close operation: asks CanClose, then shuts the window down.
    virtual void CloseWindow();
    virtual bool CanClose();
    // Destroys the screen window (its timers end with it); the object lives on until its owner
    // lets it go.
    virtual void ShutDownWindow();

    void SetCaption(const char* title);
    void DisableAutoCreate() { autoCreate_ = false; }
    bool IsAutoCreate() const { return autoCreate_; }

    // Data transfer between the children (controls) and a buffer: TransferData walks the
    // children with transfer enabled in the order they were made, each taking the next bytes of
    // TransferBuffer through its Transfer. Nothing happens without a buffer.
    // The class library's public fields: the windows' shared state, in their own capitals.
    // NOLINTBEGIN(readability-identifier-naming)
    void* TransferBuffer = nullptr;
    // NOLINTEND(readability-identifier-naming)
    void EnableTransfer() { transfer_ = true; }
    void DisableTransfer() { transfer_ = false; }
    bool IsTransferEnabled() const { return transfer_; }
    // Moves this object's data to (TF_GETDATA) or from (TF_SETDATA) `buffer`; returns the number
    // of bytes it takes, also for TF_SIZEDATA, which moves nothing. The default takes none.
    virtual WORD Transfer(void* buffer, WORD direction);
    virtual void TransferData(WORD direction);

    // Hands `child` (whose Parent is this) to this object, which then owns it; returns it.
    template <class Child>
    Child* AdoptChild(std::unique_ptr<Child> child) {
        Child* adopted = child.get();
        Adopt(std::unique_ptr<TWindowsObject>(std::move(child)));
        return adopted;
    }
    // Owned children whose screen windows were made and are gone again are let go.
    void ReleaseClosedChildren();
    const std::vector<std::unique_ptr<TWindowsObject>>& Children() const { return children_; }

    // Gives the child `control` the window of this window's template control with its id; false
    // for a window made from no template, as this default is.
    virtual bool AttachControl(TControl& control);

    // Runs the handler of `msg` from the response tables, or the default response.
    LRESULT HandleMessage(TMessage& msg) override;

protected:
    // Overridden by every class with a response table: dispatch through its own table, then
    // hand on to the base class's Respond. True when a handler ran.
    virtual bool Respond(TMessage& msg);
    // What happens to a message no table handles.
    virtual void DefaultResponse(TMessage& msg);
    // Notifications of child controls that have no handler of their own.
    virtual void DefChildProc(TMessage& msg);
    // Called when the screen window has been made, before the set-up.
    virtual bool CreateScreenWindow() = 0;

    win::WindowHost* Host() const;

private:
    void Adopt(std::unique_ptr<TWindowsObject> child);

    TModule* module_ = nullptr;
    bool autoCreate_ = true;
    bool transfer_ = false;
    bool windowMade_ = false;  // a screen window was made at some time
    std::vector<std::unique_ptr<TWindowsObject>> children_;
};

class TWindow : public TWindowsObject {
public:
    TWindow(TWindowsObject* parent, const char* title, TModule* module = nullptr);

    // The class library's public fields: the windows' shared state, in their own capitals.
    // NOLINTBEGIN(readability-identifier-naming)
    TWindowAttr Attr;
    // NOLINTEND(readability-identifier-naming)

    // Also shows the window when its style has WS_VISIBLE.
    bool Create() override;

    // Names the menu resource the window gets when it is created.
    void AssignMenu(const char* menuName);

    // The class description: filled in before the screen window is made.
    virtual void GetWindowClass(WNDCLASS& windowClass);
    virtual std::string GetClassName();
    // Registers the class this window describes (for controls of dialog templates that name
    // it). True when the class is registered now, also when it was already.
    bool Register();
    // Draws the area of `ps` on `dc`, the paint surface.
    virtual void Paint(HDC dc, PAINTSTRUCT& ps);

    // The base handling of a change of size.
    void WMSize(TMessage& msg);
    // The base handling of a paint request: calls Paint for each area to draw.
    void WMPaint(TMessage& msg);

protected:
    void DefaultResponse(TMessage& msg) override;
    bool CreateScreenWindow() override;
};
