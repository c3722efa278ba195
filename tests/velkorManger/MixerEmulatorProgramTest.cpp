// The emulator as a program, run as a person runs it: a value it cannot use stops it before it
// listens, with one line on stderr for each bad option, nothing on stdout and status 2; values
// in range start it on 127.0.0.1 with what was asked.
#include "SpinEventLoop.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>
#include <gtest/gtest.h>

#include <optional>

namespace {

struct EmulatorRun
{
    std::optional<quint16> listening;  // the port its listening line names, once printed
    bool ended = false;  // it ended by itself (and did not say it listens)
    int code = -1;  // its exit status when it ended normally
    QString out;
    QString err;
};

// Starts the emulator and reads its output as it comes until it says it listens or ends, so a
// value it should have refused shows at once as a listening line instead of as a run that never
// ends. A run that does neither within the shared bound fails the test. A listening emulator is
// left running in `process`.
EmulatorRun runEmulator(QProcess &process, const QStringList &args)
{
    static const QRegularExpression line(QStringLiteral("listening on 127\\.0\\.0\\.1:(\\d+)\\n"));
    const std::string what = args.join(QLatin1Char(' ')).toStdString();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(VELKOR_EMULATOR_PROGRAM), args);
    EmulatorRun r;
    if (!process.waitForStarted(kWaitMs)) {
        ADD_FAILURE() << what << ": the emulator did not start: " << process.errorString().toStdString();
        return r;
    }
    const QDeadlineTimer deadline(kWaitMs);
    for (;;) {
        // Once it has ended, everything it wrote has been read into the process's buffers.
        const bool running = process.state() != QProcess::NotRunning;
        r.out += QString::fromLocal8Bit(process.readAllStandardOutput());
        r.err += QString::fromLocal8Bit(process.readAllStandardError());
        if (const QRegularExpressionMatch m = line.match(r.out); m.hasMatch()) {
            r.listening = m.captured(1).toUShort();
            return r;
        }
        if (!running) {
            r.ended = true;
            if (process.exitStatus() == QProcess::NormalExit)
                r.code = process.exitCode();
            return r;
        }
        if (deadline.hasExpired()) {
            ADD_FAILURE() << what << ": neither ended nor said it listens within " << kWaitMs << " ms\n"
                          << (r.out + r.err).toStdString();
            return r;
        }
        process.waitForReadyRead(int(deadline.remainingTime()));
    }
}

void stop(QProcess &process)
{
    process.kill();
    process.waitForFinished(kWaitMs);
}

TEST(MixerEmulatorProgram, RefusesWhatItCannotUseOnStderrWithStatus2)
{
    struct Case
    {
        QStringList args;
        // How each line of stderr starts, in this order, one for each thing wrong.
        QStringList lines;
    };
    const QString port = QStringLiteral("--port"), meters = QStringLiteral("--meters-ms"),
                  delay = QStringLiteral("--answer-delay-ms"), discovery = QStringLiteral("--discovery-port"),
                  model = QStringLiteral("--model");
    const QString portLine = QStringLiteral("--port must be a whole number from 0 to 65535, not ");
    const QString metersLine = QStringLiteral("--meters-ms must be a whole number from 0 to 60000, not ");
    const QString delayLine = QStringLiteral("--answer-delay-ms must be a whole number from 0 to 60000, not ");
    const QString discoveryLine = QStringLiteral("--discovery-port must be a whole number from 1 to 65535, not ");
    const QString modelLine = QStringLiteral("--model must be 22 or 23, not ");
    const Case cases[] = {
        {{port, "abc"}, {portLine + "'abc'"}},
        {{port, "70000"}, {portLine + "'70000'"}},  // would be 4464 once cut to 16 bits
        {{port, "65536"}, {portLine}},
        {{port, "-1"}, {portLine}},
        {{"--port="}, {portLine + "''"}},
        {{port, "+5000"}, {portLine}},
        {{port, " 5000"}, {portLine}},
        {{port, "5000.0"}, {portLine}},
        {{port, "0x1388"}, {portLine}},
        {{port, "99999999999999999999"}, {portLine}},
        {{meters, "abc"}, {metersLine}},
        {{meters, "-5"}, {metersLine}},
        {{meters, "60001"}, {metersLine}},
        {{meters, "1e3"}, {metersLine}},
        {{delay, "-1"}, {delayLine}},
        {{delay, "60001"}, {delayLine}},
        {{delay, "soon"}, {delayLine + "'soon'"}},
        {{discovery, "0"}, {discoveryLine + "'0'"}},
        {{discovery, "65536"}, {discoveryLine}},
        {{discovery, "x"}, {discoveryLine}},
        {{model, "24"}, {modelLine + "'24'"}},
        {{model, "x"}, {modelLine + "'x'"}},
        {{model, " 22"}, {modelLine + "' 22'"}},
        {{model, "22.0"}, {modelLine}},
        // Good numbers beside a bad one: the bad one is named and nothing listens.
        {{port, "0", meters, "20", delay, "-3"}, {delayLine + "'-3'"}},
        // Several bad: each is named, on a line of its own.
        {{model, "99", port, "x"}, {modelLine + "'99'", portLine + "'x'"}},
        {{port, "x", model, "1", discovery, "0", meters, "-1"},
         {modelLine + "'1'", portLine + "'x'", metersLine + "'-1'", discoveryLine + "'0'"}},
        // A command line the parser cannot read is refused the same way.
        {{"--bogus"}, {"Unknown option 'bogus'."}},
        {{port}, {"Missing value after '--port'."}},
    };
    for (const Case &c : cases) {
        const std::string what = c.args.join(QLatin1Char(' ')).toStdString();
        QProcess process;
        const EmulatorRun r = runEmulator(process, c.args);
        if (r.listening) {
            stop(process);
            ADD_FAILURE() << what << ": took the value and listens on " << *r.listening;
            continue;
        }
        if (!r.ended) {
            stop(process);
            continue;  // the run failed already
        }
        EXPECT_EQ(r.code, 2) << what << "\n" << (r.out + r.err).toStdString();
        EXPECT_EQ(r.out.toStdString(), "") << what << ": printed on stdout";
        QStringList lines = r.err.split(QLatin1Char('\n'));
        EXPECT_EQ(lines.takeLast().toStdString(), "") << what << ": stderr does not end with a line end";
        if (lines.size() != c.lines.size()) {
            ADD_FAILURE() << what << ": " << lines.size() << " lines on stderr, wanted " << c.lines.size() << ":\n"
                          << r.err.toStdString();
            continue;
        }
        for (qsizetype i = 0; i < lines.size(); ++i) {
            EXPECT_TRUE(lines.at(i).startsWith(c.lines.at(i)))
                << what << ": line " << i + 1 << " is '" << lines.at(i).toStdString() << "', wanted '"
                << c.lines.at(i).toStdString() << "...'";
        }
    }
}

