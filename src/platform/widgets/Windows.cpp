#include "platform/widgets/Windows.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace {

std::vector<QPointer<QWidget>>& ownedWindows() {
    static std::vector<QPointer<QWidget>> windows;
    return windows;
}

void deleteOwnedWindows() {
    std::vector<QPointer<QWidget>> windows;
    windows.swap(ownedWindows());
    for (const QPointer<QWidget>& w : windows) delete w.data();
}

// Ends a local event loop when the watched window is hidden (closing hides it).
class EndLoopOnHide : public QObject {
public:
    explicit EndLoopOnHide(QEventLoop& loop) : loop_(loop) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide) loop_.quit();
        return false;
    }
private:
    QEventLoop& loop_;
};

}  // namespace

void ownByApplication(QWidget* window) {
    static const bool connected =
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, deleteOwnedWindows);
    Q_UNUSED(connected);
    ownedWindows().emplace_back(window);
}

void showModal(QWidget* window) {
    QEventLoop loop;
    EndLoopOnHide watcher(loop);
    QPointer<QWidget> guarded(window);
    window->installEventFilter(&watcher);
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    if (window->isVisible()) loop.exec(QEventLoop::DialogExec);
    if (guarded) guarded->removeEventFilter(&watcher);
}
