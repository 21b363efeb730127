#include "support/ModalDriver.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace {
constexpr qint64 kActivationWaitMs = 3000;
}

ModalDriver::ModalDriver(std::function<void(QWidget*)> action, int timeoutMs)
    : ran_(std::make_shared<bool>(false)), timer_(new QTimer) {
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    timer_->setInterval(10);
    QObject::connect(timer_, &QTimer::timeout, timer_, [this, action, clock, timeoutMs, ran = ran_] {
        QWidget* modal = QApplication::activeModalWidget();
        // A user's keys and shortcuts reach only the active window: wait for it, as a user
        // would, but not for ever.
        if (modal && modal->isVisible() && (modal->isActiveWindow() || clock->elapsed() > kActivationWaitMs)) {
            timer_->stop();
            *ran = true;
            action(modal);
        } else if (clock->elapsed() > timeoutMs) {
            timer_->stop();
        }
    });
    timer_->start();
}

ModalDriver::~ModalDriver() { delete timer_; }