// What it prints once listening: the model and the port the system gave it for --port 0, which a
// controller can connect to.
TEST(MixerEmulatorProgram, ListensWithNumbersInRangeAndSaysWhere)
{
    const std::pair<QStringList, int> cases[] = {
        {{"--port", "0"}, 22},
        {{"--port=0", "--meters-ms", "0", "--answer-delay-ms", "0", "--model", "23"}, 23},
        {{"--port", "0", "--meters-ms", "60000", "--answer-delay-ms", "60000", "--model=22"}, 22},
    };
    for (const auto &[args, model] : cases) {
        const std::string what = args.join(QLatin1Char(' ')).toStdString();
        QProcess process;
        const EmulatorRun r = runEmulator(process, args);
        if (!r.listening) {
            stop(process);
            ADD_FAILURE() << what << ": did not say it listens\n" << (r.out + r.err).toStdString();
            continue;
        }
        EXPECT_NE(*r.listening, 0) << what << ": names port 0, not the port it got";
        const QString line = QStringLiteral("mixer model %1 listening on 127.0.0.1:%2\n").arg(model).arg(*r.listening);
        EXPECT_EQ(r.out.toStdString(), line.toStdString()) << what;
        EXPECT_EQ(r.err.toStdString(), "") << what;
        QTcpSocket controller;
        controller.connectToHost(QHostAddress::LocalHost, *r.listening);
        EXPECT_TRUE(controller.waitForConnected(kWaitMs)) << what << ": nothing accepts on " << *r.listening;
        stop(process);
    }
}

// Ports given by number are the ones used. No port can be kept free for another program, so the
// test takes ports the system has just given out and let go; should another program take one
// meanwhile, the emulator says it cannot listen (status 1) and the test tries again with others.
TEST(MixerEmulatorProgram, ListensOnThePortsItIsGiven)
{
    constexpr int kTries = 5;
    for (int attempt = 1; attempt <= kTries; ++attempt) {
        QTcpServer tcp;
        ASSERT_TRUE(tcp.listen(QHostAddress::LocalHost, 0));
        const quint16 tcpPort = tcp.serverPort();
        tcp.close();
        QUdpSocket udp;
        ASSERT_TRUE(udp.bind(QHostAddress::LocalHost, 0));
        const quint16 udpPort = udp.localPort();
        udp.close();

        const QStringList args{"--port", QString::number(tcpPort), "--discovery-port", QString::number(udpPort)};
        const std::string what = args.join(QLatin1Char(' ')).toStdString();
        QProcess process;
        const EmulatorRun r = runEmulator(process, args);
        if (r.ended && r.code == 1 && r.err.startsWith(QStringLiteral("cannot ")) && attempt < kTries) {
            continue;  // a port was taken in the meantime
        }
        if (!r.listening) {
            stop(process);
            FAIL() << what << ": did not say it listens\n" << (r.out + r.err).toStdString();
        }
        EXPECT_EQ(*r.listening, tcpPort) << what;
        QTcpSocket controller;
        controller.connectToHost(QHostAddress::LocalHost, tcpPort);
        EXPECT_TRUE(controller.waitForConnected(kWaitMs)) << what << ": nothing accepts on " << tcpPort;

        // A probe on the discovery port is answered with the control port (low byte first).
        QUdpSocket probe;
        ASSERT_TRUE(probe.bind(QHostAddress::LocalHost, 0));
        probe.writeDatagram(QByteArray("QUENDRA"), QHostAddress::LocalHost, udpPort);
        if (probe.waitForReadyRead(kWaitMs)) {
            const QByteArray answer = probe.receiveDatagram().data();
            QByteArray port;
            port.append(char(tcpPort & 0xFF)).append(char(tcpPort >> 8));
            EXPECT_EQ(answer.right(2).toHex().toStdString(), port.toHex().toStdString()) << what;
        } else {
            ADD_FAILURE() << what << ": no answer to a probe on " << udpPort;
        }
        stop(process);
        return;
    }
}

} // namespace
