/*
 * Runs a private cupsd out of a temporary folder. The constructor writes the configuration, the
 * backend script and the queue before it starts the process, because cupsd reads its configuration
 * at start; it then polls the port and points libcups at it. A job sent to the queue goes through
 * the backend into one output file, which lastJob waits for and reads.
 */
#include "support/CupsScheduler.h"

#include "support/PrinterSink.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <cups/cups.h>

#include <stdexcept>

namespace {

constexpr const char* kCupsd = "/usr/sbin/cupsd";

void write(const QString& path, const QByteArray& text, QFile::Permissions permissions = {}) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
        throw std::runtime_error("cups scheduler: cannot write " + path.toStdString());
    f.close();
    if (permissions) f.setPermissions(permissions);
}

quint16 freePort() {
    // Port 0 lets the system choose; the probe closes on return, which frees the port for cupsd to
    // bind.
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0)) throw std::runtime_error("cups scheduler: no free port");
    return probe.serverPort();
}

}  // namespace

bool CupsScheduler::available() { return QFile::exists(QString::fromLatin1(kCupsd)); }

// The queue has no driver (a raw queue). Its device is a backend of the folder that moves the
// whole job into place: the scheduler of the distribution has no pass-through filter, which
// a raw queue on a file: device needs.
CupsScheduler::CupsScheduler() {
    if (!folder_.isValid()) throw std::runtime_error("cups scheduler: no folder");
    port_ = freePort();
    const QString root = folder_.path();
    QDir dir(root);
    for (const char* sub : {"spool", "tmp", "cache", "state", "log", "out", "bin", "bin/backend", "bin/filter"})
        dir.mkpath(QString::fromLatin1(sub));
    // Qt's flags use one hex digit each for owner, user, group and others, so 0x7777 gives all
    // four read, write and execute; it is not an octal mode.
    QFile::setPermissions(dir.filePath(QStringLiteral("out")), QFile::Permissions(0x7777));
    // ServerBin points into this folder, so cupsd reaches its own helper programs only through
    // this link.
    QFile::link(QStringLiteral("/usr/lib/cups/daemon"), dir.filePath(QStringLiteral("bin/daemon")));
    write(dir.filePath(QStringLiteral("cupsd.conf")),
          QStringLiteral("Listen 127.0.0.1:%1\nLogLevel warn\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                         "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                         "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
              .arg(port_)
              .toUtf8());
    QByteArray files;
    for (const auto& [key, sub] : {std::pair{"ServerRoot", ""}, {"ServerBin", "/bin"}, {"RequestRoot", "/spool"},
                                   {"TempDir", "/tmp"}, {"CacheDir", "/cache"}, {"StateDir", "/state"},
                                   {"ErrorLog", "/log/error_log"}, {"AccessLog", "/log/access_log"},
                                   {"PageLog", "/log/page_log"}})
        files += QByteArray(key) + ' ' + root.toUtf8() + sub + '\n';
    write(dir.filePath(QStringLiteral("cups-files.conf")), files + "Sandboxing relaxed\n");
    // CUPS calls a backend without arguments to list devices, and with a file name as sixth
    // argument or the job on standard input to print. The job is written under a temporary name
    // and then renamed, so the output path never shows half a job: arquivo:/x/out/fila.prn fills
    // /x/out/fila.prn.parcial first.
    write(dir.filePath(QStringLiteral("bin/backend/arquivo")),
          "#!/bin/sh\n"
          "[ $# -eq 0 ] && exit 0\n"
          "alvo=\"${DEVICE_URI#arquivo:}\"\n"
          "if [ -n \"$6\" ]; then cat \"$6\"; else cat; fi > \"$alvo.parcial\" && mv \"$alvo.parcial\" \"$alvo\"\n",
          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    write(dir.filePath(QStringLiteral("printers.conf")),
          "<Printer " + queue().toUtf8() + ">\nDeviceURI arquivo:" + outputPath().toUtf8() +
              "\nState Idle\nAccepting Yes\nShared No\n</Printer>\n");

    scheduler_.setProcessChannelMode(QProcess::MergedChannels);
    // With -f cupsd stays in the foreground, so the process held here is the scheduler itself and
    // terminate() reaches it.
    scheduler_.start(QString::fromLatin1(kCupsd), {QStringLiteral("-f"), QStringLiteral("-c"), dir.filePath(QStringLiteral("cupsd.conf")),
                                                   QStringLiteral("-s"), dir.filePath(QStringLiteral("cups-files.conf"))});
    if (!scheduler_.waitForStarted()) throw std::runtime_error("cups scheduler: cupsd does not start");
    const QDeadlineTimer limite(10000);
    for (;;) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port_);
        if (socket.waitForConnected(200)) break;
        // A cupsd that has already exited ends the wait before the ten seconds are up; the merged
        // channels put its error output into the message.
        if (limite.hasExpired() || scheduler_.state() == QProcess::NotRunning)
            throw std::runtime_error("cups scheduler: no answer: " + scheduler_.readAll().toStdString());
        QThread::msleep(50);
    }
    // libcups keeps this setting per thread, so it holds for the thread that constructs the
    // object.
    cupsSetServer(QStringLiteral("127.0.0.1:%1").arg(port_).toUtf8().constData());
}

CupsScheduler::~CupsScheduler() {
    cupsSetServer(nullptr);
    scheduler_.terminate();
    if (!scheduler_.waitForFinished(5000)) scheduler_.kill();
    scheduler_.waitForFinished();
}

QString CupsScheduler::outputPath() const { return folder_.filePath(QStringLiteral("out/fila.prn")); }

// The file's existence is enough to know the job is complete, thanks to the backend's rename. It
// stays after reading, so a further call returns at once with whatever job is there.
QByteArray CupsScheduler::lastJob(int timeoutMs) const {
    const QDeadlineTimer limite(timeoutMs);
    while (!QFile::exists(outputPath()) && !limite.hasExpired()) QThread::msleep(20);
    return PrinterSink::readFile(outputPath());
}
