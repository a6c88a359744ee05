// The column-choice dialog: a delimited file holds several series, one per
// value column, and the user picks the one to read from a list of their
// names. OK (or a double click on a row) reads the row chosen; Cancel or the
// close box reads nothing.
#pragma once

#include <string>
#include <vector>

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

class TFcolumnchoice : public QDialog {
    Q_OBJECT
public:
    TFcolumnchoice(const std::vector<std::string>& columns, QWidget* parent = nullptr);

    // The row of the column chosen, from 0; -1 when the dialog was left
    // without a choice.
    int chosenRow() const { return chosen_; }

    // OK: the selected row is the choice (nothing happens while no row is
    // selected), and the dialog closes.
    void BtnOKClick();
    void BtnCANCELClick();

    QLabel* LblAdvice;
    QListWidget* ColumnList;
    QPushButton* BtnOK;
    QPushButton* BtnCANCEL;

private:
    int chosen_ = -1;
};
