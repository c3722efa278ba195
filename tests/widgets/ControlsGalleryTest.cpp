// Renders every control and every asset picture to PNG files in the render folder, for a person
// to look at; checks only that each picture exists and is not blank.
#include "widgets/AdvancedVerticalVelkorSeekBar.h"
#include "widgets/ArcProgressWidget.h"
#include "widgets/BordWhitBoxBarVelkor.h"
#include "widgets/BusProgressWidget.h"
#include "widgets/ChooseTextButtonPage.h"
#include "widgets/CustomPaintWidgetVelkor.h"
#include "widgets/ExtendItemPage16.h"
#include "widgets/ImageButtonVelkor.h"
#include "widgets/LevelSeekVelkorBar.h"
#include "widgets/ProgressHorizontalWidget16.h"
#include "widgets/SeekBarVlk.h"
#include "widgets/SoundImage16Widget.h"
#include "widgets/SoundSingle16Widget.h"
#include "widgets/SplitLevelSeekBarVelkor.h"
#include "widgets/WifiDeviceItemPage.h"

#include "constansVelkore/VelkorKColor.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "utilsVelkor/ImageUtils16.h"
#include "velkorManger/ImageMangerVelkor.h"

#include "ControlTestSupport.h"

#include <QDirIterator>
#include <QLabel>
#include <QSvgRenderer>
#include <gtest/gtest.h>

using namespace controls_test;

namespace {

// Samples every second pixel on both axes and reports ink as soon as one differs from the
// background by more than 4 in any channel; a picture whose only marks lie on odd rows or columns
// counts as blank.
bool hasInk(const QImage &img, QColor background)
{
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2)
            if (!near(img.pixelColor(x, y), background, 4))
                return true;
    return false;
}

// Parents the widget to the page, so Qt deletes it with the page, sets its box, and returns the
// same pointer with its own type so callers can go on configuring it.
template <typename W>
W *place(QWidget *page, W *w, QRect at)
{
    w->setParent(page);
    w->setGeometry(at);
    return w;
}

QLabel *caption(QWidget *page, const QString &text, QPoint at)
{
    auto *l = new QLabel(text, page);
    VelkorKTextStyle::make(0xFF000000, 15).applyTo(l);
    l->move(at);
    // Sizing after the style is applied fits the label to the styled text.
    l->adjustSize();
    return l;
}

} // namespace

