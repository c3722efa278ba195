// Confirmation, information and text input dialogs: who is called, when, and in which order.
#include "dialogsVelkor/CanCelOkVelkorDialogPage.h"
#include "dialogsVelkor/FormattedLineEditVelkor.h"
#include "dialogsVelkor/InfoOkVelkorDialogPage.h"
#include "dialogsVelkor/InputTextVelkorDialogPage.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "platformVelkor/OverlayLogicVelkor.h"

#include "DialogTestSupport.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

using namespace dialogs_test;

namespace {

// Records each callback with whether its dialog was still showing at that moment.
struct Calls
{
    // Each callback appends an empty string, because the confirmation callback carries no text, so
    // the tests count calls by this list's size.
    QStringList texts;
    QList<bool> dialogVisible;
};

template <typename D>
std::function<void()> recorder(Calls &calls, QPointer<D> &dialog)
{
    // Both are captured by reference, so the callback reads the QPointer as it is when called, not
    // when built; calls and dialog must outlive the dialog.
    return [&calls, &dialog] {
        calls.texts << QString();
        calls.dialogVisible << (dialog && dialog->isVisible());
    };
}

} // namespace

TEST(ButtonDialogs, ConfirmationClosesThenCallsOkAndNothingElse)
{
    HostWindow host;
    enum Action { Ok, Cancel, Escape, Back };
    // Only Ok should reach the callback; the other three ways must close the dialog silently.
    for (const Action action : {Ok, Cancel, Escape, Back}) {
        Calls calls;
        QPointer<CanCelOkVelkorDialogPage> d;
        // d is handed to recorder before it is assigned, which works only because the lambda keeps
        // a reference to d.
        d = new CanCelOkVelkorDialogPage(QStringLiteral("Confirm to reset?"), recorder(calls, d), &host.window);
        d->open();
        ASSERT_TRUE(d->isVisible());
        // A window-modal dialog shown by open() returns at once, so the test carries on while the
        // dialog is up.
        EXPECT_EQ(d->windowModality(), Qt::WindowModal) << "open(), no nested event loop";
        switch (action) {
        case Ok: click(d->okButton()); break;
        case Cancel: click(d->cancelButton()); break;
        case Escape: pressEscape(d); break;
        case Back: d->back(); break;
        }
        // Checked before settle: hiding happens at once, while deletion waits for the deferred
        // delete.
        EXPECT_FALSE(d && d->isVisible());
        settle();
        EXPECT_EQ(calls.texts.size(), action == Ok ? 1 : 0) << action;
        if (action == Ok) {
            // The visibility was recorded inside the callback, so false proves the dialog was
            // hidden first.
            EXPECT_FALSE(calls.dialogVisible.first()) << "OK must close before it calls back";
        }
        EXPECT_TRUE(d.isNull()) << "a closed dialog goes away " << action;
    }
}

TEST(ButtonDialogs, ConfirmationShowsTheMessageAsPlainTextCentredInTheWindow)
{
    HostWindow host;
    QPointer<CanCelOkVelkorDialogPage> d =
        new CanCelOkVelkorDialogPage(QStringLiteral("<b>Kick</b> & Snare"), {}, &host.window);
    d->open();
    EXPECT_EQ(d->messageLabel()->textFormat(), Qt::PlainText);
    // With the host at 1280 x 800, one design unit is one pixel, so 596 x 300 is the design size
    // as it stands.
    EXPECT_EQ(d->size(), QSize(596, 300));
    // Both centres are taken in global coordinates, since the dialog's geometry is global.
    EXPECT_EQ(d->geometry().center(), QRect(host.window.mapToGlobal(QPoint(0, 0)), host.window.size()).center());
    // OK right of Cancel on one row at the foot of the box.
    EXPECT_LT(d->cancelButton()->geometry().right(), d->okButton()->geometry().left());
    EXPECT_EQ(d->okButton()->size(), QSize(180, 60));
    // The callback is empty, so back() only closes.
    d->back();
}

