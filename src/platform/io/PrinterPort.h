#pragma once
#include <QByteArray>
#include <QString>

#include <memory>
#include <stdexcept>

// A printer port by the station's name for it (exact, case-sensitive). The serial settings file's section [Portas]
// (SerialPortNames.h) says what a name stands for: a device or file path, or a raw TCP
// socket "tcp://host:port" (a label printer's port 9100), or a CUPS queue "cups://queue"
// taking one raw job per opening. A name it does not list is
// "TSPRN" (exactly so), the default CUPS destination, one raw job per opening; any other
// name is a file path, relative to the working directory.
//
// Each stage fails with its own PrinterPortError: assigning (a target that cannot be
// understood), opening (a missing device, a refused connection, no printer), writing and
// closing.
class PrinterPortError : public std::runtime_error {
public:
    enum class Stage { Assign, Open, Write, Close };
    PrinterPortError(Stage stage, const QString& detail);
    Stage stage() const { return stage_; }

private:
    Stage stage_;
};

class PrinterPort {
public:
    enum class Kind { DefaultPrinter, Queue, File, Tcp };

    // The port name of a printer: the printer itself when the settings file lists it (a file,
    // "tcp://host:port"), else the CUPS queue of that name.
    static QString printerPortName(const QString& printerName);

    // Assigns the port: resolves the name, opens nothing.
    explicit PrinterPort(const QString& portName);
    ~PrinterPort();  // closes what is still open, quietly
    PrinterPort(const PrinterPort&) = delete;
    PrinterPort& operator=(const PrinterPort&) = delete;

    Kind kind() const { return kind_; }
    // The file or device path, "host:port", the queue, or empty for the default printer.
    QString target() const { return target_; }

    // A file is created or truncated; a print job is started.
    void open();
    void write(const QByteArray& bytes);
    // Ends the job, the connection or the file; a no-op when nothing is open.
    void close();

    class Channel;

private:
    Kind kind_ = Kind::File;
    QString target_;
    std::unique_ptr<Channel> channel_;
};
