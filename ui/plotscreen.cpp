#include "ui/plotscreen.h"

#include <QEvent>
#include <QFont>
#include <QPainter>
#include <QPushButton>

#include "plot/graph.h"
#include "plot/qt/painter_canvas.h"

TFplotScreen::TFplotScreen(SESSION& session, QWidget* parent) : QDialog(parent), S(session)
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
    BtnRETURN->setAutoDefault(false);
    connect(BtnRETURN, &QPushButton::clicked, this, &TFplotScreen::BtnRETURNClick);
}

void TFplotScreen::FormActivate()
{
    ACTIVATEPLOT(S, width(), height());
    update();
}

void TFplotScreen::BtnRETURNClick() { accept(); }

void TFplotScreen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PainterCanvas canvas(painter, width(), height());
    PAINTGRAPH(S, canvas);
}

void TFplotScreen::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TFplotScreen::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (isVisible()) FormActivate();
}

bool TFplotScreen::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) FormActivate();
    return QDialog::event(event);
}

void showPlotWindow(SESSION& session)
{
    TFplotScreen window(session);
    window.setWindowState(window.windowState() | Qt::WindowFullScreen);
    window.exec();
}