TEST(ButtonDialogs, InformationScrollsItsTextAndKeepsOk)
{
    HostWindow host;
    Calls calls;
    QPointer<InfoOkVelkorDialogPage> d;
    // The help text repeated four times is long enough to need scrolling.
    const QString help = trVelkor(QStringLiteral("mixerHelpnfoStr")).repeated(4);
    d = new InfoOkVelkorDialogPage(help, recorder(calls, d), trVelkor(QStringLiteral("helpStr")), &host.window);
    d->open();
    // 80 % of the window wide; grown to the window less 20 units above and below, still short.
    EXPECT_EQ(d->size(), QSize(1024, 760));
    // Lets the layout run so the scroll range is set before it is read.
    QCoreApplication::processEvents();
    QScrollBar *bar = d->contentArea()->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0) << "a long text scrolls";
    const QRect okBefore = d->okButton()->geometry();
    bar->setValue(bar->maximum());
    // Scrolling moves only the text; the Ok button sits outside the scrolled area.
    EXPECT_EQ(d->okButton()->geometry(), okBefore);
    pressEscape(d);
    EXPECT_TRUE(calls.texts.isEmpty());

    // d and calls are reused; calls is still empty after the Escape above.
    d = new InfoOkVelkorDialogPage(QStringLiteral("x"), recorder(calls, d), QStringLiteral("t"), &host.window);
    d->open();
    click(d->okButton());
    settle();
    // Exactly one call, made after the dialog was hidden.
    ASSERT_EQ(calls.dialogVisible, QList<bool>{false});
}

// The automatic mixer's help shows whole in a 1280 x 720 window, in either language: the box grows
// to its text where the window has room. In a window too short for it the text scrolls, down to
// its last line.
TEST(ButtonDialogs, InformationGrowsToItsTextAndScrollsOnlyPastTheWindow)
{
    HostWindow host;
    const struct
    {
        QSize window;
        const char *locale;
        bool scrolls;
    } cases[] = {
        {{1280, 720}, "en_US", false},
        {{1280, 720}, "zh_CN", false},
        {{1280, 240}, "en_US", true},
        {{1280, 240}, "zh_CN", true},
    };
    for (const auto &c : cases) {
        const std::string what = std::string(c.locale) + " " + std::to_string(c.window.height());
        // The design size follows the real window size, so the dialog's design units track the
        // window under test.
        DesignSizeVelkor::setWindowSize(QSizeF(c.window));
        host.window.resize(c.window);
        TextLookupVelkor::instance().setCurrentLocale(QString::fromLatin1(c.locale));
        QPointer<InfoOkVelkorDialogPage> d =
            new InfoOkVelkorDialogPage(trVelkor(QStringLiteral("mixerHelpnfoStr")), {},
                                       trVelkor(QStringLiteral("a_m_instructionsStr")), &host.window);
        d->open();
        QCoreApplication::processEvents();
        // In both the tall and the short window, the box stays inside the window.
        EXPECT_TRUE(QRect(host.window.mapToGlobal(QPoint(0, 0)), host.window.size()).contains(d->geometry())) << what;
        QScrollArea *area = d->contentArea();
        const QLabel *text = qobject_cast<const QLabel *>(area->widget());
        ASSERT_NE(text, nullptr);
        QScrollBar *bar = area->verticalScrollBar();
        // The text is laid out at the height all its lines need, in either case.
        EXPECT_GE(text->height(), text->heightForWidth(text->width())) << what;
        if (c.scrolls) {
            EXPECT_TRUE(bar->isVisible()) << what;
            // The scroll range equals the text's overflow past the viewport, so the last line can
            // be scrolled into view.
            EXPECT_EQ(bar->maximum(), text->height() - area->viewport()->height()) << what << ": the last line in reach";
        } else {
            EXPECT_EQ(bar->maximum(), 0) << what;
            EXPECT_LE(text->height(), area->viewport()->height()) << what;
        }
        d->back();
        settle();
    }
    // Restores the design size to match the 1280 x 800 host that later tests expect.
    DesignSizeVelkor::setWindowSize(QSizeF(1280, 800));
}

namespace {

struct InputFixture : ::testing::Test
{
    HostWindow host;
    QStringList received;
    QList<bool> visibleAtCall;
    QPointer<InputTextVelkorDialogPage> d;

