/*
 * Shows one picture in a modal full-screen window and lets the user save it to a file. The picture
 * is either the session's current graph or a PICTURE handed in; whether picture_ is set decides
 * the branch taken in layout, painting and saving. Showing, resizing and activating the window all
 * lead to FormActivate, which lays out a session graph for the current size and asks for a
 * repaint.
 */
#include "ui/plotscreen.h"

#include <QAction>
#include <QEvent>
#include <QFont>
#include <QKeySequence>
#include <QPainter>
#include <QPushButton>

#include "plot/graph.h"
#include "plot/qt/file_canvas.h"
#include "plot/qt/painter_canvas.h"
#include "steps/picturesteps.h"

const char* const PICTUREFILTER = "PNG image|*.png|SVG drawing|*.svg|PDF document|*.pdf|Encapsulated PostScript|*.eps";

TFplotScreen::TFplotScreen(SESSION& session, Host& windowHost, QWidget* parent)
    : QDialog(parent), S(session), host(windowHost)
{
    setWindowTitle(QStringLiteral("FplotScreen"));
    resize(958, 974);  // the design size; shown full screen
    // The picture is drawn on white, as in the saved pictures.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    BtnRETURN = new QPushButton(QStringLiteral("&CLOSE"), this);
    BtnRETURN->setObjectName(QStringLiteral("BtnRETURN"));
    BtnRETURN->setGeometry(32, 24, 122, 44);
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(18);
    BtnRETURN->setFont(font);
    // Push buttons in a QDialog are auto-default, so without this Enter would close the plot.
    BtnRETURN->setAutoDefault(false);
    connect(BtnRETURN, &QPushButton::clicked, this, &TFplotScreen::BtnRETURNClick);

    ActSavePicture = new QAction(QStringLiteral("Save Picture..."), this);
    ActSavePicture->setObjectName(QStringLiteral("ActSavePicture"));
    ActSavePicture->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    addAction(ActSavePicture);
    // A right click then lists the window's own actions, so Save Picture can be reached without
    // its shortcut.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(ActSavePicture, &QAction::triggered, this, &TFplotScreen::ActSavePictureExecute);
}

TFplotScreen::TFplotScreen(SESSION& session, Host& windowHost, PICTURE picture, QWidget* parent)
    : TFplotScreen(session, windowHost, parent)
{
    // The delegated constructor has only built the window, not shown it, so nothing is painted
    // before the picture is in place.
    picture_ = std::move(picture);
}

void TFplotScreen::FormActivate()
{
    // A picture of its own lays out its frame as it paints.
    if (!picture_) ACTIVATEPLOT(S, width(), height());
    update();
}

void TFplotScreen::BtnRETURNClick() { accept(); }

void TFplotScreen::ActSavePictureExecute()
{
    const std::string kind = picture_ ? picture_->kind : PICTUREKIND(S.GRAPHTYPE);
    const std::optional<std::string> path = host.saveFileAs(PICTUREFILTER, kind + ".png");
    // No path means no file was chosen, and the step ends without a message.
    if (!path) return;
    // The format follows from the path's extension, so a name without a known one is refused
    // before anything is written.
    if (pictureFormatFor(*path) == PICTUREFORMAT::NONE) {
        host.message(std::string("The picture was not saved: a picture is saved as ") + PICTUREEXTENSIONS +
                     ", and the file " + *path + " has none of these extensions.");
        return;
    }
    std::string error;
    bool saved = false;
    if (picture_) {
        const int w = width(), h = height();
        saved = saveCanvasPicture(
            *path, pictureFormatFor(*path), w, h, picture_->caption,
            [this, w, h](Canvas& canvas) {
                // The frame comes from the window's size, as in paintEvent, so the saved picture
                // is laid out like the one on screen.
                IBOX frame = pictureFrame(S, w, h);
                picture_->paint(canvas, frame);
            },
            error);
    } else {
        saved = savePlotPicture(S, *path, width(), height(), error);
    }
    if (!saved) host.message("The picture could not be saved: " + error + ".");
    update();
}

void TFplotScreen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PainterCanvas canvas(painter, width(), height());
    if (picture_) {
        IBOX frame = pictureFrame(S, width(), height());
        picture_->paint(canvas, frame);
    } else {
        PAINTGRAPH(S, canvas);
    }
}

void TFplotScreen::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TFplotScreen::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // A size set while the window is hidden, such as the constructor's 958 by 974, needs no layout
    // yet: showEvent does it.
    if (isVisible()) FormActivate();
}

bool TFplotScreen::event(QEvent* event)
{
    // The layout is renewed when the window becomes active again, for instance after a dialog over
    // it closes; the event still goes on to QDialog.
    if (event->type() == QEvent::WindowActivate) FormActivate();
    return QDialog::event(event);
}

void showPlotWindow(SESSION& session, Host& host)
{
    // Done once per plot, before the window opens, so repaints and resizes do not repeat it.
    WRITEPOSTSCRIPTPICTURE(session, host);
    TFplotScreen window(session, host);
    window.setWindowState(window.windowState() | Qt::WindowFullScreen);
    window.exec();
}

void showPictureWindow(SESSION& session, Host& host, const PICTURE& picture)
{
    // The window takes its own copy of the picture, and exec returns only when it has closed.
    TFplotScreen window(session, host, picture);
    window.setWindowState(window.windowState() | Qt::WindowFullScreen);
    window.exec();
}
