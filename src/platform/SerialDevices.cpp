/*
 * Drives the customer pole display and the cash drawer over serial ports. Each write opens the
 * port and sets 9600 baud, 8 data bits, no parity and no flow control. It writes the text encoded
 * as Windows-1252, waits for it to drain and closes the port again. A port that cannot be opened,
 * set up or written is added to the failed list and reported through the prompter; later writes to
 * it return false without opening it. Port settings in "COM1" style are mapped to serial device
 * paths.
 */
#include "platform/SerialDevices.h"

#include "data/Prompter.h"
#include "platform/Cp1252.h"

#include <QRegularExpression>
#include <QSerialPort>
#include <QSerialPortInfo>

namespace vantorel {

namespace {

const QString kPortCaption = QStringLiteral("  Com port problem");
const QString kDrawerCaption = QStringLiteral("  Cash Drawer");

QString cannotOpenText(const QString& port) {
    return QStringLiteral("The program cannot open your serial port ") + port +
           QStringLiteral(" !  \rPlease contact your vendor.");
}

QString cannotSetUpText(const QString& port) {
    return QStringLiteral("Vantorel cannot setup your serial port ") + port +
           QStringLiteral(" !  \rPlease contact your vendor.");
}

QString drawerFailedText() {
    return QStringLiteral("The computer system cannot open the Cash Drawer.\n"
                          "Please check the connection between the cash drawer and the computer\n"
                          "and if that does not solve the problem, contact your supplier.");
}

constexpr int kTimeoutMs = 1000;

// Returns false when the port accepts fewer bytes than were encoded, or when a drain wait passes
// 1000 ms without finishing; the caller closes the port either way.
bool writeAll(QSerialPort& serial, const QString& text) {
    const QByteArray bytes = EncodeCp1252(text);
    if (serial.write(bytes) != bytes.size())
        return false;
    while (serial.bytesToWrite() > 0) {
        if (!serial.waitForBytesWritten(kTimeoutMs))
            return false;
    }
    return true;
}

} // namespace

QStringList SerialPortPaths() {
    QStringList paths;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        paths << info.systemLocation();
    // Sorted so the settings list shows the ports in a stable order.
    paths.sort();
    return paths;
}

QString SerialDevices::devicePath(const QString& port) {
    // Matches COM1 upward with an optional colon; "COM0" and any other text are kept as typed.
    static const QRegularExpression comName(QStringLiteral("^COM([1-9][0-9]*):?$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QString trimmed = port.trimmed();
    const QRegularExpressionMatch m = comName.match(trimmed);
    if (m.hasMatch())
        return QStringLiteral("/dev/ttyS%1").arg(m.captured(1).toInt() - 1);
    return trimmed;
}

bool SerialDevices::hasFailed(const QString& port) const {
    // Uses the same trimming as fail and ignores case, so " com1" and "COM1" count as one failed
    // port.
    return m_failed.contains(port.trimmed(), Qt::CaseInsensitive);
}

void SerialDevices::fail(const QString& port, const QString& message, const QString& caption) {
    m_failed << port.trimmed();
    m_prompter.showMessage(message, caption, Prompter::Icon::Exclamation);
}

bool SerialDevices::writeToCommPort(const QString& port, const QString& text,
                                    const std::optional<QString>& extra) {
    // An empty port or "None" means no device is configured, which is not recorded as a failure.
    if (port.trimmed().isEmpty() || port.trimmed().toUpper() == QLatin1String("NONE") || hasFailed(port))
        return false;

    QSerialPort serial;
    serial.setPortName(devicePath(port));
    if (!serial.open(QIODevice::ReadWrite)) {
        fail(port, cannotOpenText(port), kPortCaption);
        return false;
    }
    serial.setReadBufferSize(256);
    const bool setUp = serial.setBaudRate(QSerialPort::Baud9600) && serial.setDataBits(QSerialPort::Data8) &&
                       serial.setParity(QSerialPort::NoParity) && serial.setStopBits(QSerialPort::OneStop) &&
                       serial.setFlowControl(QSerialPort::NoFlowControl);
    if (!setUp) {
        serial.close();
        fail(port, cannotSetUpText(port), kPortCaption);
        return false;
    }

    // The drawer command and the pole reset go out exactly as given, with no second line.
    if (text == drawerString() || text == clearString()) {
        const bool written = writeAll(serial, text);
        serial.close();
        if (!written)
            fail(port, drawerFailedText(), kDrawerCaption);
        return written;
    }

    const QString creditCard = QString::fromLatin1(CreditCard);
    QString first;
    QString second;
    if (!extra) {
        first = text;
        second = QStringLiteral("           Thank you");
    } else if (*extra == creditCard) {
        first = text;
        second = QStringLiteral("         Credit Card");
    } else {
        first = QStringLiteral("Cash   ") + text;
        // The change is padded on the left to the amount's length so both figures end in one
        // column: text "12.50" and extra "7.50" give "Cash   12.50" and "Change  7.50".
        second = QStringLiteral("Change ") + extra->rightJustified(text.size(), QLatin1Char(' '));
    }
    if (!writeAll(serial, first + QStringLiteral("\r\n"))) {
        serial.close();
        fail(port, drawerFailedText(), kDrawerCaption);
        return false;
    }
    // The second line ends without a line break, and a failure here returns false without marking
    // the port as failed.
    const bool written = writeAll(serial, second);
    serial.close();
    return written;
}

} // namespace vantorel
