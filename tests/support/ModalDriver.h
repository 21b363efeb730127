#pragma once
#include <functional>
#include <memory>

class QWidget;

// Runs `action` on the next modal window that comes up, once it is the active window
// (polling from the event loop), so a test can drive a window shown with exec() or
// showModal(). Gives up after `timeoutMs`; the returned flag tells whether it ran.
class ModalDriver {
public:
    explicit ModalDriver(std::function<void(QWidget*)> action, int timeoutMs = 10000);
    ~ModalDriver();
    bool ran() const { return *ran_; }

private:
    std::shared_ptr<bool> ran_;
    class QTimer* timer_;
};
