// Every screen the application can show, on both models, in its real window against the mixer
// emulator: reachable, unclipped, leavable, and rendered for the contact sheet.
#include "ContactSheetVelkor.h"
#include "RenderPathVelkor.h"
#include "ScreenTourVelkor.h"

#include <QDir>
#include <gtest/gtest.h>
#include <iostream>

namespace {

QString renderFolder()
{
    const QString folder = QStringLiteral(VELKOR_RENDER_DIR "/integrity");
    QDir().mkpath(folder);
    return folder;
}

class AppIntegrity : public ::testing::TestWithParam<int>
{
};

TEST_P(AppIntegrity, EveryScreenReachableUnclippedAndLeavable)
{
    const int model = GetParam();
    const QString folder = renderFolder();
    // Pictures of screens that no longer exist would linger on the contact sheet.
    QDir dir(folder);
    for (const QString &old : dir.entryList({QStringLiteral("*_m%1.png").arg(model)}, QDir::Files))
        dir.remove(old);

    ScreenTourVelkor::registerScreens();
    {
        ScreenTourVelkor tour(model, folder);
        ASSERT_TRUE(tour.start());
        tour.visitHomePages();
        tour.visitRoutes();

        std::cout << "Screens checked on model " << model << ": " << tour.visits().size() << "\n";
        const QStringList failed = tour.failedScreens();
        EXPECT_TRUE(failed.isEmpty()) << "screens with faults on model " << model << ":\n  "
                                      << failed.join(QStringLiteral("\n  ")).toStdString();
        // The tables the screens register in were read: the settings frame's pages and the
        // channel-strip layers at least are there on every model.
        EXPECT_GE(tour.visits().size(), 15);
    }
    EXPECT_TRUE(ContactSheetVelkor::write(folder)) << "no contact sheet in " << folder.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Models, AppIntegrity, ::testing::Values(22, 23),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return info.param == 22 ? std::string("Performance22") : std::string("Conference23");
                         });

} // namespace
