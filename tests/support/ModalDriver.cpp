#include "support/ModalDriver.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <memory>

ModalDriver::ModalDriver(std::function<void(QWidget*)> action, int timeoutMs)
    : ran_(std::make_shared<bool>(false)), timer_(new QTimer) {
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    timer_->setInterval(10);
    QObject::connect(timer_, &QTimer::timeout, timer_, [this, action, clock, timeoutMs, ran = ran_] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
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
