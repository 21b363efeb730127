#include "platform/widgets/Windows.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>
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

// A window whose parent window is never shown (a list kept hidden behind a one-key opening)
// would be placed over that hidden parent, at the screen's corner with its title bar off the
// screen: it is centred over the active window instead, inside the screen's free area.
void placeOverActiveWindow(QWidget* window) {
    QWidget* parent = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (!parent || parent->isVisible() || window->testAttribute(Qt::WA_Moved)) return;
    QWidget* active = QApplication::activeWindow();
    QScreen* screen = active ? active->screen() : window->screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    QRect placed(QPoint(), window->size());
    placed.moveCenter(active ? active->frameGeometry().center() : area.center());
    placed.moveLeft(std::max(area.left(), std::min(placed.left(), area.right() - placed.width())));
    placed.moveTop(std::max(area.top(), std::min(placed.top(), area.bottom() - placed.height())));
    window->move(placed.topLeft());
}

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
    placeOverActiveWindow(window);
    window->show();
    if (window->isVisible()) loop.exec(QEventLoop::DialogExec);
    if (guarded) guarded->removeEventFilter(&watcher);
}
