// The comparison page: up to four filters of any family, each chosen in a row
// of its own with its values, run on the working series; their cycles drawn
// together in one picture and their gains in another, each filter in a colour
// of its own and named in a legend, and the figures of how far they agree
// (standard deviations, correlations, peaks and troughs, the points where
// they disagree on the sign of the cycle) in a table on the page. The steps
// are those of steps/comparesteps.h; the session is read, never changed.
#pragma once

#include <array>

#include "steps/comparesteps.h"
#include "ui/pagecommon.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// The rows of the page, and the values of a row.
constexpr int COMPAREROWS = static_cast<int>(maxComparedFilters);
constexpr int COMPAREVALUES = 3;

class TFcomparefilters : public TFpage {
    Q_OBJECT
public:
    TFcomparefilters(SESSION& S, PageHost& host, QWidget* parent = nullptr);

    // The family box of row ROW (0 to 3) changed to item INDEX: 0 "No
    // filter" disables the row's value boxes; a family names its values in
    // the labels, enables as many boxes and fills them with the family's
    // usual values (the Hamilton filter's for the data's frequency).
    void CmbFamilyChange(int ROW, int INDEX);
    // The key filter of every value box: digits and the point.
    void EdtValueKeyPress(char& key);
    // A click of the list row INDEX: the rows read and the comparison run
    // (the first refusal is shown and nothing more happens); the table
    // filled; then the picture of the line, the cycles or the gains.
    void ListBoxClick(int INDEX);
    void BtnRETURNClick();

    // The comparison of the last click that ran one.
    Comparison LASTCOMPARISON;

    QLabel* Label1;
    std::array<QGroupBox*, COMPAREROWS> GroupFilter{};
    std::array<QComboBox*, COMPAREROWS> CmbFamily{};
    std::array<std::array<QLabel*, COMPAREVALUES>, COMPAREROWS> LblValue{};
    std::array<std::array<QLineEdit*, COMPAREVALUES>, COMPAREROWS> EdtValue{};
    QListWidget* ListBox;
    QPlainTextEdit* MemoTable;
    QPushButton* BtnRETURN;
};

// The lines of ListBox.
extern const char* const COMPARELISTROWS[3];
// The first item of every family box.
extern const char* const NOFILTERITEM;  // "No filter"
