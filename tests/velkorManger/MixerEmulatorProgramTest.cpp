// The emulator as a program, run as a person runs it: a number it cannot use stops it with the
// option's name and status 2 (as a bad --model does) before it listens; numbers in range start it
// on 127.0.0.1 with what was asked.
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>
#include <gtest/gtest.h>

namespace {

void startEmulator(QProcess &process, const QStringList &args)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(VELKOR_EMULATOR_PROGRAM), args);
}

// The port the emulator says it listens on, read from its output as it comes; 0 when it ended
// or went quiet without saying so.
quint16 waitForListening(QProcess &process, QString &out)
{
    static const QRegularExpression line(QStringLiteral("listening on 127\\.0\\.0\\.1:(\\d+)\\n"));
    const QDeadlineTimer deadline(30000);
    for (;;) {
        out += QString::fromLocal8Bit(process.readAllStandardOutput());
        if (const QRegularExpressionMatch m = line.match(out); m.hasMatch())
            return m.captured(1).toUShort();
        if (process.state() == QProcess::NotRunning || deadline.hasExpired())
            return 0;
        process.waitForReadyRead(int(deadline.remainingTime()));
    }
}

TEST(MixerEmulatorProgram, RefusesANumberItCannotUseByName)
{
    struct Case
    {
        QStringList args;
        QString named;
    };
    const QString port = QStringLiteral("--port"), meters = QStringLiteral("--meters-ms"),
                  delay = QStringLiteral("--answer-delay-ms"), discovery = QStringLiteral("--discovery-port");
    const Case cases[] = {
        {{port, "abc"}, port},
        {{port, "70000"}, port},  // would be 4464 once cut to 16 bits
        {{port, "65536"}, port},
        {{port, "-1"}, port},
        {{"--port="}, port},
        {{port, "+5000"}, port},
        {{port, " 5000"}, port},
        {{port, "5000.0"}, port},
        {{port, "0x1388"}, port},
        {{port, "99999999999999999999"}, port},
        {{meters, "abc"}, meters},
        {{meters, "-5"}, meters},
        {{meters, "60001"}, meters},
        {{meters, "1e3"}, meters},
        {{delay, "-1"}, delay},
        {{delay, "60001"}, delay},
        {{delay, "soon"}, delay},
        {{discovery, "0"}, discovery},
        {{discovery, "65536"}, discovery},
        {{discovery, "x"}, discovery},
        // Good numbers beside a bad one: the bad one is named and nothing listens.
        {{port, "0", meters, "20", delay, "-3"}, delay},
    };
    for (const Case &c : cases) {
        const std::string what = c.args.join(QLatin1Char(' ')).toStdString();
        QProcess process;
        startEmulator(process, c.args);
        if (!process.waitForFinished(30000)) {
            process.kill();
            process.waitForFinished();
            ADD_FAILURE() << what << ": still running, the value was taken";
            continue;
        }
        const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
        const QString err = QString::fromLocal8Bit(process.readAllStandardError());
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << what;
        EXPECT_EQ(process.exitCode(), 2) << what << "\n" << (out + err).toStdString();
        EXPECT_TRUE((out + err).contains(c.named)) << what << " does not name " << c.named.toStdString() << ":\n"
                                                   << (out + err).toStdString();
        EXPECT_FALSE(out.contains(QStringLiteral("listening"))) << what;
    }
}

TEST(MixerEmulatorProgram, ListensWithNumbersInRange)
{
    // Free ports of this machine's loopback, found by binding and letting go.
    QTcpServer tcp;
    ASSERT_TRUE(tcp.listen(QHostAddress::LocalHost, 0));
    const quint16 freeTcp = tcp.serverPort();
    tcp.close();
    QUdpSocket udp;
    ASSERT_TRUE(udp.bind(QHostAddress::LocalHost, 0));
    const quint16 freeUdp = udp.localPort();
    udp.close();

    struct Case
    {
        QStringList args;
        quint16 port;  // the port it must listen on, 0: any
        quint16 discoveryPort;  // a port that must answer probes, 0: none
    };
    const Case cases[] = {
        {{"--port", "0"}, 0, 0},
        {{"--port", QString::number(freeTcp)}, freeTcp, 0},
        {{"--port=0", "--meters-ms", "0", "--answer-delay-ms", "0"}, 0, 0},
        {{"--port", "0", "--meters-ms", "60000", "--answer-delay-ms", "60000"}, 0, 0},
        {{"--port", "0", "--discovery-port", QString::number(freeUdp)}, 0, freeUdp},
    };
    for (const Case &c : cases) {
        const std::string what = c.args.join(QLatin1Char(' ')).toStdString();
        QProcess process;
        startEmulator(process, c.args);
        QString out;
        const quint16 listening = waitForListening(process, out);
        if (listening == 0) {
            process.kill();
            process.waitForFinished();
            ADD_FAILURE() << what << ": did not say it listens\n"
                          << (out + QString::fromLocal8Bit(process.readAllStandardError())).toStdString();
            continue;
        }
        if (c.port) {
            EXPECT_EQ(listening, c.port) << what;
        }
        QTcpSocket controller;
        controller.connectToHost(QHostAddress::LocalHost, listening);
        EXPECT_TRUE(controller.waitForConnected(10000)) << what << ": nothing accepts on " << listening;
        if (c.discoveryPort) {
            QUdpSocket probe;
            ASSERT_TRUE(probe.bind(QHostAddress::LocalHost, 0));
            probe.writeDatagram(QByteArray("QUENDRA"), QHostAddress::LocalHost, c.discoveryPort);
            EXPECT_TRUE(probe.waitForReadyRead(10000)) << what << ": no answer to a probe on " << c.discoveryPort;
        }
        process.kill();
        process.waitForFinished();
    }
}

} // namespace