TEST(ControlsGallery, RendersEveryControl)
{
    // The design window size is set before anything is built, and the cache is waited for before
    // any cached picture is read.
    DesignSizeVelkor::setWindowSize({1280, 800});
    waitForImages();
    const ImageMangerVelkor &images = ImageMangerVelkor::imageMangerVelkor();
    // The faders below are built with this thumb, so a null picture stops the test before anything
    // is drawn.
    ASSERT_FALSE(images.mThumbImageBlue().isNull());

    QWidget page;
    page.resize(1280, 800);
    page.setAutoFillBackground(true);
    QPalette pal = page.palette();
    pal.setColor(QPalette::Window, VelkorKColor::funBgColor());
    // The same colour is the background that hasInk compares the final shot against.
    page.setPalette(pal);

    // A channel strip: meter and fader side by side, as the layer pages lay them out.
    const double faderValues[] = {1.0, 0.72, 0.3, 0.0};
    // Strips are 120 px wide at a 130 px step, so the fourth starts at 410 and ends at 530, clear
    // of the seek bars at 560.
    for (int i = 0; i < 4; ++i) {
        const int x = 20 + i * 130;
        auto *strip = place(&page, new QWidget, QRect(x, 20, 120, 420));
        strip->setAutoFillBackground(true);
        QPalette sp = strip->palette();
        sp.setColor(QPalette::Window, QColor::fromRgba(0xFFE1E8EE));
        strip->setPalette(sp);
        auto *meter = place(strip, new CustomPaintWidgetVelkor, QRect(12, 10, 14, 400));
        // The meter sits just under its fader: a fader at 0.72 gives a meter at 0.684.
        meter->setPainter(SplitLevelSeekBarVelkor(faderValues[i] * 0.95, QColor::fromRgba(0xFF00C742),
                                                  QColor::fromRgba(0xFF838998), QColor::fromRgba(0xFFE1E8EE), 4, 10, 2));
        // The callbacks are empty because nothing in the gallery drags these faders.
        place(strip, new AdvancedVerticalVelkorSeekBar(
                         faderValues[i], images.mThumbImageBlue(), QColor::fromRgba(0xFF838998), 12, {}, {}, {},
                         QSizeF(48, 77), {.mBgColorValue = QColor(Qt::transparent), .mPaddingTopBottomValue = 5}),
              QRect(36, 0, 80, 420));
    }
    caption(&page, "faders 1.0 / 0.72 / 0.3 / 0.0 with split meters", {20, 445});

    // Horizontal seek bars: idle at 0.3, one being dragged, a disabled one with a grey bar.
    auto *seek = place(&page, new SeekBarVlk(images.mMultimediaThumb(), 8, 12, 20, 0.3, {}), QRect(560, 30, 400, 40));
    Q_UNUSED(seek);
    auto *dragged = place(&page, new SeekBarVlk(images.mMultimediaThumb(), 8, 12, 20, 0.0, {}), QRect(560, 90, 400, 40));
    // Pressed at 300 of the 400 px width and moved in place, then left unreleased so the picture
    // shows the bar mid-drag; the caption's 0.75 is 300 / 400.
    press(dragged, {300, 20});
    move(dragged, {300, 20});
    place(&page, new SeekBarVlk(images.mMultimediaThumb(), 8, 12, 20, 1.0, {}, {.mIsEnable = false}),
          QRect(560, 150, 400, 40));
    caption(&page, "seek bars 0.3 / dragged 0.75 / 1.0", {980, 90});

    // Pan sliders at 0.5, 0.0 and 0.8.
    const double pans[] = {0.5, 0.0, 0.8};
    // Rows sit 36 px apart, at y = 210, 246 and 282.
    for (int i = 0; i < 3; ++i)
        place(&page, new SoundImage16Widget(pans[i], 25, true), QRect(560, 210 + i * 36, 260, 30));
    caption(&page, "pan 0.5 / 0.0 / 0.8", {840, 250});

    // Meters: the plain bar with zones, without zones, and the gain-reduction meter turned over.
    auto *plain1 = place(&page, new CustomPaintWidgetVelkor, QRect(1000, 200, 16, 160));
    plain1->setPainter(LevelSeekVelkorBar(0.9, true, QColor::fromRgba(0xFF00C742), Qt::black));
    auto *plain2 = place(&page, new CustomPaintWidgetVelkor, QRect(1030, 200, 16, 160));
    plain2->setPainter(LevelSeekVelkorBar(0.6, false, QColor::fromRgba(0xFF4CAF50), QColor::fromRgba(0xFF838998)));
    auto *gr = place(&page, new CustomPaintWidgetVelkor, QRect(1060, 200, 16, 160));
    gr->setPaintFn([](QPainter &p, const QSizeF &s) {
        // Translating to the far corner first makes the 180° turn map the 16 × 160 box onto
        // itself; rotating alone would draw at negative coordinates, outside the widget.
        p.translate(s.width(), s.height());
        p.rotate(180);
        LevelSeekVelkorBar(0.35, true, QColor::fromRgba(0xFFE67A2E), Qt::black).paint(p, s);
    });
    caption(&page, "level bars", {1000, 365});

    // Buttons: dialog buttons, pressed, disabled, decoration, tick boxes, drop-down, value boxes.
    ImageButtonVelkorParams cancel{.normalImage = "imagesVelkor/bt/dialog_cancel_bt.png", .width = 180, .height = 60};
    ImageButtonVelkorParams ok{.normalImage = "imagesVelkor/bt/dialog_confirm_bt.png", .width = 180, .height = 60};
    place(&page, new ImageButtonVelkor("Cancel", VelkorKTextStyle::blackVelkorTS23(), cancel), QRect(20, 480, 180, 60));
    place(&page, new ImageButtonVelkor("OK", VelkorKTextStyle::blackVelkorTS23(), ok), QRect(210, 480, 180, 60));
    auto *pressed = place(&page, new ImageButtonVelkor("OK", VelkorKTextStyle::blackVelkorTS23(), ok),
                          QRect(400, 480, 180, 60));
    // Pressed at its centre and never released, so the grab shows the pressed look.
    press(pressed, {90, 30});
    ImageButtonVelkorParams off = ok;
    off.isEnable = false;
    place(&page, new ImageButtonVelkor("Disabled", VelkorKTextStyle::blackVelkorTS23(), off), QRect(590, 480, 180, 60));
    ImageButtonVelkorParams onOff{.width = 120, .height = 50,
                                  .decoration = BoxDecorationVelkor{QColor::fromRgba(0xFF00C742), 10}};
    place(&page, new ImageButtonVelkor("ON", VelkorKTextStyle::newWhiteTS19(), onOff), QRect(780, 485, 120, 50));

    // The first button reads Safe and is unselected; the second reads Recall all, is selected and
    // sits 210 px further right.
    for (int i = 0; i < 2; ++i)
        place(&page,
              new ChooseTextButtonPage({.width = 200, .height = 50, .imageHeight = 30, .imageWidth = 30,
                                        .text = i ? "Recall all" : "Safe", .isSelect = i == 1,
                                        .textStyle = VelkorKTextStyle::blackVelkorTS19()}),
              QRect(20 + i * 210, 560, 200, 50));
    auto *mode = new QLabel("GATE");
    mode->setAlignment(Qt::AlignCenter);
    VelkorKTextStyle::blackVelkorTS19().applyTo(mode);
    place(&page, new ExtendItemPage16(mode, Qt::white, 10, {}, true), QRect(450, 560, 180, 50));
    auto *modeOff = new QLabel("DUCKING");
    VelkorKTextStyle::blackVelkorTS19().applyTo(modeOff);
    place(&page, new ExtendItemPage16(modeOff, Qt::white, 10, {}, false), QRect(640, 560, 180, 50));
    place(&page, new BordWhitBoxBarVelkor({.text = "-12.5dB", .textStyle = VelkorKTextStyle::blackVelkorTS19(),
                                           .size = QSizeF(120, 40)}),
          QRect(840, 565, 120, 40));
    place(&page, new BordWhitBoxBarVelkor({.isWhiteBorder = true, .text = "250ms",
                                           .textStyle = VelkorKTextStyle::blackVelkorTS19(), .size = QSizeF(120, 40)}),
          QRect(970, 565, 120, 40));

    // Device list: header, a device, the connected device.
    place(&page, new WifiDeviceItemPage("Device name", VelkorKColor::itemTitleColors(), std::nullopt, "State",
                                        {.stateTextStyle = VelkorKTextStyle::blackVelkorTS23()}),
          QRect(20, 630, 560, 50));
    place(&page, new WifiDeviceItemPage("Stage mixer 22", VelkorKColor::itemTwoColors(), std::nullopt, ""),
          QRect(20, 680, 560, 50));
    place(&page, new WifiDeviceItemPage("FOH mixer", VelkorKColor::itemTwoColors(),
                                        VelkorKTextStyle::newWhiteTS19().withSize(23), "Connected",
                                        {.isSel = true, .stateTextStyle = VelkorKTextStyle::newWhiteTS19().withSize(23)}),
          QRect(20, 730, 560, 50));

    // Indicators: gain knobs, bus-send bars, gate range, signal bars.
    place(&page, new ArcProgressWidget(QSizeF(71, 71), 0.6, 10, QColor::fromRgba(0xFF838998), "38", true,
                                       VelkorKTextStyle::blackVelkorTS19()),
          QRect(620, 630, 80, 80));
    place(&page, new ArcProgressWidget(QSizeF(71, 71), 0.3, 10, QColor::fromRgba(0xFF838998), "-10", false,
                                       VelkorKTextStyle::blackVelkorTS19()),
          QRect(710, 630, 80, 80));
    place(&page, new BusProgressWidget(0.8, images.mBusProOrange()), QRect(820, 640, 200, 8));
    place(&page, new BusProgressWidget(0.5, images.mBusProGreen()), QRect(820, 660, 200, 8));
    place(&page, new BusProgressWidget(0.3, images.mBusProNormal()), QRect(820, 680, 200, 8));
    place(&page, new ProgressHorizontalWidget16(0.4, 8, QColor::fromRgba(0xFF838998), VelkorKColor::progressOrangeColor()),
          QRect(820, 700, 200, 20));
    place(&page, new SoundSingle16Widget(3, 100, QColor::fromRgba(0xFFCBD1D6), 8), QRect(1040, 630, 200, 100));

    // Shown before the grab and hidden after it; the check only asks that something differs from
    // the page colour, not what was drawn.
    page.show();
    const QImage shot = page.grab().toImage();
    ASSERT_TRUE(shot.save(renderPath("controls_gallery")));
    EXPECT_TRUE(hasInk(shot, VelkorKColor::funBgColor()));
    page.hide();
}

