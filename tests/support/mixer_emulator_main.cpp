// A mixer on this machine for trying the application without hardware:
//   mixer-emulator --port 5000 --model 22
// then connect the application to 127.0.0.1 (port 5000) by hand.
#include "MixerEmulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Emulated 16-channel mixer on 127.0.0.1"));
    parser.addHelpOption();
    const QCommandLineOption portOpt(QStringLiteral("port"), QStringLiteral("TCP control port (default 5000)."),
                                     QStringLiteral("port"), QStringLiteral("5000"));
    const QCommandLineOption modelOpt(QStringLiteral("model"),
                                      QStringLiteral("Model byte: 22 performance, 23 conference (default 22)."),
                                      QStringLiteral("model"), QStringLiteral("22"));
    const QCommandLineOption metersOpt(QStringLiteral("meters-ms"),
                                       QStringLiteral("Meter frame interval in ms, 0 for none (default 50)."),
                                       QStringLiteral("ms"), QStringLiteral("50"));
    const QCommandLineOption discoveryOpt(QStringLiteral("discovery-port"),
                                          QStringLiteral("Answer discovery probes on this UDP port of 127.0.0.1."),
                                          QStringLiteral("port"));
    const QCommandLineOption versionOpt(QStringLiteral("version-text"),
                                        QStringLiteral("Firmware text; V1.0.x has no EQ-type libraries."),
                                        QStringLiteral("text"), QStringLiteral("V1.2.0"));
    const QCommandLineOption delayOpt(QStringLiteral("answer-delay-ms"),
                                      QStringLiteral("Answer every request this many ms late (default 0)."),
                                      QStringLiteral("ms"), QStringLiteral("0"));
    const QCommandLineOption movingOpt(QStringLiteral("moving-meters"),
                                       QStringLiteral("Levels that move from one meter frame to the next."));
    parser.addOptions({portOpt, modelOpt, metersOpt, movingOpt, discoveryOpt, versionOpt, delayOpt});
    parser.process(app);

    QTextStream out(stdout);
    const int model = parser.value(modelOpt).toInt();
    if (model != MixerEmulator::kPerformance && model != MixerEmulator::kConference) {
        out << "--model must be 22 or 23\n";
        return 2;
    }
    MixerEmulator mixer(model);
    mixer.setVersionText(parser.value(versionOpt));
    mixer.setAnswerDelayMs(parser.value(delayOpt).toInt());
    mixer.setMovingMeters(parser.isSet(movingOpt));
    if (!mixer.listen(quint16(parser.value(portOpt).toUInt()))) {
        out << "cannot listen on 127.0.0.1:" << parser.value(portOpt) << "\n";
        return 1;
    }
    if (parser.isSet(discoveryOpt) && !mixer.startDiscovery(quint16(parser.value(discoveryOpt).toUInt()))) {
        out << "cannot bind discovery on 127.0.0.1:" << parser.value(discoveryOpt) << "\n";
        return 1;
    }
    const int meterMs = parser.value(metersOpt).toInt();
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
    out << "mixer model " << model << " listening on 127.0.0.1:" << mixer.port() << "\n";
    out.flush();
    return app.exec();
}
