// The full-screen plot window. It holds no data: each paint draws the
// picture of the session's GRAPHTYPE with its LEGEND.
#pragma once

#include <QDialog>

#include "core/globals.h"

class QPushButton;

class TFplotScreen : public QDialog {
    Q_OBJECT
public:
    explicit TFplotScreen(SESSION& session, QWidget* parent = nullptr);

    QPushButton* BtnRETURN;

    // Centres the frame in the window (run on activation, on showing and when
    // the window changes size).
    void FormActivate();
    void BtnRETURNClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    SESSION& S;
};

// Shows the plot window modally, full screen, and returns when the user
// closes it.
void showPlotWindow(SESSION& session);
