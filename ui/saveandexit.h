// The save-and-exit page: writes the working series or a component to a text
// file (SAVETHEITEM), and ends the program.
#pragma once

#include <optional>
#include <vector>

#include "steps/savesteps.h"

#include "ui/pagecommon.h"

class QLabel;
class QListWidget;
class QPushButton;

class TFsaveandexit : public TFpage {
    Q_OBJECT
public:
    TFsaveandexit(SESSION& S, PageHost& host, QWidget* parent = nullptr);

    // Saves the item of the clicked row if its series is still available.
    void SaveListClick(int row);
    // d, t, r, f, s, a (either case) save the item of that letter if its
    // series is available; other keys do nothing.
    void FormKeyPress(char key);
    void BtnRETURNClick();
    // Ends the program at once, nothing saved.
    void BtnCLOSEClick();

    QLabel* LblAdvice;
    QListWidget* SaveList;
    QLabel* Label2;
    QPushButton* BtnRETURN;
    QPushButton* BtnCLOSE;

protected:
    void FormShow() override;

private:
    // The item on each row of the list; none for an empty row.
    std::vector<std::optional<SAVEITEM>> rowItem_;
};

// The texts of the six items, in the order of the list.
extern const char* const SAVEITEMS[SAVEITEMCOUNT];
