// The scene edit dialog: what can be typed, what OK accepts, and what it hands back.
#include "dialogsVelkor/SceneEditVelkorDialogPage.h"

#include "dialogsVelkor/FormattedLineEditVelkor.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "platformVelkor/ManualTimeSourceVelkor.h"
#include "platformVelkor/OverlayLogicVelkor.h"

#include "DialogTestSupport.h"

#include <QLabel>
#include <QPointer>
#include <gtest/gtest.h>
#include <optional>

using namespace dialogs_test;

namespace {

// Holds what the dialog's callback received. dialogVisible records whether the dialog was still
// visible at the moment of the call.
struct Result
{
    QString name;
    int fade = -1;
    bool dialogVisible = false;
};

class SceneEditDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DesignSizeVelkor::setWindowSize(QSizeF(1280, 720));
        OverlayLogicVelkor::instance().dismiss();
    }
    // back() closes any dialog a test left open, and the overlay message is then cleared so none
    // carries into the next test.
    void TearDown() override
    {
        if (dialog)
            dialog->back();
        settle();
        OverlayLogicVelkor::instance().dismiss();
    }

    // Clears the previous result first, so each open starts with no answer. The dialog is parented
    // to the host window.
    SceneEditVelkorDialogPage *open(const QString &name, const QString &fade)
    {
        result.reset();
        dialog = new SceneEditVelkorDialogPage(
            name,
            [this](const QString &n, int f) { result = Result{n, f, dialog && dialog->isVisible()}; },
            fade, QStringLiteral("Please edit the scene"), &host.window);
        dialog->open();
        return dialog;
    }
    static OverlayLogicVelkor::Item overlay() { return OverlayLogicVelkor::instance().current(); }

    ScopedManualTimeVelkor time;  // messages stay until the test looks
    HostWindow host;
    QPointer<SceneEditVelkorDialogPage> dialog;
    std::optional<Result> result;
};

TEST_F(SceneEditDialog, FadeTimesUpToSixtyAreAccepted)
{
    struct Case
    {
        QString fade;
        std::optional<int> accepted;
    };
    // "05" is read as 5, and 60 is the largest value accepted. 61, 99 and an empty field are
    // refused.
    const Case cases[] = {{"0", 0}, {"05", 5}, {"60", 60}, {"61", {}}, {"99", {}}, {"", {}}};
    for (const Case &c : cases) {
        OverlayLogicVelkor::instance().dismiss();
        open(QStringLiteral("Encore"), c.fade);
        click(dialog->okButton());
        settle();
        if (c.accepted) {
            ASSERT_TRUE(result.has_value()) << c.fade.toStdString();
            EXPECT_EQ(result->fade, *c.accepted);
            EXPECT_EQ(result->name, "Encore");
            EXPECT_FALSE(result->dialogVisible) << "closes before it calls back";
            // An accepted OK deletes the dialog, so the QPointer is null.
            EXPECT_TRUE(dialog.isNull());
        } else {
            EXPECT_FALSE(result.has_value()) << c.fade.toStdString();
            ASSERT_FALSE(dialog.isNull());
            EXPECT_TRUE(dialog->isVisible()) << "a refusal keeps the dialog open";
            EXPECT_EQ(dialog->fadeField()->text(), c.fade) << "and the user's text as it was";
            // An empty fade gets the same message as an empty name, while a value over 60 gets a
            // toast at the top.
            if (c.fade.isEmpty()) {
                EXPECT_EQ(overlay().text, "Cannot be empty");
            } else {
                EXPECT_EQ(overlay().kind, OverlayLogicVelkor::Kind::Toast);
                EXPECT_EQ(overlay().position, OverlayLogicVelkor::Position::Top);
                EXPECT_EQ(overlay().text, "Time cannot exceed 60 seconds");
            }
            dialog->back();
            settle();
        }
    }
}

