#pragma once

// A module page of the equaliser editors in a window of its own, the size the channel editor
// gives it in a 1280 x 720 window, bound to a channel as the editor binds it.
#include "routes16/home/ch_edit/edit_eq_oscilloscope/EqEditorTestSupport.h"

#include "RenderPathVelkor.h"
#include "constansVelkore/TextLookupVelkor.h"
#include "widgets/ControlTestSupport.h"

#include <QTest>
#include <memory>

namespace eq_test {

template <class Page, class Logic>
class EqPageFixture : public EditorCaptureTest
{
protected:
    // The module page slot of the channel editor in a 1280 x 720 window: the width less the
    // summary column and the meter strip, the height less the home top bar.
    static constexpr QSize kPageSize{995, 638};

    void SetUp() override
    {
        EditorCaptureTest::SetUp();
        DesignSizeVelkor::setWindowSize(QSizeF(1280, 720));
        mSavedLocale = TextLookupVelkor::instance().currentLocale();
        TextLookupVelkor::instance().setCurrentLocale(QStringLiteral("en_US"));
    }
    void TearDown() override
    {
        window.reset();
        spinEventLoop();
        TextLookupVelkor::instance().setCurrentLocale(mSavedLocale);
        EditorCaptureTest::TearDown();
    }

    Page *open(int chId, int model = DataMangerVelkor::kPerformanceModel)
    {
        window.reset();
        spinEventLoop();
        bind<Logic>(chId, model);
        window = std::make_unique<QWidget>();
        window->resize(kPageSize);
        page = new Page(window.get());
        page->setGeometry(window->rect());
        window->show();
        controls_test::waitForImages();
        spinEventLoop();
        sent();
        return page;
    }

    // A control's centre (or a point of it) in the window.
    QPoint at(QWidget *w, QPointF local = QPointF(-1, -1)) const
    {
        if (local.x() < 0)
            local = QRectF(w->rect()).center();
        return w->mapTo(window.get(), local.toPoint());
    }
    void click(QWidget *w)
    {
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at(w));
        spinEventLoop();
    }

    QImage render(const QString &name)
    {
        spinEventLoop();
        QImage img(window->size(), QImage::Format_ARGB32);
        img.fill(QColor::fromRgba(0xFFCBD1D6));
        window->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
        img.save(render_files::renderPath(QStringLiteral("ch_edit"), name));
        return img;
    }
    void setLocale(const QString &locale)
    {
        TextLookupVelkor::instance().setCurrentLocale(locale);
        LogicRegistryVelkor::instance().updateAll();
        spinEventLoop();
    }

    std::unique_ptr<QWidget> window;
    Page *page = nullptr;

private:
    QString mSavedLocale;
};

} // namespace eq_test
