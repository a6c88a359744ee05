// The full-screen plot window. It holds no data: each paint draws the
// picture of the session's GRAPHTYPE with its LEGEND. Its context menu and
// Ctrl+S save the picture it shows to a file.
#pragma once

#include <QDialog>

#include <optional>

#include "core/globals.h"
#include "core/host.h"
#include "plot/picture.h"

class QAction;
class QPushButton;

// The kinds of picture file offered by the save dialog, in the form of
// Host::saveFileAs.
extern const char* const PICTUREFILTER;

class TFplotScreen : public QDialog {
    Q_OBJECT
public:
    TFplotScreen(SESSION& session, Host& host, QWidget* parent = nullptr);
    // The window of a picture that is none of the graph types: it paints and
    // saves that picture instead of the session's GRAPHTYPE.
    TFplotScreen(SESSION& session, Host& host, PICTURE picture, QWidget* parent = nullptr);

    QPushButton* BtnRETURN;
    // "Save Picture...", in the window's context menu and under Ctrl+S.
    QAction* ActSavePicture;

    // Centres the frame in the window (run on activation, on showing and when
    // the window changes size).
    void FormActivate();
    void BtnRETURNClick();
    // Asks the host for a file and writes the picture the window shows to it,
    // by its extension (PNG, SVG, PDF or EPS), as trendex-cli plot writes it
    // for a screen of the window's size. A name with another extension is
    // refused with a message naming those accepted; a file that cannot be
    // written is reported with the system's reason, and any file of that name
    // is left as it was.
    void ActSavePictureExecute();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    SESSION& S;
    Host& host;
    std::optional<PICTURE> picture_;
};

// Shows the plot window modally, full screen, and returns when the user
// closes it. While "Generate the PostScript code" is ticked, the picture is
// first written at its printed size (WRITEPOSTSCRIPTPICTURE).
void showPlotWindow(SESSION& session, Host& host);

// Shows the plot window with the picture, as showPlotWindow shows the
// session's graph type (no PostScript picture is written for it).
void showPictureWindow(SESSION& session, Host& host, const PICTURE& picture);