TEST_F(SceneEditDialog, EmptyNameIsRefused)
{
    // A fade of 3 is valid, so only the empty name blocks OK.
    open(QString(), QStringLiteral("3"));
    click(dialog->okButton());
    settle();
    EXPECT_FALSE(result.has_value());
    EXPECT_EQ(overlay().kind, OverlayLogicVelkor::Kind::Info);
    EXPECT_EQ(overlay().text, "Cannot be empty");
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(SceneEditDialog, NameFieldKeepsLettersDigitsAndIdeographsUpToTen)
{
    open(QString(), QStringLiteral("0"));
    FormattedLineEditVelkor *name = dialog->nameField();
    name->setFocus();
    // Typed keys go through the same allow rule as inserted text, so "A b-c" becomes "Abc".
    QTest::keyClicks(name, QStringLiteral("A b-c"));
    name->insert(QStringLiteral("\u00E9"));
    EXPECT_EQ(name->text(), "Abc") << "space, hyphen and accented letter have no effect";
    name->insert(QStringLiteral("d-e-f"));
    EXPECT_EQ(name->text(), "Abcdef");
    name->insert(QStringLiteral("\u4E2D"));
    // The ideograph counts as one character here, so "Abcdef" plus it makes seven, and only 1, 2
    // and 3 fit within the ten.
    QTest::keyClicks(name, QStringLiteral("12345"));
    EXPECT_EQ(name->text(), QStringLiteral("Abcdef\u4E2D123")) << "an eleventh character cannot be typed";
}

TEST_F(SceneEditDialog, FadeFieldKeepsTwoDigits)
{
    open(QStringLiteral("A"), QString());
    FormattedLineEditVelkor *fade = dialog->fadeField();
    fade->setFocus();
    // Only digits pass, and only two of them. The -, a and . are dropped, and of the digits 4, 5
    // and 6 only the first two are kept.
    QTest::keyClicks(fade, QStringLiteral("-4a.56"));
    EXPECT_EQ(fade->text(), "45");
    EXPECT_TRUE(fade->inputMethodHints().testFlag(Qt::ImhDigitsOnly));
}

TEST_F(SceneEditDialog, StoredValuesAreShownUnchangedUntilEdited)
{
    // The spaces and hyphens that the name rule would remove are shown as stored, with the cursor
    // after the last of its 25 characters.
    const QString stored = QStringLiteral("Main Stage - Evening Show");
    open(stored, QStringLiteral("45"));
    EXPECT_EQ(dialog->nameField()->text(), stored);
    EXPECT_EQ(dialog->nameField()->cursorPosition(), stored.size());
    EXPECT_EQ(dialog->titleLabel()->text(), "Please edit the scene");
    click(dialog->okButton());
    settle();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->name, stored) << "OK without an edit returns the stored name";
    EXPECT_EQ(result->fade, 45);

    // A stored fade of 200 has more than the field's two digits, yet it is still shown as is, and
    // OK refuses it.
    open(QStringLiteral("Late"), QStringLiteral("200"));
    EXPECT_EQ(dialog->fadeField()->text(), "200");
    click(dialog->okButton());
    settle();
    EXPECT_FALSE(result.has_value());
    EXPECT_EQ(overlay().text, "Time cannot exceed 60 seconds");
}

TEST_F(SceneEditDialog, CancelEscapeAndBackReturnNothing)
{
    // Action 0 taps Cancel, 1 presses Escape and 2 calls back(). Each must delete the dialog
    // without calling back.
    for (int action = 0; action < 3; ++action) {
        open(QStringLiteral("Encore"), QStringLiteral("5"));
        if (action == 0)
            click(dialog->cancelButton());
        else if (action == 1)
            pressEscape(dialog);
        else
            dialog->back();
        settle();
        EXPECT_TRUE(dialog.isNull()) << action;
        EXPECT_FALSE(result.has_value()) << action;
    }
}

TEST_F(SceneEditDialog, Render)
{
    open(QStringLiteral("Encore"), QStringLiteral("5"));
    const QImage img = render(dialog, QStringLiteral("scene_edit"));
    // The rendered image is 48 pixels larger than the dialog in both width and height.
    EXPECT_EQ(img.size(), dialog->size() + QSize(48, 48));
    EXPECT_EQ(dialog->okButton()->size(), QSize(180, 54)) << "180 x 60 design units at 1280 x 720";
    EXPECT_LT(dialog->cancelButton()->geometry().right(), dialog->okButton()->geometry().left());
    // Maps the name field's bottom edge into dialog coordinates, so the two rows can be compared
    // in one frame.
    const int nameBottom = dialog->nameField()->mapTo(dialog, QPoint(0, dialog->nameField()->height())).y();
    EXPECT_LE(nameBottom, dialog->fadeField()->mapTo(dialog, QPoint(0, 0)).y()) << "name row above fade row";
}

} // namespace
