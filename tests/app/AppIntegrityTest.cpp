// Every screen the application can show, on both models, in both languages and at two window
// sizes, in its real window against the mixer emulator: reachable, unclipped, leavable, captions
// whole, lists in reach, and rendered for the contact sheet. Each variant is a test of its own,
// so they run side by side.
#include "ContactSheetVelkor.h"
#include "RenderPathVelkor.h"
#include "ScreenTourVelkor.h"

#include <QDir>
#include <gtest/gtest.h>
#include <iostream>

void PrintTo(const ScreenTourVelkor::Variant &variant, std::ostream *out) { *out << variant.key().toStdString(); }

namespace {

QString renderFolder()
{
    const QString folder = QStringLiteral(VELKOR_RENDER_DIR "/integrity");
    QDir().mkpath(folder);
    return folder;
}

using Variant = ScreenTourVelkor::Variant;

class AppIntegrity : public ::testing::TestWithParam<Variant>
{
};

TEST_P(AppIntegrity, EveryScreenReachableUnclippedAndLeavable)
{
    const Variant variant = GetParam();
    const std::string key = variant.key().toStdString();
    const QString folder = renderFolder();
    // Pictures of screens that no longer exist would linger on the contact sheet, and so would
    // those named by the model alone, as tours named them before they had languages and sizes.
    QDir dir(folder);
    const QStringList stale{QStringLiteral("*_%1.png").arg(variant.key()), QStringLiteral("*_m%1.png").arg(variant.model)};
    for (const QString &old : dir.entryList(stale, QDir::Files))
        dir.remove(old);

    ScreenTourVelkor::registerScreens();
    {
        ScreenTourVelkor tour(variant, folder);
        ASSERT_TRUE(tour.start());
        tour.visitHomePages();
        tour.visitRoutes();

        std::cout << "Screens checked on " << key << ": " << tour.visits().size() << "\n";
        const QStringList failed = tour.failedScreens();
        EXPECT_TRUE(failed.isEmpty()) << "screens with faults on " << key << ":\n  "
                                      << failed.join(QStringLiteral("\n  ")).toStdString();
        // The tables the screens register in were read: the settings frame's pages and the
        // channel-strip layers at least are there on every model.
        EXPECT_GE(tour.visits().size(), 15);
    }
    EXPECT_TRUE(ContactSheetVelkor::write(folder)) << "no contact sheet in " << folder.toStdString();
}

std::vector<Variant> variants()
{
    std::vector<Variant> out;
    for (const int model : {22, 23})
        for (const char *locale : {"en_US", "zh_CN"})
            for (const QSize size : {QSize(1280, 720), QSize(1440, 900)})
                out.push_back({model, QString::fromLatin1(locale), size});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Screens, AppIntegrity, ::testing::ValuesIn(variants()),
                         [](const ::testing::TestParamInfo<Variant> &info) {
                             const Variant &v = info.param;
                             return QStringLiteral("%1%2_%3_%4x%5")
                                 .arg(v.model == 22 ? QStringLiteral("Performance") : QStringLiteral("Conference"))
                                 .arg(v.model)
                                 .arg(v.locale.left(2))
                                 .arg(v.windowSize.width())
                                 .arg(v.windowSize.height())
                                 .toStdString();
                         });

} // namespace
