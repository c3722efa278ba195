// A mixer on this machine for trying the application without hardware:
//   mixer-emulator --port 5000 --model 22
// then connect the application to 127.0.0.1 (port 5000) by hand.
#include "MixerEmulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <algorithm>
#include <optional>

namespace {

// Digits only, within [low, high]: "abc", "-1", "+5", " 5", "5.0" and 70000 for a port are
// refused instead of being read as 0 or truncated to 16 bits.
std::optional<int> wholeNumberIn(const QString &text, int low, int high)
{
    if (text.isEmpty() || !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return int(value);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Emulated 16-channel mixer on 127.0.0.1"));
    const QCommandLineOption helpOpt = parser.addHelpOption();
    const QCommandLineOption portOpt(QStringLiteral("port"),
                                     QStringLiteral("TCP control port, 0 for any free one (default 5000)."),
                                     QStringLiteral("port"), QStringLiteral("5000"));
    const QCommandLineOption modelOpt(QStringLiteral("model"),
                                      QStringLiteral("Model byte: 22 performance, 23 conference (default 22)."),
                                      QStringLiteral("model"), QStringLiteral("22"));
    const QCommandLineOption metersOpt(QStringLiteral("meters-ms"),
                                       QStringLiteral("Meter frame interval in ms, 0 for none, up to 60000 "
                                                      "(default 50)."),
                                       QStringLiteral("ms"), QStringLiteral("50"));
    const QCommandLineOption discoveryOpt(QStringLiteral("discovery-port"),
                                          QStringLiteral("Answer discovery probes on this UDP port (1 to 65535) "
                                                         "of 127.0.0.1."),
                                          QStringLiteral("port"));
    const QCommandLineOption versionOpt(QStringLiteral("version-text"),
                                        QStringLiteral("Firmware text; V1.0.x has no EQ-type libraries."),
                                        QStringLiteral("text"), QStringLiteral("V1.2.0"));
    const QCommandLineOption delayOpt(QStringLiteral("answer-delay-ms"),
                                      QStringLiteral("Answer every request this many ms late, up to 60000 "
                                                     "(default 0)."),
                                      QStringLiteral("ms"), QStringLiteral("0"));
    const QCommandLineOption movingOpt(QStringLiteral("moving-meters"),
                                       QStringLiteral("Levels that move from one meter frame to the next."));
    parser.addOptions({portOpt, modelOpt, metersOpt, movingOpt, discoveryOpt, versionOpt, delayOpt});

    // Every refusal goes to stderr, one line for each thing wrong, with status 2 and nothing on
    // stdout, before anything listens: a script tells a refused command line from a running mixer
    // by the status alone, and stdout carries only what the running emulator reports.
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (!parser.parse(app.arguments())) {
        err << parser.errorText() << "\n";
        return 2;
    }
    if (parser.isSet(helpOpt))
        parser.showHelp();  // exits

    bool valuesOk = true;
    const auto refuse = [&](const QCommandLineOption &option, const QString &what, const QString &text) {
        err << "--" << option.names().constFirst() << " must be " << what << ", not '" << text << "'\n";
        valuesOk = false;
    };
    const auto number = [&](const QCommandLineOption &option, int low, int high) {
        const QString text = parser.value(option);
        const std::optional<int> value = wholeNumberIn(text, low, high);
        if (!value)
            refuse(option, QStringLiteral("a whole number from %1 to %2").arg(low).arg(high), text);
        return value.value_or(0);
    };
    const QString modelText = parser.value(modelOpt);
    const int model = wholeNumberIn(modelText, 0, 255).value_or(-1);
    if (model != MixerEmulator::kPerformance && model != MixerEmulator::kConference)
        refuse(modelOpt, QStringLiteral("%1 or %2").arg(MixerEmulator::kPerformance).arg(MixerEmulator::kConference),
               modelText);
    // Port 0 listens on any free port; the listening line says which.
    const int port = number(portOpt, 0, 65535);
    const int meterMs = number(metersOpt, 0, 60000);
    const int delayMs = number(delayOpt, 0, 60000);
    // Nothing reports a discovery port chosen by the system, so it must be a real one.
    const int discoveryPort = parser.isSet(discoveryOpt) ? number(discoveryOpt, 1, 65535) : 0;
    if (!valuesOk)
        return 2;

    MixerEmulator mixer(model);
    mixer.setVersionText(parser.value(versionOpt));
    mixer.setAnswerDelayMs(delayMs);
    mixer.setMovingMeters(parser.isSet(movingOpt));
    if (!mixer.listen(quint16(port))) {
        err << "cannot listen on 127.0.0.1:" << port << "\n";
        return 1;
    }
    if (discoveryPort && !mixer.startDiscovery(quint16(discoveryPort))) {
        err << "cannot bind discovery on 127.0.0.1:" << discoveryPort << "\n";
        return 1;
    }
    QObject::connect(&mixer, &MixerEmulator::clientConnected, &mixer, [&] {
        out << "controller connected\n";
        out.flush();
        if (meterMs > 0)
            mixer.startMeters(meterMs);
    });
    QObject::connect(&mixer, &MixerEmulator::clientDisconnected, &mixer, [&] {
        out << "controller disconnected\n";
        out.flush();
    });
    // The port actually bound, which is the system's choice for --port 0.
    out << "mixer model " << model << " listening on 127.0.0.1:" << mixer.port() << "\n";
    out.flush();
    return app.exec();
}