    // Clears any message left by an earlier test so that isShowing and current read only this
    // test's state.
    void SetUp() override { OverlayLogicVelkor::instance().dismiss(); }
    void TearDown() override
    {
        OverlayLogicVelkor::instance().dismiss();
        // d may already be null when the test closed the dialog itself.
        if (d)
            d->back();
        settle();
    }

    void open(InputTextVelkorDialogPage::Options options = {})
    {
        d = new InputTextVelkorDialogPage(
            [this](const QString &text) {
                received << text;
                visibleAtCall << (d && d->isVisible());
            },
            trVelkor(QStringLiteral("effNewEffNameStr")), options, &host.window);
        d->open();
    }
};

} // namespace

TEST_F(InputFixture, OkWithTextClosesThenCallsBack)
{
    open();
    QTest::keyClicks(d->field(), "a");
    click(d->okButton());
    settle();
    EXPECT_EQ(received, QStringList{"a"});
    EXPECT_EQ(visibleAtCall, QList<bool>{false});
    // No message overlay is raised when the text is not empty.
    EXPECT_FALSE(OverlayLogicVelkor::instance().isShowing());
}

TEST_F(InputFixture, OkOnEmptyShowsTheMessageAndStaysOpen)
{
    open();
    click(d->okButton());
    settle();
    EXPECT_TRUE(received.isEmpty());
    const auto &message = OverlayLogicVelkor::instance().current();
    EXPECT_EQ(message.kind, OverlayLogicVelkor::Kind::Info);
    // The text is English because HostWindow switched the locale to en_US.
    EXPECT_EQ(message.text, QStringLiteral("Cannot be empty"));
    EXPECT_TRUE(d->isVisible());
}

TEST_F(InputFixture, CancelEscapeAndBackCallNothing)
{
    for (int way = 0; way < 3; ++way) {
        // Only mEditStr is set; the field starts non-empty, so an Ok here would have had text to
        // send.
        open({.mEditStr = QStringLiteral("Vox")});
        if (way == 0)
            click(d->cancelButton());
        else if (way == 1)
            pressEscape(d->field());
        else
            d->back();
        settle();
        // Each way leaves the dialog deleted after settle, and the callback is never reached.
        EXPECT_TRUE(d.isNull()) << way;
    }
    EXPECT_TRUE(received.isEmpty());
}

TEST_F(InputFixture, EnterActsAsOk)
{
    open({.mEditStr = QStringLiteral("Kick In")});
    EXPECT_EQ(d->field()->text(), QStringLiteral("Kick In")) << "the initial text is placed as it is";
    QCoreApplication::processEvents();
    EXPECT_EQ(d->focusWidget(), d->field());
    EXPECT_FALSE(d->field()->hasSelectedText());
    // 7 is the length of "Kick In": the cursor sits after the text, with nothing selected.
    EXPECT_EQ(d->field()->cursorPosition(), 7);
    QTest::keyClick(d->field(), Qt::Key_Return);
    settle();
    EXPECT_EQ(received, QStringList{"Kick In"});
}

TEST_F(InputFixture, WeightedRuleIgnoresMaxLength)
{
    // With mEnableMixLength left at its default, 40 typed letters leave 36, so mMaxLength 10 has
    // no effect.
    open({.mMaxLength = 10});
    QTest::keyClicks(d->field(), QString(40, QLatin1Char('a')));
    EXPECT_EQ(d->field()->text(), QString(36, QLatin1Char('a')));
}

TEST_F(InputFixture, CodePromptMasksAndLimitsToFourCharacters)
{
    open({.mEnableMixLength = false, .mMaxLength = 4, .mObscureText = true});
    // The space and the dash are dropped and typing stops at four characters, giving "1234".
    QTest::keyClicks(d->field(), "1 2-34567");
    EXPECT_EQ(d->field()->text(), QStringLiteral("1234"));
    EXPECT_EQ(d->field()->echoMode(), QLineEdit::Password);
    EXPECT_NE(d->field()->displayText(), QStringLiteral("1234"));
    // Looks for a counter label reading "4/4" among all the dialog's labels.
    bool counter = false;
    for (const QLabel *l : d->findChildren<QLabel *>())
        counter = counter || l->text() == QStringLiteral("4/4");
    EXPECT_TRUE(counter);
    click(d->okButton());
    settle();
    EXPECT_EQ(received, QStringList{"1234"});
}
