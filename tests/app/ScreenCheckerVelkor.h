#pragma once

#include <QList>
#include <QRect>
#include <QStringList>

class QScrollArea;
class QWidget;

// The checks every screen must pass, on live widgets in a shown window:
// - reachable: a press at the centre of each visible, enabled control lands on that control
//   (window->childAt at its centre is the control or one of its children);
// - unclipped: no control reaches outside its parent's rectangle or outside the window;
// - leavable: the screen has a control that leaves it (found by its picture or name);
// - captions whole: no text is cut by the room it is drawn in (the box it was given or its
//   widget), seen by rendering the screen through a paint device that records every text;
// - scrollable into view: every item of a scrolling list is whole at some scroll position that
//   a person reaches both by the list's shown scroll bar and by the wheel turned over the list.
// Each check returns one line per fault, naming the control, where it is and what is wrong.
class ScreenCheckerVelkor
{
public:
    // Controls that take the pointer: buttons, sliders and text fields of the toolkit, every
    // control built on the shared pointer base, and the few that read the mouse themselves.
    static bool isControl(const QWidget *widget);
    // The visible, enabled controls under root (root included), in tree order. Windows of their
    // own (dialogs) are left to their own check.
    static QList<QWidget *> controls(QWidget *root);

    static QStringList unreachable(QWidget *root);
    static QStringList clipped(QWidget *root);
    static QStringList cutCaptions(QWidget *root);
    static QStringList outOfScrollReach(QWidget *root);
    static QStringList faults(QWidget *root)
    {
        return unreachable(root) + clipped(root) + cutCaptions(root) + outOfScrollReach(root);
    }

    // The control that leaves the screen: its close or back button; on a dialog, its cancel
    // button, else its one confirm button. nullptr when there is none.
    static QWidget *leaveControl(QWidget *root);

    // The first control under root that shows this text (its own or its label's), or nullptr.
    static QWidget *controlWithText(QWidget *root, const QString &text);

    // A press and release at the widget's centre, sent to its top-level window.
    static void clickThroughWindow(QWidget *widget);

    // Class, name or text, and place in window coordinates: enough to find the control.
    static QString describe(const QWidget *widget);

private:
    // The part of the widget a person can see, in window coordinates: clipped by the scroll
    // views it sits in (a row scrolled away is not a fault), not by its other ancestors.
    static QRect _visibleInWindow(const QWidget *widget);

    // The scroll values of one direction of a list that the pointer reaches, and the list's
    // view of its content there; why not all of the bar's range when it is not.
    struct ScrollReach
    {
        int view = 0;
        int offset = 0; // the content coordinate at the view's start, less the scroll value
        int low = 0;
        int high = 0;
        QString why;
        bool shows(int from, int length) const;
    };
    static ScrollReach _scrollReach(QScrollArea *area, Qt::Orientation orientation);
};
