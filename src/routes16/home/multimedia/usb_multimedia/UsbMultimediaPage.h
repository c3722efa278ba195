/*
 * Declares the USB tab page, which reaches its controller through a LogicBindingVelkor member and
 * keeps plain pointers to its child widgets. Every child is given a parent: the page, or the
 * scroll area in the case of the file list. The pointers start as null and are set only in the
 * constructor's build helpers. Public accessors hand out each child and the controller, so other
 * code can reach the widgets directly. The three column sizes are public class constants, which
 * _layout and paintEvent both read to agree on where the columns and dividers fall.
 */
#pragma once

#include "platformVelkor/LogicBindingVelkor.h"
#include "routes16/home/multimedia/usb_multimedia/UsbMultimediaLogic.h"

#include <QWidget>

class AdvancedVerticalVelkorSeekBar;
class BordWhitBoxBarVelkor;
class ImageButtonVelkor;
class MultimediaHeadingVelkor;
class MultimediaMetersVelkor;
class MultimediaSideLabelsVelkor;
class QLabel;
class QScrollArea;
class SeekBarVlk;
class UsbFileListVelkor;

// The USB tab: file browser, player panel (volume, meters, fed channels) and recorder panel
// (meters, running time, sources) side by side, and the transport area below (title, times,
// progress, previous / play-pause / next / play mode / record).
class UsbMultimediaPage : public QWidget
{
    Q_OBJECT
public:
    // Fixed column widths; the file browser takes whatever width remains.
    static constexpr double kPlayerWidth = 362;   // design width units
    static constexpr double kRecorderWidth = 241; // design width units
    // Height reserved at the bottom for the title line, the progress bar and the five transport
    // buttons.
    static constexpr double kTransportHeight = 191; // design height units

    explicit UsbMultimediaPage(QWidget *parent = nullptr);
    ~UsbMultimediaPage() override;

    UsbMultimediaLogic *logic() const { return mLogic.get(); }
    ImageButtonVelkor *backButton() const { return mBack; }
    QLabel *pathLabel() const { return mPath; }
    QScrollArea *listArea() const { return mListArea; }
    UsbFileListVelkor *fileList() const { return mList; }
    AdvancedVerticalVelkorSeekBar *volumeFader() const { return mVolume; }
    BordWhitBoxBarVelkor *volumeBox() const { return mVolumeBox; }
    MultimediaMetersVelkor *playerMeters() const { return mPlayMeters; }
    MultimediaSideLabelsVelkor *playerLabels() const { return mPlayLabels; }
    MultimediaMetersVelkor *recorderMeters() const { return mTapeMeters; }
    MultimediaSideLabelsVelkor *recorderLabels() const { return mTapeLabels; }
    BordWhitBoxBarVelkor *durationBox() const { return mDuration; }
    QLabel *titleLabel() const { return mTitle; }
    QLabel *timeLabel() const { return mTime; }
    SeekBarVlk *progressBar() const { return mProgress; }
    ImageButtonVelkor *upperButton() const { return mUpper; }
    ImageButtonVelkor *playButton() const { return mPlay; }
    ImageButtonVelkor *nextButton() const { return mNext; }
    // The same button the constructor registers with the logic to anchor the play-mode menu.
    ImageButtonVelkor *menuButton() const { return mMenu; }
    ImageButtonVelkor *tapeButton() const { return mTape; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Build helpers that must run before _layout, which dereferences every pointer below.
    void _getMiddleBar();
    void _getPlayProgressBar();
    void _updateList();
    void _updateSeekBar();
    void _updatePlay();
    void _updateTape();
    // Also calls _updateTape, so the record state and the recorder time redraw together.
    void _updateBottom();
    void _layout();

    // The constructor passes its get() to the file list and binds each region key through it.
    LogicBindingVelkor<UsbMultimediaLogic> mLogic;
    // File browser
    ImageButtonVelkor *mBack = nullptr;
    QLabel *mPath = nullptr;
    QScrollArea *mListArea = nullptr;
    // Owned by mListArea after setWidget.
    UsbFileListVelkor *mList = nullptr;
    // Player panel
    MultimediaHeadingVelkor *mPlayHeading = nullptr;
    AdvancedVerticalVelkorSeekBar *mVolume = nullptr;
    BordWhitBoxBarVelkor *mVolumeBox = nullptr;
    MultimediaMetersVelkor *mPlayMeters = nullptr;
    MultimediaSideLabelsVelkor *mPlayLabels = nullptr;
    // Recorder panel
    MultimediaHeadingVelkor *mTapeHeading = nullptr;
    MultimediaMetersVelkor *mTapeMeters = nullptr;
    BordWhitBoxBarVelkor *mDuration = nullptr;
    MultimediaSideLabelsVelkor *mTapeLabels = nullptr;
    // Transport area
    QLabel *mTitle = nullptr;
    QLabel *mTime = nullptr;
    SeekBarVlk *mProgress = nullptr;
    ImageButtonVelkor *mUpper = nullptr;
    ImageButtonVelkor *mPlay = nullptr;
    ImageButtonVelkor *mNext = nullptr;
    ImageButtonVelkor *mMenu = nullptr;
    ImageButtonVelkor *mTape = nullptr;
};
