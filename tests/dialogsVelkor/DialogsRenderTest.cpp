// Pictures of the dialogs for a person to look at (VELKOR_RENDER_DIR/dialogs).
#include "constansVelkore/DataConstantVelkor.h"
#include "dialogsVelkor/CanCelOkVelkorDialogPage.h"
#include "dialogsVelkor/ExtendItemVelkorDialog.h"
#include "dialogsVelkor/FormattedLineEditVelkor.h"
#include "dialogsVelkor/InfoOkVelkorDialogPage.h"
#include "dialogsVelkor/InputTextVelkorDialogPage.h"

#include "DialogTestSupport.h"

#include <QFileInfo>
#include <QPointer>
#include <gtest/gtest.h>

using namespace dialogs_test;

namespace {

// The box fill shows inside the dialog, the page outside its rounded corners.
void expectBoxDrawn(const QImage &img, int margin = 24)
{
    // A point 40 units in and 3 down lies inside the box past its rounded corner, so it shows the
    // box fill.
    EXPECT_EQ(img.pixelColor(margin + 40, margin + 3), QColor::fromRgba(VelkorBoxDialog::kFill));
    // The image's top-left pixel sits outside the rounded corner, so the page colour shows through
    // there.
    EXPECT_EQ(img.pixelColor(margin, margin), QColor::fromRgba(0xFFCBD1D6));
}

} // namespace

TEST(DialogsRender, EachDialogToPng)
{
    HostWindow host;
    // Each dialog is rendered once per language; the file name carries the locale as a suffix.
    for (const char *locale : {"en_US", "zh_CN"}) {
        TextLookupVelkor::instance().setCurrentLocale(QString::fromLatin1(locale));
        const QString suffix = QStringLiteral("_") + QString::fromLatin1(locale);

        QPointer<CanCelOkVelkorDialogPage> confirm =
            new CanCelOkVelkorDialogPage(trVelkor(QStringLiteral("confirmSaveSceneStr")), {}, &host.window);
        confirm->open();
        expectBoxDrawn(render(confirm, QStringLiteral("cancel_ok") + suffix));
        // Closes each dialog before the next opens, so every render shows one dialog alone.
        confirm->back();

        QPointer<InfoOkVelkorDialogPage> info = new InfoOkVelkorDialogPage(
            trVelkor(QStringLiteral("mixerHelpnfoStr")), {}, trVelkor(QStringLiteral("a_m_instructionsStr")),
            &host.window);
        info->open();
        expectBoxDrawn(render(info, QStringLiteral("info_ok") + suffix));
        info->back();

        QPointer<InputTextVelkorDialogPage> input = new InputTextVelkorDialogPage(
            {}, trVelkor(QStringLiteral("pleaseInputChNameStr")), {.mEditStr = QStringLiteral("Lead Vox")},
            &host.window);
        input->open();
        expectBoxDrawn(render(input, QStringLiteral("input_text") + suffix));
        input->back();

        QPointer<InputTextVelkorDialogPage> code = new InputTextVelkorDialogPage(
            {}, trVelkor(QStringLiteral("pleaseEnterPassStr")),
            {.mEnableMixLength = false, .mMaxLength = 4, .mObscureText = true}, &host.window);
        code->open();
        // Types three digits so that the masked field and its counter have something to show.
        QTest::keyClicks(code->field(), "123");
        expectBoxDrawn(render(code, QStringLiteral("input_code") + suffix));
        code->back();

        // A bare widget at a fixed place gives the list an anchor to open below.
        auto *trigger = new QWidget(&host.window);
        trigger->setGeometry(200, 200, 180, 50);
        QPointer<ExtendItemVelkorDialog> list = ExtendItemVelkorDialog::openBelow(
            trigger, {.mTextList = {trVelkor(QStringLiteral("noiseGateStr")), trVelkor(QStringLiteral("duckingStr"))},
                      .mSelectIndex = 1,
                      .mCount = 2});
        render(list, QStringLiteral("extend_item_text") + suffix);
        list->back();
        // Deleting the trigger, then settling, clears the list away before the next locale.
        delete trigger;
        settle();
    }

    // These two renders run once, after the loop, in whichever locale it left set.
    auto *trigger = new QWidget(&host.window);
    trigger->setGeometry(200, 200, 180, 50);
    QStringList six;
    for (int i = 1; i <= 6; ++i)
        six << QStringLiteral("Item %1").arg(i);
    QPointer<ExtendItemVelkorDialog> list =
        ExtendItemVelkorDialog::openBelow(trigger, {.mTextList = six, .mSelectIndex = 2, .mCount = 6});
    render(list, QStringLiteral("extend_item_six"));
    list->back();
    settle();

    // A picture list, as the equaliser band types use: pictures tinted black.
    const QStringList pictures = DataConstantVelkor::CH_ICON_LIST().mid(0, 5);
    // The same QPointer is reused; the list is built from pictures, with no texts.
    list = ExtendItemVelkorDialog::openBelow(trigger, {.mImageList = pictures, .mSelectIndex = 0, .mCount = 5});
    render(list, QStringLiteral("extend_item_pictures"));
    list->back();
    settle();
    // Checks only that the six-row picture was written to the render directory.
    EXPECT_TRUE(QFileInfo::exists(renderPath(QStringLiteral("extend_item_six"))));
}