TEST(ControlsGallery, RendersEveryAssetPicture)
{
    // Each picture alone, and a contact sheet of all of them.
    QStringList paths;
    // Walks the whole resource tree under imagesVelkor, keeping only files; sorting fixes the
    // order of the sheet cells across runs.
    QDirIterator it(":/imagesVelkor", QDirIterator::Subdirectories);
    while (it.hasNext())
        if (QFileInfo f(it.next()); f.isFile())
            paths << f.filePath();
    paths.sort();
    ASSERT_FALSE(paths.isEmpty());

    const int cell = 120;
    const int columns = 10;
    // Rows are rounded up: 23 pictures make (23 + 9) / 10 = 3 rows, 360 px high; the assertion
    // above keeps the height from being zero.
    QImage sheet(columns * cell, ((paths.size() + columns - 1) / columns) * cell, QImage::Format_ARGB32);
    sheet.fill(QColor::fromRgba(0xFFE1E8EE));
    QPainter sp(&sheet);
    sp.setRenderHint(QPainter::Antialiasing);
    sp.setRenderHint(QPainter::SmoothPixmapTransform);
    sp.setFont(VelkorKTextStyle::make(0xFF000000, 10).font());
    const QString dir = QStringLiteral(VELKOR_RENDER_DIR) + QStringLiteral("/assets/");
    for (int i = 0; i < paths.size(); ++i) {
        const QString &path = paths[i];
        // Dropping the leading ":/" gives a relative name, used both to load an SVG and as the
        // path under the assets folder.
        const QString rel = path.mid(2);
        QImage img;
        if (path.endsWith(".svg")) {
            // SVGs have no fixed pixel size, so they are rasterised at 96 × 96 in black; other
            // files load as they are.
            img = ImageUtils16::tintedSvg(rel, QSize(96, 96), Qt::black).toImage();
        } else {
            img = QImage(path);
        }
        ASSERT_FALSE(img.isNull()) << rel.toStdString();
        // Against transparent, any sampled pixel that is not fully clear counts as ink, so an
        // empty or all-clear picture fails.
        EXPECT_TRUE(hasInk(img, Qt::transparent)) << rel.toStdString();
        QDir().mkpath(QFileInfo(dir + rel).path());
        // Subfolders mirror the resource tree; an SVG is saved under its own name plus .png, so
        // icon.svg becomes icon.svg.png.
        img.save(dir + rel + (path.endsWith(".svg") ? ".png" : ""));

        // Each 120 px cell holds a 100 × 86 box placed 10 px in and 6 px down, leaving the bottom
        // 28 px of the cell for the name.
        const QRect box((i % columns) * cell + 10, (i / columns) * cell + 6, cell - 20, cell - 34);
        // Scaled to fit with its aspect kept, then centred in the box, so a 200 × 50 picture
        // becomes 100 × 25.
        const QSizeF fitted = QSizeF(img.size()).scaled(QSizeF(box.size()), Qt::KeepAspectRatio);
        const QRectF target(box.center().x() - fitted.width() / 2, box.center().y() - fitted.height() / 2,
                            fitted.width(), fitted.height());
        sp.fillRect(box, QColor::fromRgba(0xFFCBD1D6));
        sp.drawImage(target, img);
        sp.setPen(Qt::black);
        // The name rect starts 2 px into the cell and just below the box, ending at 117 inside the
        // 120 px cell; wrapping anywhere keeps long names within its 116 px width, and
        // completeBaseName drops only the last suffix.
        sp.drawText(QRect(box.left() - 8, box.bottom() + 2, cell - 4, 24), Qt::AlignHCenter | Qt::TextWrapAnywhere,
                    QFileInfo(rel).completeBaseName());
    }
    // Painting is ended before the save so the file holds everything drawn on the sheet.
    sp.end();
    ASSERT_TRUE(sheet.save(renderPath("assets_sheet")));
}
