#pragma once
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A CUPS scheduler of the test's own: its folder, a free port on 127.0.0.1 and one raw
// queue whose device writes each job into a file of the folder. While it lives, this
// process's CUPS jobs go to it.
class CupsScheduler {
public:
    // Whether the scheduler is installed (scripts/install-deps).
    static bool available();

    // Starts the scheduler and waits until it answers; throws std::runtime_error if it does not.
    CupsScheduler();
    ~CupsScheduler();
    CupsScheduler(const CupsScheduler&) = delete;
    CupsScheduler& operator=(const CupsScheduler&) = delete;

    // The raw queue.
    static QString queue() { return QStringLiteral("MATRICIAL_TESTE"); }
    // The bytes of the queue's last job once it is written (empty after `timeoutMs`).
    QByteArray lastJob(int timeoutMs = 10000) const;

private:
    QString outputPath() const;

    QTemporaryDir folder_;
    quint16 port_ = 0;
    QProcess scheduler_;
};
